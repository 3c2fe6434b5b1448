#include "Runtime/Api/Core/Services/TestService.h"

#include <stdexcept>

namespace Velmo::Api::Core::Services {

std::shared_ptr<BGameApi::Api::SessionRestControllerApi> TestService::_sessionApi;
std::shared_ptr<BGameApi::Api::QATestObservabilityApi> TestService::_qaApi;

void TestService::Init() {}
engine::Task<std::string> TestService::CreateSessionAsync() { co_return std::string(); }
engine::Task<std::optional<BGameApi::Model::PairDeviceResponse>> TestService::PairAsync(std::optional<std::string>,
                                                                                       std::optional<std::string>) {
  co_return std::nullopt;
}
engine::Task<std::optional<BGameApi::Model::PairingStatusResponse>> TestService::GetPairingStatusAsync() {
  co_return std::nullopt;
}
void TestService::SendLogs(const std::vector<Test::LogRecord>&) {}
void TestService::SendRemoteConfigSnapshot(std::shared_ptr<const Test::RemoteConfigSnapshotMessage>) {}
std::optional<std::string> TestService::PairingDeviceId() { return std::nullopt; }
std::string TestService::Brand() { return {}; }
BGameApi::Model::TestLogRequest TestService::ToRequest(const Test::LogMessage&, const std::optional<std::string>&,
                                                       const std::optional<std::string>&) const {
  throw std::logic_error("TestService::ToRequest is not built yet");
}
Velmo::Client::JsonMap TestService::ToPrimitiveValues(const std::optional<Test::LogValueMap>&) { return {}; }
std::string TestService::ToJsonOrString(const Test::LogValue&) { return {}; }
void TestService::ResetForTesting() {
  _sessionApi.reset();
  _qaApi.reset();
}
engine::Task<void> TestService::SendLogsAsync(std::vector<BGameApi::Model::TestLogRequest>) { co_return; }
engine::Task<void> TestService::SendRemoteConfigAsync(BGameApi::Model::RemoteConfigSnapshotRequest) { co_return; }

}  // namespace Velmo::Api::Core::Services
