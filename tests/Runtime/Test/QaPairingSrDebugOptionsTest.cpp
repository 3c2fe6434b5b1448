#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Test/LogDeliveryService.h"
#include "Runtime/Test/QaPairingSrDebugOptions.h"
#include "Runtime/VelmoApi.h"
#include "platform/android/ClipboardManager.h"
#include "platform/debugconsole/DebugConsole.h"
#include "tests/Runtime/Api/BackendFixture.h"

namespace {

using nlohmann::json;
using testing_support::ReceivedRequest;
using testing_support::Reply;
using Velmo::VelmoApi;
using Velmo::Test::LogDeliveryService;
using Velmo::Test::QaPairingSrDebugOptions;
using Kind = debugconsole::OptionDefinition::Kind;

constexpr char kSessionId[] = "5f0c7a52-3e1b-4c7e-9a4d-2b6f8e1d0c93";
constexpr char kUserId[] = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";  // the registered user's id

std::string PairAnswer(bool loggingEnabled) {
  return json{{"outcome", "PAIRED"},
              {"ownerName", "Tess"},
              {"deviceAlias", "Desk phone"},
              {"pairedAt", "2026-12-26T17:00:00Z"},
              {"loggingEnabled", loggingEnabled}}
      .dump();
}

// The panel in the debug console, over a loopback game service answering the QA endpoints: the
// launch's pairing check finds the device unpaired, sessions open with kSessionId, logs are
// accepted; pairing answers as the test says.
class QaPairingSrDebugOptionsTest : public runtime_api_testing::BackendFixture {
 protected:
  QaPairingSrDebugOptionsTest() {
    engine::Application::Facts().deviceName = "Ann's Pixel";
    engine::Application::Facts().deviceModel = "Pixel 7";
    LogDeliveryService::ResetForTesting();
    android::ClipboardManager::ResetForTesting();
    QaPairingSrDebugOptions::Instance().ResetForTesting();
    console().ResetForTesting();
    console().AddOptionContainer(QaPairingSrDebugOptions::Instance());
    server_.Route("GET", "/v1/qa/pairing", Reply::Json(404, R"({"error":"not paired"})"));
    server_.Route("POST", "/v1/qa/pairing", [this](const ReceivedRequest&) { return pairReply_; });
    server_.Route("POST", "/v1/eventlog/session", [this](const ReceivedRequest&) { return sessionReply_; });
    server_.Route("POST", "/v1/qa/logs", Reply::Json(200, R"({"accepted":1,"duplicates":0,"duplicate":false})"));
    // As at launch: the delivery service exists before the facade starts.
    LogDeliveryService::Instance();
  }
  ~QaPairingSrDebugOptionsTest() override {
    (void)RunUntilIdle();
    LogDeliveryService::ResetForTesting();
    console().ResetForTesting();
  }

  static debugconsole::DebugConsole& console() { return debugconsole::DebugConsole::Instance(); }
  static std::string Category() { return std::string(QaPairingSrDebugOptions::QaPairingCategory); }
  static void Press(const std::string& option) { console().Press(Category(), option); }
  static void Set(const std::string& option, const std::string& value) { console().SetValue(Category(), option, value); }
  static std::string Get(const std::string& option) { return console().GetValue(Category(), option); }

  // Starts the facade and waits for the delivery service's launch check of the pairing.
  void Start() {
    StartAndWait();
    ASSERT_TRUE(VelmoApi::IsInitialized());
    ASSERT_TRUE(Loop().RunUntil(
        [&] { return !Requests("GET", "/v1/qa/pairing").empty() && !LogDeliveryService::Instance().IsCheckingPairing(); },
        std::chrono::minutes(1)));
  }
  // Runs until a line containing the fragment was logged.
  bool RunUntilLogged(const std::string& fragment) {
    return Loop().RunUntil([&] { return log_.Contains(fragment); }, std::chrono::minutes(1));
  }
  std::vector<ReceivedRequest> Requests(const std::string& method, const std::string& path) const {
    std::vector<ReceivedRequest> found;
    for (const auto& request : server_.Received())
      if (request.Method == method && request.Path == path) found.push_back(request);
    return found;
  }
  std::vector<std::string> Errors() const { return log_.Texts(engine::LogType::Error); }

