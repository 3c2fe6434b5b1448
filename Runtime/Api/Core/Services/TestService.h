#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/AdjustService/IAttributionFetcher.h"
#include "Runtime/Test/LogMessage.h"
#include "Runtime/Test/LogValue.h"
#include "Runtime/Test/RemoteConfigSnapshotMessage.h"
#include "api/client/model/Json.h"
#include "api/client/model/Uuid.h"
#include "api/game/PairDeviceResponse.h"
#include "api/game/PairingStatusResponse.h"
#include "api/game/QATestObservabilityApi.h"
#include "api/game/RemoteConfigSnapshotRequest.h"
#include "api/game/SessionRestControllerApi.h"
#include "api/game/TestLogRequest.h"
#include "platform/engine/Task.h"

namespace Velmo::Api::Core::Services {

// The runtime's client of the game service's QA part: opens the device's QA session, pairs the
// device with a tester by code, reads its pairing status and uploads QA records (in requests of
// at most 100) and remote-configuration snapshots. Uploads are started and not awaited; what
// cannot be sent is logged and lost. Main thread.
class TestService {
 public:
  static constexpr std::size_t MaxLogsPerRequest = 100;
  static constexpr const char* Platform = "ANDROID";

  // Without a fetcher, sessions and uploads are refused; the records' wire form still works.
  TestService() = default;
  // The fetcher is read at each call: its owner sets it after making the service.
  explicit TestService(const std::shared_ptr<IAttributionFetcher>& attributionFetcher)
      : attributionFetcher_(&attributionFetcher) {}

  // Takes the session and QA endpoints, once; they keep the access token of this moment.
  void Init();
  // Opens a new QA session and keeps its id; returns the reply text. Fails with the request's
  // error, without a back-end session or fetcher, or when the reply is not a GUID (the kept id
  // stays then).
  engine::Task<std::string> CreateSessionAsync();
  engine::Task<std::optional<BGameApi::Model::PairDeviceResponse>> PairAsync(std::optional<std::string> code,
                                                                            std::optional<std::string> deviceAlias);
  // The answer may be none; errors reach the caller unchanged.
  engine::Task<std::optional<BGameApi::Model::PairingStatusResponse>> GetPairingStatusAsync();
  // Starts the uploads and returns.
  void SendLogs(const std::vector<Test::LogRecord>& messages);
  void SendRemoteConfigSnapshot(std::shared_ptr<const Test::RemoteConfigSnapshotMessage> snapshot);

  // The session user's device id, none for a missing session, user or id, and for the default
  // user's placeholder id.
  static std::optional<std::string> PairingDeviceId();
  // The device model up to its first blank.
  static std::string Brand();
  // All zeros until a session has been opened.
  const Velmo::Client::Uuid& SessionId() const { return _sessionId; }
  const std::optional<std::string>& DeviceAlias() const { return _deviceAlias; }
  void SetDeviceAlias(std::optional<std::string> alias) { _deviceAlias = std::move(alias); }

  // The wire form of a record.
  BGameApi::Model::TestLogRequest ToRequest(const Test::LogMessage& message, const std::optional<std::string>& country,
                                            const std::optional<std::string>& acquisitionNetwork) const;
  // Text, booleans, numbers and none copied; lists and maps replaced by their JSON text.
  static Velmo::Client::JsonMap ToPrimitiveValues(const std::optional<Test::LogValueMap>& values);
  static std::string ToJsonOrString(const Test::LogValue& value);

  // Forgets the endpoints (a new process).
  static void ResetForTesting();

 private:
  static engine::Task<void> SendLogsAsync(std::vector<BGameApi::Model::TestLogRequest> requests);
  static engine::Task<void> SendRemoteConfigAsync(BGameApi::Model::RemoteConfigSnapshotRequest request);

  static std::shared_ptr<BGameApi::Api::SessionRestControllerApi> _sessionApi;
  static std::shared_ptr<BGameApi::Api::QATestObservabilityApi> _qaApi;

  std::shared_ptr<IAttributionFetcher> Fetcher() const { return attributionFetcher_ ? *attributionFetcher_ : nullptr; }

  const std::shared_ptr<IAttributionFetcher>* attributionFetcher_ = nullptr;
  Velmo::Client::Uuid _sessionId;
  std::optional<std::string> _deviceAlias;
};

}  // namespace Velmo::Api::Core::Services
