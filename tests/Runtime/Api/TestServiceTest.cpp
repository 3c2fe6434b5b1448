/*
 * Drives the QA test service against a scripted backend and checks the bodies it posts, the lines
 * it logs and the state it keeps. A session has to exist before logs or snapshots go out; without
 * one, or before initialization, they are dropped with a log line. Pairing works apart from the
 * session and leaves the answered device alias on the service. Logs and snapshots are sent without
 * a task to await, so the tests run the loop until the expected requests or log lines have
 * appeared.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Runtime/Api/Core/Services/TestService.h"
#include "Runtime/Test/QaLogMessage.h"
#include "Runtime/VelmoApi.h"
#include "api/client/ApiException.h"
#include "api/facade/ApiUtil.h"
#include "tests/Runtime/Test/QaBackendFixture.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using nlohmann::ordered_json;
using qa_testing::QaBackendFixture;
using testing_support::Reply;
using Velmo::VelmoApi;
using Velmo::Api::Core::Services::TestService;
using Velmo::Test::LogRecord;

class TestServiceTest : public QaBackendFixture {
 protected:
  static TestService& Service() { return VelmoApi::TestService(); }

  // The records are numbered from zero: n = 3 gives E0, E1 and E2.
  static std::vector<LogRecord> Records(int n) {
    std::vector<LogRecord> records;
    for (int i = 0; i < n; ++i) records.push_back(Info("E" + std::to_string(i)));
    return records;
  }

  // The facade started (QA off, not paired) and a QA session open.
  void OpenSession() {
    SetPairing(Reply::Json(404, "{}"));
    StartAndWait();
    Run(Service().CreateSessionAsync());
  }
};

TEST_F(TestServiceTest, ASessionWithAdvertisingIdsCarriesThemAndKeepsTheSessionId) {
  engine::Application::Facts().deviceModel = "Pixel 7";
  fetcher_->adIdsAllowed = true;
  fetcher_->idfv = "idfv-1";
  SetPairing(Reply::Json(404, "{}"));
  StartAndWait();
  // A zero id means no session. Starting the facade does not open one; only the call below does.
  EXPECT_TRUE(Service().SessionId().IsZero());
  EXPECT_EQ(Run(Service().CreateSessionAsync()), qa_testing::kSessionId);
  EXPECT_EQ(Service().SessionId().ToString(), "6f9619ff-8b86-d011-b42d-00c04fc964ff");
  // Ordered JSON compares its fields in sequence, so this checks the order of the fields as well
  // as their values.
  auto body = ordered_json::parse(Received("POST", "/v1/eventlog/session").at(0).Body);
  EXPECT_EQ(body, ordered_json::parse(R"({"platform":"ANDROID","deviceId":"adjust-1",
      "deviceInfo":{"device_model":"Pixel 7","device_ram":4096,"device_type":"Handheld",
        "os_version":"Android OS 14 / API-34","processor_type":"ARM64 FP ASIMD AES","processor_count":8,
        "graphics_device":"Stand-in GPU","graphics_memory":2048},
      "idfv":"idfv-1","vendorId":"gaid-1","gameVersionCode":0,"gameVersionName":"1.0.0"})"));
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Backend request: name=qa_session adIds=included"));
}

TEST_F(TestServiceTest, WithoutAdvertisingIdsTheSessionGoesTheOtherWayWithoutThem) {
  fetcher_->adIdsAllowed = false;
  SetPairing(Reply::Json(404, "{}"));
  StartAndWait();
  Run(Service().CreateSessionAsync());
  // Permission for the ids selects the path as well as the fields: the plain session path stays
  // unused, and the device id is sent all the same.
  EXPECT_EQ(Count("POST", "/v1/eventlog/session"), 0u);
  auto body = json::parse(Received("POST", "/v1/eventlog/session/without-ad-ids").at(0).Body);
  EXPECT_FALSE(body.contains("idfv"));
  EXPECT_FALSE(body.contains("vendorId"));
  EXPECT_EQ(body["deviceId"], "adjust-1");
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Backend request: name=qa_session adIds=excluded"));
  EXPECT_FALSE(Service().SessionId().IsZero());
}

TEST_F(TestServiceTest, AReplyThatIsNotAGuidFailsAndLogsStayWithoutASession) {
  SetPairing(Reply::Json(404, "{}"));
  // The status is 200, so the failure comes from reading the text as an id and not from the HTTP
  // answer.
  SetSession(Reply::Text(200, "session-7"));
  StartAndWait();
  EXPECT_ANY_THROW(Run(Service().CreateSessionAsync()));
  EXPECT_TRUE(Service().SessionId().IsZero());
  Service().SendLogs(Records(2));
  Service().SendRemoteConfigSnapshot(std::dynamic_pointer_cast<const Velmo::Test::RemoteConfigSnapshotMessage>(
      Snapshot("5")));
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] 2 logs dropped (no session)"));
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] RemoteConfig snapshot dropped (no session) fetchId=5"));
  // Gives a request that was queued in spite of the missing session time to arrive before zero is
  // asserted.
  RunFor(2s);
  EXPECT_EQ(Count("POST", "/v1/qa/logs"), 0u);
}

TEST_F(TestServiceTest, BeforeInitNothingIsSent) {
  Service().SendLogs(Records(3));
  // An empty batch writes no line, which is why two calls leave a count of one below.
  Service().SendLogs({});
  Service().SendRemoteConfigSnapshot(std::dynamic_pointer_cast<const Velmo::Test::RemoteConfigSnapshotMessage>(
      Snapshot("2")));
  EXPECT_EQ(log_.Count("logs dropped"), 1u);
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] 3 logs dropped (TestService not initialized)"));
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] RemoteConfig snapshot dropped (TestService not initialized) fetchId=2"));
  EXPECT_EQ(server_.Count(), 0u);
}

TEST_F(TestServiceTest, TheBrandIsTheModelUpToItsFirstBlank) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Pixel 7", "Pixel"}, {"SM-G991B", "SM-G991B"}, {"Galaxy S 21", "Galaxy"}, {"", ""}};
  // The cut is at the first space: "Galaxy S 21" gives "Galaxy", while "SM-G991B" has none and
  // stays whole. An empty model gives an empty brand.
  for (const auto& [model, brand] : cases) {
    engine::Application::Facts().deviceModel = model;
    EXPECT_EQ(TestService::Brand(), brand) << model;
  }
}

TEST_F(TestServiceTest, TheDefaultUserHasNoPairingDeviceIdAndCannotPair) {
  // Only these two parts are initialized, without the facade's start, so the data directory holds
  // no user file when the service asks for the device id.
  Velmo::Api::ApiUtil::Init(std::string("game-1"), Engine().data().Root().string());
  Service().Init();
  EXPECT_EQ(TestService::PairingDeviceId(), std::nullopt) << "no user file: the default user";
  EXPECT_ANY_THROW(Run(Service().PairAsync(std::string("123456"), std::string("qa-phone"))));
  EXPECT_THROW(Run(Service().GetPairingStatusAsync()), Velmo::Client::ApiExceptionBase);
  EXPECT_EQ(server_.Count(), 0u) << "both fail before anything is sent";
}

TEST_F(TestServiceTest, PairingAndStatusKeepTheAnsweredAlias) {
  engine::Application::Facts().deviceModel = "Pixel 7";
  // The answered alias differs from the one sent, which shows that the service keeps the reply's
  // "desk-2" and not its own argument "desk".
  server_.Route("POST", "/v1/qa/pairing",
                Reply::Json(200, R"({"outcome":"PAIRED","ownerName":"Tess","deviceAlias":"desk-2","loggingEnabled":true})"));
  SetPairing(Reply::Json(404, "{}"));
  StartAndWait();
  auto answer = Run(Service().PairAsync(std::string("123456"), std::string("desk")));
  ASSERT_TRUE(answer);
  EXPECT_EQ(Service().DeviceAlias(), "desk-2");
  EXPECT_EQ(json::parse(Received("POST", "/v1/qa/pairing").at(0).Body),
            json::parse(R"({"code":"123456","deviceId":"adjust-1","deviceAlias":"desk","brand":"Pixel",
                "model":"Pixel 7","platform":"ANDROID","osVersion":"Android OS 14 / API-34"})"));

  // An empty body with status 200 is a valid answer that holds nothing. It gives no value instead
  // of an error, unlike the 404 further down.
  SetPairing(Reply::Json(200, ""));
  EXPECT_EQ(Run(Service().GetPairingStatusAsync()), std::nullopt);
  EXPECT_EQ(Service().DeviceAlias(), std::nullopt) << "an empty answer clears the alias";
  SetPairing(Reply::Json(404, "{}"));
  try {
    Run(Service().GetPairingStatusAsync());
    ADD_FAILURE() << "404 reaches the caller";
  } catch (const Velmo::Client::ApiExceptionBase& error) {
    EXPECT_EQ(error.ErrorCode(), 404);
  }
}

TEST_F(TestServiceTest, LogsGoOutInSlicesOfAHundred) {
  OpenSession();
  Service().SendLogs(Records(250));
  ASSERT_TRUE(RunUntilCount("POST", "/v1/qa/logs", 3));
  // The slices may arrive in any order, so their sizes are compared as a multiset: 250 records
  // make 100, 100 and 50.
  std::multiset<std::size_t> sizes;
  for (const auto& request : Received("POST", "/v1/qa/logs")) sizes.insert(json::parse(request.Body).size());
  EXPECT_EQ(sizes, (std::multiset<std::size_t>{50, 100, 100}));
  // The line is written once the reply has been handled, so three received requests do not yet
  // mean three lines.
  Loop().RunUntil([&] { return log_.Count("Logs sent count=") == 3; }, 10s);
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Logs sent count=50 accepted=1 duplicates=0"));

  // Exactly one full slice is the boundary case: no empty slice may follow it, and the extra
  // second would let a fifth request show up.
  Service().SendLogs(Records(100));
  ASSERT_TRUE(RunUntilCount("POST", "/v1/qa/logs", 4));
  RunFor(1s);
  EXPECT_EQ(Count("POST", "/v1/qa/logs"), 4u);
}

TEST_F(TestServiceTest, ForbiddenAndNotFoundTakeTheRejectionPathOncePerSliceOthersOnlyLog) {
  OpenSession();
  // Statuses 403 and 404 lead to the line that announces a pairing check, 500 to a plain failure
  // line. Each batch of 150 makes slices of 100 and 50, and each slice reports for itself.
  for (int status : {403, 404, 500}) {
    SCOPED_TRACE(status);
    log_.Clear();
    // The log is cleared in each round but the server's list keeps growing, so the wait is for two
    // requests more than before.
    const std::size_t before = Count("POST", "/v1/qa/logs");
    SetLogs(Reply::Json(status, R"({"message":"no"})"));
    Service().SendLogs(Records(150));
    ASSERT_TRUE(RunUntilCount("POST", "/v1/qa/logs", before + 2));
    // Counting both kinds of line ends the wait whichever path was taken; the checks below then
    // tell the paths apart.
    Loop().RunUntil([&] { return log_.Count("logs rejected") + log_.Count("logs failed") == 2; }, 10s);
    const std::string code = std::to_string(status);
    if (status == 500) {
      EXPECT_EQ(log_.Count("logs rejected"), 0u);
      EXPECT_EQ(log_.Count("[VelmoSdkCheck] 100 logs failed: "), 1u);
      EXPECT_EQ(log_.Count("[VelmoSdkCheck] 50 logs failed: "), 1u);
    } else {
      EXPECT_EQ(log_.Count("[VelmoSdkCheck] 100 logs rejected (" + code + "), checking pairing: "), 1u);
      EXPECT_EQ(log_.Count("[VelmoSdkCheck] 50 logs rejected (" + code + "), checking pairing: "), 1u);
    }
  }
}

TEST_F(TestServiceTest, SnapshotsGoOutWithTheSessionAndTheirValues) {
  OpenSession();
  // The fixture hands out the snapshot through a different pointer type, and the service takes the
  // concrete one. The cast gives null if the message is of another type.
  Service().SendRemoteConfigSnapshot(std::dynamic_pointer_cast<const Velmo::Test::RemoteConfigSnapshotMessage>(
      Snapshot("3")));
  ASSERT_TRUE(RunUntilCount("POST", "/v1/qa/remote-config", 1));
  auto body = json::parse(Received("POST", "/v1/qa/remote-config").at(0).Body);
  EXPECT_EQ(body["sessionId"], "6f9619ff-8b86-d011-b42d-00c04fc964ff");
  EXPECT_EQ(body["fetchId"], "3");
  EXPECT_TRUE(body.contains("timestamp"));
  Loop().RunUntil([&] { return log_.Contains("RemoteConfig snapshot sent"); }, 10s);
  EXPECT_TRUE(
      log_.Contains("[VelmoSdkCheck] RemoteConfig snapshot sent fetchId=3 keyCount=2 changedCount=1 duplicate=False"));
}

}  // namespace