  Reply pairReply_ = Reply::Json(200, PairAnswer(true));
  Reply sessionReply_ = Reply::Text(200, kSessionId);
};

TEST_F(QaPairingSrDebugOptionsTest, OffersItsFieldsAndButtonsInOneCategory) {
  std::vector<std::pair<std::string, Kind>> listed;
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
  EXPECT_EQ(Get("Pairing Code"), " QA-1 ");
  EXPECT_EQ(Get("Device Alias"), "Desk phone");
}

TEST_F(QaPairingSrDebugOptionsTest, PairRefusesEarlyWithoutCallingTheService) {
  Set("Pairing Code", "QA-1");
  Press("Pair");
  EXPECT_EQ(Errors(), (std::vector<std::string>{"[SRDebug] Pair: VelmoApi is not initialized yet."}));

  Start();
  log_.Clear();
  for (const std::string code : {" \t ", ""}) {
    Set("Pairing Code", code);
    Press("Pair");
  }
  QaPairingSrDebugOptions::Instance().ResetForTesting();  // no code typed at all
  Press("Pair");
  (void)RunUntilIdle();
  EXPECT_EQ(Errors(), std::vector<std::string>(3, "[SRDebug] Pair: pairing code is empty."));
  EXPECT_TRUE(Requests("POST", "/v1/qa/pairing").empty());
}

TEST_F(QaPairingSrDebugOptionsTest, PairRefusesForTheDefaultUsersDevice) {
  auto answer = json::parse(runtime_api_testing::RegistrationAnswer());
  answer["user"]["deviceId"] = "user-device-id";
  server_.Route("POST", "/v1/users", Reply::Json(200, answer.dump()));
  StartAndWait();  // without a device id there is no launch check to wait for
  ASSERT_TRUE(VelmoApi::IsInitialized());
  Set("Pairing Code", "QA-1");
  Press("Pair");
  (void)RunUntilIdle();
  EXPECT_EQ(Errors(), (std::vector<std::string>{"[SRDebug] Pair: no device id yet."}));
  EXPECT_TRUE(Requests("POST", "/v1/qa/pairing").empty());
}

TEST_F(QaPairingSrDebugOptionsTest, PairSendsTheTrimmedCodeAndSwitchesQaLoggingByTheAnswer) {
  Start();
  Set("Pairing Code", "  QA-4711 \t");
  Set("Device Alias", "Desk phone");
  Press("Pair");
  ASSERT_TRUE(RunUntilLogged("[VelmoSdkCheck] Paired: outcome=PAIRED owner=Tess alias=Desk phone loggingEnabled=True"));
  EXPECT_TRUE(LogDeliveryService::LogDeliveryServiceEnabled);
  const auto sent = json::parse(Requests("POST", "/v1/qa/pairing").at(0).Body);
  EXPECT_EQ(sent.at("code"), "QA-4711");
  EXPECT_EQ(sent.at("deviceAlias"), "Desk phone");
  EXPECT_EQ(sent.at("deviceId"), "adjust-1");

  pairReply_ = Reply::Json(200, PairAnswer(false));
  Press("Pair");
  ASSERT_TRUE(RunUntilLogged("loggingEnabled=False"));
  EXPECT_FALSE(LogDeliveryService::LogDeliveryServiceEnabled);
  EXPECT_EQ(Requests("POST", "/v1/qa/pairing").size(), 2u);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(QaPairingSrDebugOptionsTest, RefusedPairingsNameTheStatusAndItsReason) {
  Start();
  Set("Pairing Code", "QA-1");
  const std::vector<std::pair<int, std::string>> cases = {{404, "unknown code"},
                                                          {409, "code already used"},
                                                          {410, "code expired or revoked"},
                                                          {422, "device not registered for this account"},
                                                          {429, "too many failed attempts"},
                                                          {400, "unexpected error"},
                                                          {500, "unexpected error"}};
  for (const auto& [status, reason] : cases) {
    pairReply_ = Reply::Json(status, R"({"error":"refused"})");
    Press("Pair");
    const std::string line = "[VelmoSdkCheck] Pairing failed (" + std::to_string(status) + "): " + reason;
    EXPECT_TRUE(RunUntilLogged(line)) << line;
  }
  EXPECT_EQ(Errors().size(), cases.size());
  EXPECT_FALSE(log_.Contains("Paired:"));
  EXPECT_FALSE(LogDeliveryService::LogDeliveryServiceEnabled);

  // A failure that is not the service's refusal is written whole.
  pairReply_ = Reply::Json(200, PairAnswer(true));
  pairReply_.BreakBody = true;
  Press("Pair");
  ASSERT_TRUE(RunUntilLogged("[SRDebug] Pair failed: "));
  EXPECT_FALSE(LogDeliveryService::LogDeliveryServiceEnabled);
}

TEST_F(QaPairingSrDebugOptionsTest, CheckPairingStatusReportsTheQaGateAfterTheCheck) {
  Start();
  server_.Route("GET", "/v1/qa/pairing",
                Reply::Json(200, R"({"paired":true,"ownerName":"Tess","deviceAlias":"Desk phone","loggingEnabled":true})"));
  Press("Check Pairing Status");
  ASSERT_TRUE(RunUntilLogged("[SRDebug] QA logging enabled: True"));
  EXPECT_TRUE(LogDeliveryService::LogDeliveryServiceEnabled);

  server_.Route("GET", "/v1/qa/pairing", Reply::Json(404, R"({"error":"not paired"})"));
  Press("Check Pairing Status");
  ASSERT_TRUE(RunUntilLogged("[SRDebug] QA logging enabled: False"));
  EXPECT_FALSE(LogDeliveryService::LogDeliveryServiceEnabled);
}

TEST_F(QaPairingSrDebugOptionsTest, UserInfoBeforeTheBackEndSessionExistsReadsNotAvailable) {
  ASSERT_FALSE(VelmoApi::IsInitialized());
  Press("Copy User Info");
  (void)RunUntilIdle();
  const std::string text = "Device ID: N/A\nUser ID: N/A\nVendor ID: N/A\nIDFV: N/A";
  EXPECT_EQ(android::ClipboardManager::getText(), text);
  EXPECT_TRUE(log_.Contains("[SRDebug] User info copied to clipboard:\n" + text));
}

TEST_F(QaPairingSrDebugOptionsTest, UserInfoNamesTheSessionUserAndTheFetchersIds) {
  Start();
  fetcher_->idfv = "";
  Press("Copy User Info");
  (void)RunUntilIdle();
  // The empty IDFV leaves the label's blank at the very end, which is trimmed.
  const std::string copied = std::string("Device ID: adjust-1\nUser ID: ") + kUserId + "\nVendor ID: gaid-1\nIDFV:";
  EXPECT_EQ(android::ClipboardManager::getText(), copied);
  EXPECT_TRUE(log_.Contains("[SRDebug] User info copied to clipboard:\n" + copied));

  fetcher_->vendorId.reset();
  fetcher_->idfv = "idfv-9";
  Press("Log User Info");
  (void)RunUntilIdle();
  EXPECT_TRUE(log_.Contains(std::string("[SRDebug] User info:\nDevice ID: adjust-1\nUser ID: ") + kUserId +
                            "\nVendor ID: \nIDFV: idfv-9"));
  EXPECT_EQ(android::ClipboardManager::getText(), copied);

  fetcher_->failure = "ids unavailable";
  Press("Copy User Info");
  Press("Log User Info");
  (void)RunUntilIdle();
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].rfind("[SRDebug] CopyUserInfo failed: ", 0), 0u) << errors[0];
  EXPECT_NE(errors[0].find("ids unavailable"), std::string::npos) << errors[0];
  EXPECT_EQ(errors[1].rfind("[SRDebug] LogUserInfo failed: ", 0), 0u) << errors[1];
  EXPECT_EQ(android::ClipboardManager::getText(), copied);
}

