#include "Runtime/Test/LogDeliveryService.h"

namespace Velmo::Test {

std::unique_ptr<LogDeliveryService> LogDeliveryService::_instance;

LogDeliveryService::LogDeliveryService() : _logBuffer(std::make_unique<LogBuffer>()) {}
LogDeliveryService::~LogDeliveryService() = default;

LogDeliveryService& LogDeliveryService::Instance() {
  if (!_instance) _instance.reset(new LogDeliveryService());
  return *_instance;
}

void LogDeliveryService::InitializeOnLoad() {}
void LogDeliveryService::RegisterLoadHook() {}
void LogDeliveryService::ApplyCaptureState(bool) {}
void LogDeliveryService::AddMessage(LogRecord message) { _logBuffer->AddMessage(std::move(message)); }
void LogDeliveryService::SetLoggingEnabled(bool) {}
engine::Task<void> LogDeliveryService::CheckPairingAsync() { co_return; }
void LogDeliveryService::OnLogsRejected() {}
engine::Task<void> LogDeliveryService::Start() { co_return; }
void LogDeliveryService::Disable() {}
void LogDeliveryService::Flush() {}
void LogDeliveryService::OnAuthenticated() {}
engine::Task<void> LogDeliveryService::CheckPairingLoopAsync() { co_return; }
engine::Task<void> LogDeliveryService::FlushAfterIntervalAsync() { co_return; }
void LogDeliveryService::DeliverMessages(const std::vector<LogRecord>&) {}
void LogDeliveryService::LogConsole(const LogMessage&) {}
bool LogDeliveryService::IsMainThread() { return std::this_thread::get_id() == s_mainThreadId; }

void LogDeliveryService::ResetForTesting() {
  _instance.reset();
  LogDeliveryServiceEnabled = false;
  s_mainThreadId = {};
}

}  // namespace Velmo::Test
