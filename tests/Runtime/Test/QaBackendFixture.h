#pragma once
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Runtime/Test/LogMessage.h"
#include "tests/Runtime/Api/BackendFixture.h"

namespace qa_testing {

constexpr const char kSessionId[] = "6F9619FF-8B86-D011-B42D-00C04FC964FF";

// The loopback back end of BackendFixture with the QA endpoints: the pairing status (answered
// as `SetPairing` says), the QA session, log batches and snapshots. The QA pipeline starts
// fresh, the runtime's main-thread queue has its host, and log lines at every level print.
class QaBackendFixture : public runtime_api_testing::BackendFixture {
 protected:
  QaBackendFixture();
  ~QaBackendFixture() override;

  // What the pairing status call answers from now on.
  void SetPairing(testing_support::Reply reply);
  static testing_support::Reply Paired(bool paired, bool loggingEnabled);
  void SetSession(testing_support::Reply reply);
  void SetLogs(testing_support::Reply reply);

  // Requests that reached one route (method and path), in arrival order.
  std::vector<testing_support::ReceivedRequest> Received(const std::string& method, const std::string& path) const;
  std::size_t Count(const std::string& method, const std::string& path) const;
  // Every record of every log batch, in arrival order.
  std::vector<nlohmann::json> LoggedRecords() const;
  // Runs until the route got n requests (real HTTP, virtual time).
  bool RunUntilCount(const std::string& method, const std::string& path, std::size_t n);

  // Launches with the preference as given: the load hook, then the facade's start; waits until
  // the first pairing check ended.
  void Launch(bool preferenceOn);
  // Launch with the preference on and an answer "paired, logging enabled", until delivery runs.
  void LaunchRunning();

  // Virtual seconds at which each pairing status request arrived.
  std::vector<double> PairingTimes() const;

  static Velmo::Test::LogRecord Info(const std::string& name);
  static Velmo::Test::LogRecord Error(const std::string& name);
  static Velmo::Test::LogRecord Snapshot(const std::string& fetchId);

 private:
  // Shared with the server's handlers, which may still answer while the fixture is torn down.
  struct Answers {
    std::mutex mutex;
    testing_support::Reply pairing, session, logs;
    std::vector<double> pairingTimes;
  };
  std::shared_ptr<Answers> answers_ = std::make_shared<Answers>();
};

}  // namespace qa_testing