TEST_F(QaPairingSrDebugOptionsTest, TestSessionIsCreatedOnceThenAdoptedAfterClearing) {
  Start();
  // The two session-id options finish before they return.
  Press("Log Session Id");
  EXPECT_TRUE(log_.Contains("[SRDebug] SessionId: N/A"));

  Press("Create Test Session");
  ASSERT_TRUE(RunUntilLogged(std::string("[SRDebug] Test session created: ") + kSessionId));
  Press("Log Session Id");
  EXPECT_TRUE(log_.Contains(std::string("[SRDebug] SessionId: ") + kSessionId));

  Press("Create Test Session");
  EXPECT_TRUE(log_.Contains(std::string("[SRDebug] Test session already exists: ") + kSessionId));

  log_.Clear();
  Press("Clear Session Id");
  EXPECT_TRUE(log_.Contains("[SRDebug] SessionId cleared."));
  Press("Log Session Id");
  EXPECT_TRUE(log_.Contains("[SRDebug] SessionId: N/A")) << "the live session is not consulted";
  Press("Create Test Session");
  (void)RunUntilIdle();
  EXPECT_TRUE(log_.Contains(std::string("[SRDebug] Test session already exists: ") + kSessionId));
  EXPECT_EQ(Requests("POST", "/v1/eventlog/session").size(), 1u);
}

