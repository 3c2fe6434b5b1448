/*
 * Exercises the pairing panel the way a tester would, by setting fields and pressing buttons in
 * the debug console, and checks the result in the log, the clipboard, the QA gate and the requests
 * received. Most buttons start work that ends later, so a test presses, runs the loop until the
 * expected line or until idle, and only then asserts. Panel, console and clipboard are shared
 * instances that the fixture resets. The panel remembers a session id of its own beside the
 * service's live session, and several tests depend on the difference.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Runtime/Test/LogDeliveryService.h"
#include "Runtime/Test/QaPairingSrDebugOptions.h"
#include "Runtime/VelmoApi.h"
#include "platform/android/ClipboardManager.h"
#include "platform/debugconsole/DebugConsole.h"
#include "tests/Runtime/Test/QaBackendFixture.h"

namespace {

using nlohmann::json;
using qa_testing::kSessionId;
using testing_support::ReceivedRequest;
using testing_support::Reply;
using Velmo::VelmoApi;
using Velmo::Test::LogDeliveryService;
using Velmo::Test::QaPairingSrDebugOptions;
using Kind = debugconsole::OptionDefinition::Kind;

// The session id as the service keeps it: lower case.
constexpr char kLiveSessionId[] = "6f9619ff-8b86-d011-b42d-00c04fc964ff";
constexpr char kUserId[] = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";  // the registered user's id

Reply PairAnswer(bool loggingEnabled) {
  // The outcome is "PAIRED" for either argument, so a test that passes false shows that the QA
  // gate follows loggingEnabled and not the outcome.
  return Reply::Json(200, json{{"outcome", "PAIRED"},
                               {"ownerName", "Tess"},
                               {"deviceAlias", "Desk phone"},
                               {"pairedAt", "2026-12-26T17:00:00Z"},
                               {"loggingEnabled", loggingEnabled}}
                              .dump());
}

// The panel in the debug console, over the loopback QA back end: the launch's pairing check
// finds the device unpaired, so QA logging stays off until the panel pairs it; pairing by code
// answers as the test says.
class QaPairingSrDebugOptionsTest : public qa_testing::QaBackendFixture {
 protected:
  QaPairingSrDebugOptionsTest() {
    // The alias field shows the device name until something is typed. The model differs from it,
    // so a mix-up of the two would be noticed.
    engine::Application::Facts().deviceName = "Ann's Pixel";
    engine::Application::Facts().deviceModel = "Pixel 7";
    android::ClipboardManager::ResetForTesting();
    QaPairingSrDebugOptions::Instance().ResetForTesting();
    console().ResetForTesting();
    // Added after the reset, because the options test compares the console's whole list and
    // anything left over would break it.
    console().AddOptionContainer(QaPairingSrDebugOptions::Instance());
    SetPairing(Reply::Json(404, R"({"error":"not paired"})"));
    SetPairReply(PairAnswer(true));
    // The local copy lets the handler own the reply together with the fixture, without capturing
    // the fixture itself.
    auto pairReply = pairReply_;
    server_.Route("POST", "/v1/qa/pairing", [pairReply](const ReceivedRequest&) {
      std::lock_guard lock(pairReply->mutex);
      return pairReply->reply;
    });
  }
  // Work started by a button is run to its end first, while the server and the console's container
  // are still in place.
  ~QaPairingSrDebugOptionsTest() override {
    (void)RunUntilIdle();
    console().ResetForTesting();
  }

  static debugconsole::DebugConsole& console() { return debugconsole::DebugConsole::Instance(); }
  static std::string Category() { return std::string(QaPairingSrDebugOptions::QaPairingCategory); }
  // Returns without waiting for work that the button started; the caller has to run the loop.
  static void Press(const std::string& option) { console().Press(Category(), option); }
  static void Set(const std::string& option, const std::string& value) { console().SetValue(Category(), option, value); }
  static std::string Get(const std::string& option) { return console().GetValue(Category(), option); }

  // What pairing by code answers from now on.
  void SetPairReply(Reply reply) {
    std::lock_guard lock(pairReply_->mutex);
    pairReply_->reply = std::move(reply);
  }
  // Runs until a line containing the fragment was logged.
  bool RunUntilLogged(const std::string& fragment) {
    // Looks at the lines logged since the last Clear, so a fragment that is already there ends the
    // wait at once. Use a fragment that only the awaited step writes.
    return Loop().RunUntil([&] { return log_.Contains(fragment); }, std::chrono::minutes(1));
  }
  std::vector<std::string> Errors() const { return log_.Texts(engine::LogType::Error); }

 private:
  // Shared with the server's handler, which may still answer while the fixture is torn down.
  struct PairReply {
    std::mutex mutex;
    Reply reply;
  };
  std::shared_ptr<PairReply> pairReply_ = std::make_shared<PairReply>();
};

TEST_F(QaPairingSrDebugOptionsTest, OffersItsFieldsAndButtonsInOneCategory) {
  std::vector<std::pair<std::string, Kind>> listed;
  // The comparison covers order as well as names and kinds, so moving an option in the panel
  // changes this test.
  for (const auto& option : console().Options()) {
    EXPECT_EQ(option.category, "Velmo / QA Pairing");
    listed.emplace_back(option.displayName, option.kind);
  }
  EXPECT_EQ(listed, (std::vector<std::pair<std::string, Kind>>{{"Pairing Code", Kind::Property},
                                                               {"Device Alias", Kind::Property},
                                                               {"Pair", Kind::Action},
                                                               {"Check Pairing Status", Kind::Action},
                                                               {"Copy User Info", Kind::Action},
                                                               {"Log User Info", Kind::Action},
                                                               {"Create Test Session", Kind::Action},
                                                               {"Log Session Id", Kind::Action},
                                                               {"Clear Session Id", Kind::Action},
                                                               {"Send Test Log", Kind::Action}}));
  EXPECT_EQ(Get("Pairing Code"), "");
  EXPECT_EQ(Get("Device Alias"), "Ann's Pixel");
  Set("Pairing Code", " QA-1 ");
  Set("Device Alias", "Desk phone");
  // The field keeps the blanks as typed; trimming happens when Pair is pressed.
  EXPECT_EQ(Get("Pairing Code"), " QA-1 ");
  EXPECT_EQ(Get("Device Alias"), "Desk phone");
}

TEST_F(QaPairingSrDebugOptionsTest, PairRefusesEarlyWithoutCallingTheService) {
  // A usable code is set, so the refusal can only come from the facade not being started.
  Set("Pairing Code", "QA-1");
  Press("Pair");
  EXPECT_EQ(Errors(), (std::vector<std::string>{"[SRDebug] Pair: VelmoApi is not initialized yet."}));

  Launch(false);
  // Removes the "not initialized" error, so that the count of three below covers the empty codes
  // alone.
  log_.Clear();
  // Blanks with a tab, and an empty text. Together with the untouched field further down, these
  // are the three refusals expected.
  for (const std::string code : {" \t ", ""}) {
    Set("Pairing Code", code);
    Press("Pair");
  }
  QaPairingSrDebugOptions::Instance().ResetForTesting();  // no code typed at all
  Press("Pair");
  (void)RunUntilIdle();
  // One error for each press, with the same wording whether the code was blank, empty or never
  // typed.
  EXPECT_EQ(Errors(), std::vector<std::string>(3, "[SRDebug] Pair: pairing code is empty."));
  EXPECT_TRUE(Received("POST", "/v1/qa/pairing").empty());
}

TEST_F(QaPairingSrDebugOptionsTest, PairRefusesForTheDefaultUsersDevice) {
  auto answer = json::parse(runtime_api_testing::RegistrationAnswer());
  // The panel treats this value as having no device id, so the registration succeeds and Pair
  // still refuses.
  answer["user"]["deviceId"] = "user-device-id";
  // The route must be replaced before the start, because registration happens during it.
  server_.Route("POST", "/v1/users", Reply::Json(200, answer.dump()));
  // Launch would not fit here: it waits for a pairing request, and none is sent.
  StartAndWait();  // without a device id there is no launch check to wait for
  ASSERT_TRUE(VelmoApi::IsInitialized());
  Set("Pairing Code", "QA-1");
  Press("Pair");
  (void)RunUntilIdle();
  EXPECT_EQ(Errors(), (std::vector<std::string>{"[SRDebug] Pair: no device id yet."}));
  EXPECT_TRUE(Received("POST", "/v1/qa/pairing").empty());
}

TEST_F(QaPairingSrDebugOptionsTest, PairSendsTheTrimmedCodeAndSwitchesQaLoggingByTheAnswer) {
  Launch(false);
  // Leading blanks and the trailing blank and tab must be gone in the request, which carries
  // "QA-4711".
  Set("Pairing Code", "  QA-4711 \t");
  Set("Device Alias", "Desk phone");
  Press("Pair");
  // The line is written once the answer has been handled, so the gate can be read right after it.
  ASSERT_TRUE(RunUntilLogged("[VelmoSdkCheck] Paired: outcome=PAIRED owner=Tess alias=Desk phone loggingEnabled=True"));
  EXPECT_TRUE(LogDeliveryService::LogDeliveryServiceEnabled);
  const auto sent = json::parse(Received("POST", "/v1/qa/pairing").at(0).Body);
  EXPECT_EQ(sent.at("code"), "QA-4711");
  EXPECT_EQ(sent.at("deviceAlias"), "Desk phone");
  // The device id is not typed in the panel; it is the one known from the launch.
  EXPECT_EQ(sent.at("deviceId"), "adjust-1");

  SetPairReply(PairAnswer(false));
  // The code is still in its field after a successful pairing, so a second press sends another
  // request. Its answer switches logging off again.
  Press("Pair");
  // Earlier steps logged only "loggingEnabled=True", so this fragment cannot match an old line.
  ASSERT_TRUE(RunUntilLogged("loggingEnabled=False"));
  EXPECT_FALSE(LogDeliveryService::LogDeliveryServiceEnabled);
  EXPECT_EQ(Received("POST", "/v1/qa/pairing").size(), 2u);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(QaPairingSrDebugOptionsTest, RefusedPairingsNameTheStatusAndItsReason) {
  Launch(false);
  Set("Pairing Code", "QA-1");
  // Five statuses have a reason of their own. 400 and 500 have none and share the general text.
  const std::vector<std::pair<int, std::string>> cases = {{404, "unknown code"},
                                                          {409, "code already used"},
                                                          {410, "code expired or revoked"},
                                                          {422, "device not registered for this account"},
                                                          {429, "too many failed attempts"},
                                                          {400, "unexpected error"},
                                                          {500, "unexpected error"}};
  for (const auto& [status, reason] : cases) {
    // The body is the same for each status, so the differing reasons must come from the status
    // alone.
    SetPairReply(Reply::Json(status, R"({"error":"refused"})"));
    Press("Pair");
    // The status is part of the line, which keeps 400 and 500 apart although their reason is the
    // same.
    const std::string line = "[VelmoSdkCheck] Pairing failed (" + std::to_string(status) + "): " + reason;
    EXPECT_TRUE(RunUntilLogged(line)) << line;
  }
  // One error line for each refusal. The unpaired answer at launch adds none, since the log was
  // not cleared before this count.
  EXPECT_EQ(Errors().size(), cases.size());
  EXPECT_FALSE(log_.Contains("Paired:"));
  EXPECT_FALSE(LogDeliveryService::LogDeliveryServiceEnabled);

  // A failure that is not the service's refusal is written whole.
  Reply broken = PairAnswer(true);
  // The status is still 200, so there is no refusal to name and the failure takes the panel's
  // other path, with the "[SRDebug] Pair failed" prefix.
  broken.BreakBody = true;
  SetPairReply(broken);
  Press("Pair");
  ASSERT_TRUE(RunUntilLogged("[SRDebug] Pair failed: "));
  EXPECT_FALSE(LogDeliveryService::LogDeliveryServiceEnabled);
}

TEST_F(QaPairingSrDebugOptionsTest, CheckPairingStatusReportsTheQaGateAfterTheCheck) {
  Launch(false);
  SetPairing(Paired(true, true));
  Press("Check Pairing Status");
  // The gate is reported after the check has ended, so waiting for this line also waits for the
  // answer to take effect.
  ASSERT_TRUE(RunUntilLogged("[SRDebug] QA logging enabled: True"));
  EXPECT_TRUE(LogDeliveryService::LogDeliveryServiceEnabled);

  // The same button works in the other direction: an unknown device closes the gate that the first
  // check opened.
  SetPairing(Reply::Json(404, R"({"error":"not paired"})"));
  Press("Check Pairing Status");
  ASSERT_TRUE(RunUntilLogged("[SRDebug] QA logging enabled: False"));
  EXPECT_FALSE(LogDeliveryService::LogDeliveryServiceEnabled);
}

TEST_F(QaPairingSrDebugOptionsTest, UserInfoBeforeTheBackEndSessionExistsReadsNotAvailable) {
  ASSERT_FALSE(VelmoApi::IsInitialized());
  Press("Copy User Info");
  (void)RunUntilIdle();
  // Before the start even the ids that come from the fetcher read N/A, and the text ends without a
  // line break.
  const std::string text = "Device ID: N/A\nUser ID: N/A\nVendor ID: N/A\nIDFV: N/A";
  EXPECT_EQ(android::ClipboardManager::getText(), text);
  EXPECT_TRUE(log_.Contains("[SRDebug] User info copied to clipboard:\n" + text));
}

TEST_F(QaPairingSrDebugOptionsTest, UserInfoNamesTheSessionUserAndTheFetchersIds) {
  Launch(false);
  // Empty is not the same as unavailable: an empty id prints as nothing after its label, not as
  // N/A.
  fetcher_->idfv = "";
  Press("Copy User Info");
  (void)RunUntilIdle();
  // The empty IDFV leaves the label's blank at the very end, which is trimmed.
  const std::string copied = std::string("Device ID: adjust-1\nUser ID: ") + kUserId + "\nVendor ID: gaid-1\nIDFV:";
  EXPECT_EQ(android::ClipboardManager::getText(), copied);
  EXPECT_TRUE(log_.Contains("[SRDebug] User info copied to clipboard:\n" + copied));

  // A missing vendor id also prints as nothing. Its label keeps the blank because it is in the
  // middle of the text, and only the ends are trimmed.
  fetcher_->vendorId.reset();
  fetcher_->idfv = "idfv-9";
  Press("Log User Info");
  (void)RunUntilIdle();
  EXPECT_TRUE(log_.Contains(std::string("[SRDebug] User info:\nDevice ID: adjust-1\nUser ID: ") + kUserId +
                            "\nVendor ID: \nIDFV: idfv-9"));
  // Logging leaves the clipboard alone, so it still holds the text from the earlier copy, with
  // gaid-1 in it.
  EXPECT_EQ(android::ClipboardManager::getText(), copied);

  // From here the fetcher fails, and each of the two buttons has to report that under its own
  // name.
  fetcher_->failure = "ids unavailable";
  Press("Copy User Info");
  Press("Log User Info");
  (void)RunUntilIdle();
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 2u);
  // rfind with position 0 tests for a prefix: it gives 0 only when the line starts with the text.
  EXPECT_EQ(errors[0].rfind("[SRDebug] CopyUserInfo failed: ", 0), 0u) << errors[0];
  EXPECT_NE(errors[0].find("ids unavailable"), std::string::npos) << errors[0];
  EXPECT_EQ(errors[1].rfind("[SRDebug] LogUserInfo failed: ", 0), 0u) << errors[1];
  // A failed copy does not overwrite what the clipboard held.
  EXPECT_EQ(android::ClipboardManager::getText(), copied);
}

TEST_F(QaPairingSrDebugOptionsTest, TestSessionIsCreatedOnceThenAdoptedAfterClearing) {
  Launch(false);
  // The two session-id options finish before they return.
  Press("Log Session Id");
  EXPECT_TRUE(log_.Contains("[SRDebug] SessionId: N/A"));

  Press("Create Test Session");
  // A newly created session is reported exactly as the service's reply spelled it, in upper case.
  ASSERT_TRUE(RunUntilLogged(std::string("[SRDebug] Test session created: ") + kSessionId));
  Press("Log Session Id");
  EXPECT_TRUE(log_.Contains(std::string("[SRDebug] SessionId: ") + kSessionId));

  // The live session is adopted in its standard form, not as the service's reply spelled it.
  Press("Create Test Session");
  EXPECT_TRUE(log_.Contains(std::string("[SRDebug] Test session already exists: ") + kLiveSessionId));

  // Without this, the N/A line from the start of the test and the "already exists" line above
  // would satisfy the checks below.
  log_.Clear();
  // Clears only the id the panel remembers. The service keeps its live session, which is why the
  // next Create Test Session adopts it and does not open another.
  Press("Clear Session Id");
  EXPECT_TRUE(log_.Contains("[SRDebug] SessionId cleared."));
  Press("Log Session Id");
  EXPECT_TRUE(log_.Contains("[SRDebug] SessionId: N/A")) << "the live session is not consulted";
  Press("Create Test Session");
  (void)RunUntilIdle();
  EXPECT_TRUE(log_.Contains(std::string("[SRDebug] Test session already exists: ") + kLiveSessionId));
  // Three presses of Create Test Session, but a single request: the first created the session and
  // the other two found it.
  EXPECT_EQ(Received("POST", "/v1/eventlog/session").size(), 1u);
}

TEST_F(QaPairingSrDebugOptionsTest, ASessionThatCannotBeOpenedIsReported) {
  Launch(false);
  // The reply has status 200 but its text is not a session id, so the failure comes from reading
  // the answer.
  SetSession(Reply::Text(200, "not-a-session-id"));
  Press("Create Test Session");
  ASSERT_TRUE(RunUntilLogged("[SRDebug] CreateTestSession failed: "));
  // Sending needs a session first, so it fails at the same point and no record reaches the log
  // route.
  Press("Send Test Log");
  ASSERT_TRUE(RunUntilLogged("[SRDebug] SendTestLog failed: "));
  Press("Log Session Id");
  EXPECT_TRUE(log_.Contains("[SRDebug] SessionId: N/A"));
  EXPECT_TRUE(Received("POST", "/v1/qa/logs").empty());
}

TEST_F(QaPairingSrDebugOptionsTest, SendTestLogOpensASessionWhenThereIsNoneThenSendsOneRecord) {
  Launch(false);
  Press("Send Test Log");
  ASSERT_TRUE(RunUntilLogged(std::string("[SRDebug] Test log sent. SessionId: ") + kSessionId));
  // The "sent" line can come before the request arrives, so the body needs a separate wait.
  ASSERT_TRUE(Loop().RunUntil([&] { return !Received("POST", "/v1/qa/logs").empty(); }, std::chrono::minutes(1)));
  const auto received = server_.Received();
  std::vector<std::string> order;
  // Other traffic, such as the launch's pairing check, is left out; only the order of these two
  // routes matters.
  for (const auto& request : received)
    if (request.Path == "/v1/eventlog/session" || request.Path == "/v1/qa/logs") order.push_back(request.Path);
  EXPECT_EQ(order, (std::vector<std::string>{"/v1/eventlog/session", "/v1/qa/logs"}));

  const auto records = json::parse(Received("POST", "/v1/qa/logs").at(0).Body);
  ASSERT_EQ(records.size(), 1u);
  const auto& record = records[0];
  EXPECT_EQ(record.at("eventName"), "TEST_LOG");
  EXPECT_EQ(record.at("category"), "SDK");
  EXPECT_EQ(record.at("severity"), "info");
  EXPECT_EQ(record.at("message"), "TEST_LOG");
  EXPECT_EQ(record.at("metadata"), json({{"key", 1}}));
  // The panel reported the id as the reply spelled it, while the record carries the lower-case
  // form.
  EXPECT_EQ(record.at("sessionId"), kLiveSessionId);
  EXPECT_EQ(record.at("id").get<std::string>().size(), 26u);
}

TEST_F(QaPairingSrDebugOptionsTest, SendTestLogAdoptsTheLiveSession) {
  Launch(false);
  // Opened through the facade, behind the panel's back. The panel does not learn of it until an
  // option needs a session, so Log Session Id still says N/A.
  const std::string live = engine::RunToCompletion(VelmoApi::TestService().CreateSessionAsync());
  ASSERT_EQ(live, kSessionId);
  Press("Log Session Id");
  EXPECT_TRUE(log_.Contains("[SRDebug] SessionId: N/A"));

  Press("Send Test Log");
  // The lower-case id shows that the live session was adopted; a session opened by this button
  // would be reported in upper case.
  ASSERT_TRUE(RunUntilLogged(std::string("[SRDebug] Test log sent. SessionId: ") + kLiveSessionId));
  ASSERT_TRUE(Loop().RunUntil([&] { return !Received("POST", "/v1/qa/logs").empty(); }, std::chrono::minutes(1)));
  EXPECT_EQ(Received("POST", "/v1/eventlog/session").size(), 1u);
  Press("Log Session Id");
  // Adoption also stores the id in the panel, which Log Session Id then shows.
  EXPECT_TRUE(log_.Contains(std::string("[SRDebug] SessionId: ") + kLiveSessionId));
}

}  // namespace
