/*
 * Drives the QA log pipeline from buffer to HTTP request against the fixture's loopback back end.
 * Records added to the service wait in its buffer, the pairing check decides whether a session is
 * opened, and a flush turns what is buffered into requests that the tests count and parse.
 * Requests are real while time is virtual, so a test waits for a request to arrive before it reads
 * the body, and long retry waits can be stepped through. Answers set before Launch shape the first
 * pairing check; answers set after it only affect later requests.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Runtime/Test/LogDeliveryService.h"
#include "Runtime/Test/QaLogMessage.h"
#include "Runtime/VelmoApi.h"
#include "tests/Runtime/Test/QaBackendFixture.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using qa_testing::QaBackendFixture;
using testing_support::Reply;
using Velmo::VelmoApi;
using Velmo::Test::LogDeliveryService;

constexpr const char* kPreference = LogDeliveryService::QaTestLogsEnabledKey;

class LogDeliveryRoadTest : public QaBackendFixture {
 protected:
  static LogDeliveryService& Service() { return LogDeliveryService::Instance(); }
  // The gate is separate from IsRunning: after a 409 from the pairing check it stays on, and
  // records collect, although no session exists.
  static bool Enabled() { return LogDeliveryService::LogDeliveryServiceEnabled.load(); }
  // Counts requests, not records: a batch of 100 records is one call.
  std::size_t LogCalls() const { return Count("POST", "/v1/qa/logs"); }
};

TEST_F(LogDeliveryRoadTest, PairedAtLaunchTheWholeBufferGoesOutSnapshotsApartInRequestsOfAHundred) {
  // The load hook runs before the first scene and finds the preference on: records collect.
  engine::Prefs().SetInt(kPreference, 1);
  // Launch calls the load hook directly. Here the hook is only registered, and the engine's start
  // has to run it, so the registration must come before Start.
  LogDeliveryService::RegisterLoadHook();
  Engine().scenes().Register("First", 0, [] {});
  Engine().Start("First");
  ASSERT_TRUE(Enabled());
  for (int i = 0; i < 150; ++i) Service().AddMessage(Info("EVENT_" + std::to_string(i)));
  Service().AddMessage(Snapshot("0"));
  Service().AddMessage(Snapshot("1"));
  // 150 ordinary records plus two snapshots. They are sent by different routes later but share
  // this buffer.
  EXPECT_EQ(Service().Buffer().Count(), 152u);
  EXPECT_EQ(LogCalls(), 0u) << "nothing is sent before the pairing check";

  // The facade starts, the pairing check says "paired, logging enabled": session, then delivery.
  StartAndWait();
  ASSERT_TRUE(RunUntilCount("POST", "/v1/qa/logs", 2));
  ASSERT_TRUE(RunUntilCount("POST", "/v1/qa/remote-config", 2));
  EXPECT_TRUE(Service().IsRunning());
  EXPECT_EQ(Service().Buffer().Count(), 0u);
  EXPECT_EQ(Received("GET", "/v1/qa/pairing").at(0).Target, "/v1/qa/pairing?deviceId=adjust-1");
  EXPECT_EQ(Count("POST", "/v1/eventlog/session"), 1u);

  std::vector<std::size_t> sizes;
  for (const auto& request : Received("POST", "/v1/qa/logs")) sizes.push_back(json::parse(request.Body).size());
  // Sorted so that the check does not depend on which batch arrives first: 150 records split into
  // 100 and 50.
  std::sort(sizes.begin(), sizes.end());
  EXPECT_EQ(sizes, (std::vector<std::size_t>{50, 100}));
  auto records = LoggedRecords();
  std::set<std::string> names;
  for (const auto& record : records) {
    names.insert(record["eventName"].get<std::string>());
    // The session route answered in upper case; records carry the id in lower case.
    EXPECT_EQ(record["sessionId"], "6f9619ff-8b86-d011-b42d-00c04fc964ff");
    EXPECT_EQ(record["deviceAlias"], "qa-phone") << "the pairing answer's alias";
    EXPECT_EQ(record["acquisitionNetwork"], "Organic");
  }
  // Batches of 100 and 50 hold 150 records, so 150 different names mean that no event was lost and
  // none was sent twice.
  EXPECT_EQ(names.size(), 150u);
  EXPECT_FALSE(names.count("REMOTE_CONFIG_SNAPSHOT"));
  std::set<std::string> fetchIds;
  for (const auto& request : Received("POST", "/v1/qa/remote-config")) {
    auto body = json::parse(request.Body);
    fetchIds.insert(body["fetchId"].get<std::string>());
    EXPECT_EQ(body["beforeFetch"], json::parse(R"({"a":1})"));
    EXPECT_EQ(body["afterFetch"], json::parse(R"({"a":2,"b":true})"));
  }
  // Both snapshots carry the same maps, so the fetch id is the only thing that tells the two
  // requests apart.
  EXPECT_EQ(fetchIds, (std::set<std::string>{"0", "1"}));
  EXPECT_EQ(engine::Prefs().GetInt(kPreference), 1);
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Pairing status: paired=True loggingEnabled=True owner=Tess"));
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] LogDeliveryService started"));
}

TEST_F(LogDeliveryRoadTest, AFlushHandsOnItsSnapshotsBeforeItsOtherRecords) {
  LaunchRunning();
  // With the service reset, nothing can be sent and each hand-over leaves a warning instead. The
  // order of the warnings then shows the order of the hand-overs.
  Velmo::Api::Core::Services::TestService::ResetForTesting();  // every hand-over is logged as a drop
  log_.Clear();
  Service().AddMessage(Info("FIRST"));
  Service().AddMessage(Snapshot("7"));
  Service().AddMessage(Info("SECOND"));
  Service().Flush();
  std::vector<std::string> drops;
  for (const auto& line : log_.Texts(engine::LogType::Warning))
    if (line.find("dropped") != std::string::npos) drops.push_back(line.substr(line.find("[VelmoSdkCheck]")));
  // Added as FIRST, snapshot 7, SECOND. The snapshot overtakes FIRST, and the two ordinary records
  // go as one hand-over, hence a single line for 2 logs.
  EXPECT_EQ(drops, (std::vector<std::string>{
                       "[VelmoSdkCheck] RemoteConfig snapshot dropped (TestService not initialized) fetchId=7",
                       "[VelmoSdkCheck] 2 logs dropped (TestService not initialized)"}));
}

TEST_F(LogDeliveryRoadTest, APairedDeviceIsSwitchedOnAtLaunchEvenWithThePreferenceOff) {
  Launch(false);
  // Launch returns when the pairing check has ended, but the session is opened after that, so
  // delivery needs its own wait.
  Loop().RunUntil([] { return Service().IsRunning(); }, 1min);
  EXPECT_TRUE(Enabled());
  EXPECT_EQ(engine::Prefs().GetInt(kPreference), 1);
}

TEST_F(LogDeliveryRoadTest, OrdinaryRecordsRideOneFlushWindowAndAnErrorFlushesOnTheNextFrame) {
  LaunchRunning();
  // A baseline keeps uploads made during the launch out of the counts below.
  const std::size_t before = LogCalls();
  Service().AddMessage(Info("FIRST"));
  RunFor(200ms);
  Service().AddMessage(Info("SECOND"));
  // 200 ms + 700 ms = 900 ms after FIRST, and still no request. SECOND joins the window that FIRST
  // opened, so one request later carries both.
  RunFor(700ms);
  EXPECT_EQ(LogCalls(), before) << "the window is still open";
  ASSERT_TRUE(RunUntilCount("POST", "/v1/qa/logs", before + 1));
  EXPECT_EQ(json::parse(Received("POST", "/v1/qa/logs").back().Body).size(), 2u);

  // Lets the first window pass completely, so that the next upload can only come from the records
  // below.
  RunFor(2s);
  const std::size_t afterWindow = LogCalls();
  Service().AddMessage(Info("WAITING"));
  Service().AddMessage(Error("BROKEN"));
  // Adding an error does not flush inside AddMessage; both records are still buffered until the
  // next frame runs.
  EXPECT_EQ(Service().Buffer().Count(), 2u);
  Frame();
  EXPECT_EQ(Service().Buffer().Count(), 0u) << "the error flush runs on the next frame";
  ASSERT_TRUE(RunUntilCount("POST", "/v1/qa/logs", afterWindow + 1));
  auto batch = json::parse(Received("POST", "/v1/qa/logs").back().Body);
  ASSERT_EQ(batch.size(), 2u);
  // The error flush takes the waiting record along and keeps the order, so the error is at index
  // 1. Its severity "ERROR" is sent in lower case.
  EXPECT_EQ(batch[1]["severity"], "error");
}

TEST_F(LogDeliveryRoadTest, NotPairedSwitchesQaOffAndRemovesThePreference) {
  SetPairing(Reply::Json(404, R"({"message":"unknown device"})"));
  Launch(true);
  // The check has already closed the gate, so this record is refused and the buffer stays empty.
  Service().AddMessage(Info("LATE"));
  EXPECT_FALSE(Enabled());
  EXPECT_FALSE(engine::Prefs().HasKey(kPreference));
  EXPECT_EQ(Service().Buffer().Count(), 0u);
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Pairing status: device is not paired"));
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] LogDeliveryService stopped"));
  EXPECT_EQ(Count("POST", "/v1/eventlog/session"), 0u);
}

TEST_F(LogDeliveryRoadTest, AnAnswerWithoutLoggingEnabledSwitchesQaOff) {
  // Being paired is not enough: with loggingEnabled false the result is the same as for an unknown
  // device.
  SetPairing(Paired(true, false));
  Launch(true);
  EXPECT_FALSE(Enabled());
  EXPECT_FALSE(engine::Prefs().HasKey(kPreference));
}

TEST_F(LogDeliveryRoadTest, BadRequestAndConflictChangeNothing) {
  for (int status : {400, 409}) {
    SCOPED_TRACE(status);
    // The fixture's constructor only prepares the first round. Without a reset here, the record
    // kept in the 400 round would still be around when the 409 round expects exactly one.
    LogDeliveryService::ResetForTesting();
    VelmoApi::ResetForTesting();
    SetPairing(Reply::Json(status, R"({"message":"nope"})"));
    Launch(true);
    Service().AddMessage(Info("KEPT"));
    EXPECT_TRUE(Enabled());
    EXPECT_EQ(engine::Prefs().GetInt(kPreference), 1);
    EXPECT_EQ(Service().Buffer().Count(), 1u);
    EXPECT_FALSE(Service().IsStarting() || Service().IsRunning());
    EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Pairing status failed (" + std::to_string(status) + "): "));
    // The server's request list spans both rounds, so the count is compared with a baseline. The
    // 30 s that follow would hold several of the 10 s retries that other failures get.
    const std::size_t checks = Count("GET", "/v1/qa/pairing");
    RunFor(30s);
    EXPECT_EQ(Count("GET", "/v1/qa/pairing"), checks) << "no retry";
  }
}

TEST_F(LogDeliveryRoadTest, OtherFailuresRetryEveryTenSecondsOnlyWhileQaLoggingIsOn) {
  SetPairing(Reply::Json(500, R"({"message":"down"})"));
  Launch(true);
  // Three arrivals give at least two gaps to measure before the answer changes and lets the
  // service start.
  ASSERT_TRUE(RunUntilCount("GET", "/v1/qa/pairing", 3));
  SetPairing(Paired(true, true));
  Loop().RunUntil([] { return Service().IsRunning(); }, 1min);
  EXPECT_TRUE(Service().IsRunning());
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Pairing status failed, retrying in 10s: "));
  auto times = PairingTimes();
  ASSERT_GE(times.size(), 3u);
  // Seconds as doubles: allow for the rounding of the subtraction.
  for (std::size_t i = 1; i < times.size(); ++i) {
    EXPECT_GE(times[i] - times[i - 1], 10.0 - 1e-6);
    EXPECT_LT(times[i] - times[i - 1], 11.0);
  }
}

TEST_F(LogDeliveryRoadTest, WithQaLoggingOffAFailedCheckIsNotRetried) {
  SetPairing(Reply::Json(500, R"({"message":"down"})"));
  Launch(false);
  RunFor(30s);
  // Same 500 answer as in the test above, but the preference is off, so the launch check stays the
  // only one.
  EXPECT_EQ(Count("GET", "/v1/qa/pairing"), 1u);
  EXPECT_FALSE(Service().IsCheckingPairing());
  EXPECT_FALSE(log_.Contains("retrying"));
}

TEST_F(LogDeliveryRoadTest, RejectedUploadsStartPairingChecksAtMostOncePerMinute) {
  LaunchRunning();
  EXPECT_EQ(Count("GET", "/v1/qa/pairing"), 1u);
  // Called directly, so the timing does not depend on an upload. The launch check moments earlier
  // does not hold this one back.
  Service().OnLogsRejected();
  ASSERT_TRUE(RunUntilCount("GET", "/v1/qa/pairing", 2));
  // The check must have ended, otherwise the refusal below could be due to a running check and not
  // to the minute's limit.
  Loop().RunUntil([] { return !Service().IsCheckingPairing(); }, 10s);
  RunFor(30s);
  Service().OnLogsRejected();
  RunFor(1s);
  EXPECT_EQ(Count("GET", "/v1/qa/pairing"), 2u) << "30 s after the last check";
  // 30 + 1 + 31 = 62 s have now passed since the second check ended, so the next rejection may
  // start a check.
  RunFor(31s);
  Service().OnLogsRejected();
  ASSERT_TRUE(RunUntilCount("GET", "/v1/qa/pairing", 3));
}

TEST_F(LogDeliveryRoadTest, ARefusedUploadLeadsToANewPairingCheck) {
  LaunchRunning();
  // Both answers change only after delivery runs; set earlier, the 404 would have stopped the
  // launch itself.
  SetLogs(Reply::Json(403, R"({"message":"session closed"})"));
  SetPairing(Reply::Json(404, R"({"message":"unknown device"})"));
  Service().AddMessage(Error("BROKEN"));
  ASSERT_TRUE(RunUntilCount("GET", "/v1/qa/pairing", 2));
  Loop().RunUntil([] { return !Enabled(); }, 10s);
  EXPECT_FALSE(Enabled());
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] 1 logs rejected (403), checking pairing: "));
}

TEST_F(LogDeliveryRoadTest, DisableDuringTheSessionRetryEndsItWithoutASession) {
  SetSession(Reply::Json(500, R"({"message":"down"})"));
  Launch(true);
  ASSERT_TRUE(RunUntilCount("POST", "/v1/eventlog/session", 1));
  // The request's arrival does not mean that the client has seen the answer. The log line shows
  // that the retry wait has begun.
  Loop().RunUntil([&] { return log_.Contains("LogDeliveryService start failed, retrying in 10s: "); }, 10s);
  EXPECT_TRUE(Service().IsStarting());
  Service().SetLoggingEnabled(true);  // while starting: no second attempt
  RunFor(1s);
  EXPECT_EQ(Count("POST", "/v1/eventlog/session"), 1u);
  Service().Disable();
  // A session request would now succeed, so the unchanged count over 30 s shows that Disable ended
  // the retries, not that they kept failing.
  SetSession(Reply::Text(200, qa_testing::kSessionId));
  RunFor(30s);
  EXPECT_EQ(Count("POST", "/v1/eventlog/session"), 1u);
  EXPECT_FALSE(Service().IsStarting());
  EXPECT_FALSE(Service().IsRunning());
  EXPECT_FALSE(engine::Prefs().HasKey(kPreference));
}

TEST_F(LogDeliveryRoadTest, ARecordFromAnotherThreadIsBufferedOnTheNextFrameAfterTheGateIsReadAgain) {
  Launch(true);
  SetPairing(Reply::Json(409, "{}"));
  // Joined at once, so AddMessage has returned on the worker and only the hop to the main thread
  // is outstanding.
  std::thread([&] { Service().AddMessage(Info("FROM_WORKER")); }).join();
  EXPECT_EQ(Service().Buffer().Count(), 0u);
  Frame();
  EXPECT_EQ(Service().Buffer().Count(), 1u);

  std::thread([&] { Service().AddMessage(Info("TOO_LATE")); }).join();
  // The record passed the gate on the worker while it was on. It is dropped because the gate is
  // read again when the hop arrives, so the count stays at 1.
  LogDeliveryService::LogDeliveryServiceEnabled = false;  // switched off before the record arrives
  Frame();
  LogDeliveryService::LogDeliveryServiceEnabled = true;
  EXPECT_EQ(Service().Buffer().Count(), 1u);
}

TEST_F(LogDeliveryRoadTest, ARecordBeforeTheLoadHookIsTakenOnTheMainThreadAfterOneHop) {
  // Switched on before the hook has noted the main thread: no thread can tell it is the main one.
  LogDeliveryService::LogDeliveryServiceEnabled = true;
  Service().AddMessage(Info("ON_MAIN"));
  std::thread([&] { Service().AddMessage(Info("FROM_WORKER")); }).join();
  EXPECT_EQ(Service().Buffer().Count(), 0u);
  Frame();
  EXPECT_EQ(Service().Buffer().Count(), 2u);
  // On arrival the record must be taken without asking for the main thread again, which is still
  // unknown here; otherwise it could be posted over and over and the loop would not go idle.
  EXPECT_TRUE(Loop().RunUntilIdle(1s)) << "nothing is posted again";
  EXPECT_EQ(Service().Buffer().Count(), 2u);
}

TEST_F(LogDeliveryRoadTest, AFullBufferDropsRecordsButKeepsEverySnapshot) {
  // A 409 leaves the gate on without a session, so nothing drains the buffer while it fills.
  SetPairing(Reply::Json(409, "{}"));
  Launch(true);
  for (int i = 0; i < 2500; ++i) Service().AddMessage(Info("E" + std::to_string(i)));
  // The limit applies to ordinary records: E0 to E1999 stay and the later 500 are refused. The two
  // snapshots still get in, which makes 2002.
  EXPECT_EQ(Service().Buffer().Count(), 2000u);
  Service().AddMessage(Snapshot("0"));
  Service().AddMessage(Snapshot("1"));
  auto kept = Service().Buffer().GetAndClearSessionMessages();
  ASSERT_EQ(kept.size(), 2002u);
  EXPECT_EQ(kept[0]->LogType, "E0");
  EXPECT_EQ(kept[1999]->LogType, "E1999");
  EXPECT_EQ(kept[2001]->LogType, "REMOTE_CONFIG_SNAPSHOT");
}

TEST_F(LogDeliveryRoadTest, TheConsoleEchoMarksEveryLine) {
  SetPairing(Reply::Json(409, "{}"));
  Launch(true);
  log_.Clear();
  Service().AddMessage(std::make_shared<Velmo::Test::QaLogMessage>("AD_BLOCKED", "adblock", "WARN", "blocked"));
  Service().AddMessage(Snapshot("4"));
  // Two records are echoed but only one at warning level, the one with severity WARN. The snapshot
  // line counts keys: one before the fetch, two after.
  EXPECT_EQ(log_.Texts(engine::LogType::Warning).size(), 1u);
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] [AD_BLOCKED] blocked"));
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] [RC] Snapshot captured fetchId=4 before=1 after=2 keys"));
}

}  // namespace
