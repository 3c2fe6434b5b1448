/*
 * Stands up the QA routes on the loopback server and gives tests the means to launch the service,
 * change answers and inspect what arrived. Handlers and tests share one answers object: a handler
 * copies the current reply under its mutex, a setter replaces it under the same mutex, and the
 * next request sees the change. Launching follows a fixed order of preference, load hook, facade
 * start and the end of the first pairing check.
 */
#include "tests/Runtime/Test/QaBackendFixture.h"

#include "Runtime/Test/LogDeliveryService.h"
#include "Runtime/Test/QaLogMessage.h"
#include "Runtime/Test/RemoteConfigSnapshotMessage.h"
#include "Runtime/Test/VelmoLoggingCollector.h"
#include "Runtime/Utilities/ThreadDispatcher.h"
#include "Runtime/VelmoApi.h"

namespace qa_testing {

using testing_support::ReceivedRequest;
using testing_support::Reply;
using Velmo::Test::LogDeliveryService;

QaBackendFixture::QaBackendFixture() {
  // The defaults describe a paired device with logging on and a working session, so a test only
  // sets what should differ.
  answers_->pairing = Paired(true, true);
  answers_->session = Reply::Text(200, kSessionId);
  answers_->logs = Reply::Json(200, R"({"accepted":1,"duplicates":0,"duplicate":false})");
  LogDeliveryService::ResetForTesting();
  Velmo::Test::VelmoLoggingCollector::ResetForTesting();
  Velmo::Utilities::ThreadDispatcher::Init();
  // A lambda can capture this local by value but not the member itself, so each handler holds its
  // own reference and does not need the fixture.
  auto answers = answers_;
  engine::ManualClock* clock = &Clock();
  server_.Route("GET", "/v1/qa/pairing", [answers, clock](const ReceivedRequest&) {
    // Arrivals are stamped with the engine's virtual clock, which makes retry gaps comparable with
    // the service's own waits.
    const double now = std::chrono::duration<double>(clock->Elapsed()).count();
    std::lock_guard lock(answers->mutex);
    answers->pairingTimes.push_back(now);
    // The reply is copied before the guard is released, so a setter cannot change it halfway.
    return answers->pairing;
  });
  auto session = [answers](const ReceivedRequest&) {
    std::lock_guard lock(answers->mutex);
    return answers->session;
  };
  // Both session routes give the same answer, so SetSession holds whichever one the client uses.
  server_.Route("POST", "/v1/eventlog/session", session);
  server_.Route("POST", "/v1/eventlog/session/without-ad-ids", session);
  server_.Route("POST", "/v1/qa/logs", [answers](const ReceivedRequest&) {
    std::lock_guard lock(answers->mutex);
    return answers->logs;
  });
  server_.Route("POST", "/v1/qa/remote-config",
                Reply::Json(200, R"({"keyCount":2,"changedCount":1,"duplicate":false,"sessionFound":true})"));
}

QaBackendFixture::~QaBackendFixture() {
  // Runs before the base fixture is destroyed, so the service is reset while the server still
  // exists.
  LogDeliveryService::ResetForTesting();
  Velmo::Test::VelmoLoggingCollector::ResetForTesting();
}

void QaBackendFixture::SetPairing(Reply reply) {
  std::lock_guard lock(answers_->mutex);
  answers_->pairing = std::move(reply);
}

// The answer is always a 200, even with paired false; a test that wants an unknown device sets a
// 404 instead.
Reply QaBackendFixture::Paired(bool paired, bool loggingEnabled) {
  nlohmann::json answer = {{"paired", paired},
                           {"ownerName", "Tess"},
                           {"deviceAlias", "qa-phone"},
                           {"loggingEnabled", loggingEnabled}};
  return Reply::Json(200, answer.dump());
}

void QaBackendFixture::SetSession(Reply reply) {
  std::lock_guard lock(answers_->mutex);
  answers_->session = std::move(reply);
}

void QaBackendFixture::SetLogs(Reply reply) {
  std::lock_guard lock(answers_->mutex);
  answers_->logs = std::move(reply);
}

std::vector<double> QaBackendFixture::PairingTimes() const {
  std::lock_guard lock(answers_->mutex);
  return answers_->pairingTimes;
}

std::vector<ReceivedRequest> QaBackendFixture::Received(const std::string& method, const std::string& path) const {
  std::vector<ReceivedRequest> found;
  // Path is compared without the query: a pairing request with "?deviceId=..." in its Target still
  // matches "/v1/qa/pairing".
  for (const auto& request : server_.Received())
    if (request.Method == method && request.Path == path) found.push_back(request);
  return found;
}

std::size_t QaBackendFixture::Count(const std::string& method, const std::string& path) const {
  return Received(method, path).size();
}

std::vector<nlohmann::json> QaBackendFixture::LoggedRecords() const {
  std::vector<nlohmann::json> records;
  for (const auto& request : Received("POST", "/v1/qa/logs"))
    for (const auto& record : nlohmann::json::parse(request.Body)) records.push_back(record);
  return records;
}

bool QaBackendFixture::RunUntilCount(const std::string& method, const std::string& path, std::size_t n) {
  // At least n requests since the fixture was built. Earlier ones count too, so callers add to a
  // baseline when they need a new one.
  return Loop().RunUntil([&] { return Count(method, path) >= n; }, std::chrono::minutes(5));
}

void QaBackendFixture::Launch(bool preferenceOn) {
  if (preferenceOn)
    engine::Prefs().SetInt(LogDeliveryService::QaTestLogsEnabledKey, 1);
  else
    engine::Prefs().DeleteKey(LogDeliveryService::QaTestLogsEnabledKey);
  // The hook reads the preference, so it must be written or deleted first.
  LogDeliveryService::InitializeOnLoad();
  // Needed when a test launches twice: with one earlier check, this launch waits for the second.
  const std::size_t checks = Count("GET", "/v1/qa/pairing");
  StartAndWait();
  // Arrival is not the end of the check. The loop below waits for that, for at most 100 steps of
  // 50 ms, 5 s in all, which is shorter than the 10 s retry wait.
  RunUntilCount("GET", "/v1/qa/pairing", checks + 1);
  // Frame by frame, so that a retry wait is not skipped over.
  for (int i = 0; i < 100 && LogDeliveryService::Instance().IsCheckingPairing(); ++i) RunFor(std::chrono::milliseconds(50));
}

void QaBackendFixture::LaunchRunning() {
  // Replaces any pairing answer the test set before.
  SetPairing(Paired(true, true));
  Launch(true);
  Loop().RunUntil([] { return LogDeliveryService::Instance().IsRunning(); }, std::chrono::minutes(1));
}

Velmo::Test::LogRecord QaBackendFixture::Info(const std::string& name) {
  return std::make_shared<Velmo::Test::QaLogMessage>(name, "test", "INFO", name + " happened");
}

Velmo::Test::LogRecord QaBackendFixture::Error(const std::string& name) {
  return std::make_shared<Velmo::Test::QaLogMessage>(name, "test", "ERROR", name + " broke");
}

Velmo::Test::LogRecord QaBackendFixture::Snapshot(const std::string& fetchId) {
  // One value changed and one key added, so the two maps differ in size as well as content.
  return std::make_shared<Velmo::Test::RemoteConfigSnapshotMessage>(
      fetchId, Velmo::Test::LogValueMap{{"a", 1}}, Velmo::Test::LogValueMap{{"a", 2}, {"b", true}});
}

}  // namespace qa_testing