TEST_F(QaPairingSrDebugOptionsTest, ASessionThatCannotBeOpenedIsReported) {
  Start();
  sessionReply_ = Reply::Text(200, "not-a-session-id");
  Press("Create Test Session");
  ASSERT_TRUE(RunUntilLogged("[SRDebug] CreateTestSession failed: "));
  Press("Send Test Log");
  ASSERT_TRUE(RunUntilLogged("[SRDebug] SendTestLog failed: "));
  Press("Log Session Id");
  EXPECT_TRUE(log_.Contains("[SRDebug] SessionId: N/A"));
  EXPECT_TRUE(Requests("POST", "/v1/qa/logs").empty());
}

TEST_F(QaPairingSrDebugOptionsTest, SendTestLogOpensASessionWhenThereIsNoneThenSendsOneRecord) {
  Start();
  Press("Send Test Log");
  ASSERT_TRUE(RunUntilLogged(std::string("[SRDebug] Test log sent. SessionId: ") + kSessionId));
  ASSERT_TRUE(Loop().RunUntil([&] { return !Requests("POST", "/v1/qa/logs").empty(); }, std::chrono::minutes(1)));
  const auto received = server_.Received();
  std::vector<std::string> order;
  for (const auto& request : received)
    if (request.Path == "/v1/eventlog/session" || request.Path == "/v1/qa/logs") order.push_back(request.Path);
  EXPECT_EQ(order, (std::vector<std::string>{"/v1/eventlog/session", "/v1/qa/logs"}));

  const auto records = json::parse(Requests("POST", "/v1/qa/logs").at(0).Body);
  ASSERT_EQ(records.size(), 1u);
  const auto& record = records[0];
  EXPECT_EQ(record.at("eventName"), "TEST_LOG");
  EXPECT_EQ(record.at("category"), "SDK");
  EXPECT_EQ(record.at("severity"), "info");
  EXPECT_EQ(record.at("message"), "TEST_LOG");
  EXPECT_EQ(record.at("metadata"), json({{"key", 1}}));
  EXPECT_EQ(record.at("sessionId"), kSessionId);
  EXPECT_EQ(record.at("id").get<std::string>().size(), 26u);
}

TEST_F(QaPairingSrDebugOptionsTest, SendTestLogAdoptsTheLiveSession) {
  Start();
  const std::string live = engine::RunToCompletion(VelmoApi::TestService().CreateSessionAsync());
  ASSERT_EQ(live, kSessionId);
  Press("Log Session Id");
  EXPECT_TRUE(log_.Contains("[SRDebug] SessionId: N/A"));

  Press("Send Test Log");
  ASSERT_TRUE(RunUntilLogged(std::string("[SRDebug] Test log sent. SessionId: ") + kSessionId));
  ASSERT_TRUE(Loop().RunUntil([&] { return !Requests("POST", "/v1/qa/logs").empty(); }, std::chrono::minutes(1)));
  EXPECT_EQ(Requests("POST", "/v1/eventlog/session").size(), 1u);
  Press("Log Session Id");
  EXPECT_TRUE(log_.Contains(std::string("[SRDebug] SessionId: ") + kSessionId));
}

}  // namespace
