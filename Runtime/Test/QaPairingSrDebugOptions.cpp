/*
 * Turns presses in a debug console into calls on the test service and the log delivery service.
 * The asynchronous actions are thin void methods that spawn a coroutine, and the spawned
 * coroutines end in a catch-all that turns a failure into a log line, since nobody waits for their
 * result. The typed code, the alias and the session id live in one process-wide instance and so
 * last from press to press. Creating a session and sending a log first refresh the session id from
 * the service, while logging and clearing it work on the copy held here.
 */
#include "Runtime/Test/QaPairingSrDebugOptions.h"

#include <memory>
#include <utility>

#include "Runtime/Test/LogDeliveryService.h"
#include "Runtime/Test/LogMessage.h"
#include "Runtime/Test/QaText.h"
#include "Runtime/Test/TestLogType.h"
#include "Runtime/Utilities/ErrorText.h"
#include "Runtime/Utilities/VelmoLogger.h"
#include "Runtime/VelmoApi.h"
#include "api/facade/ApiUtil.h"
#include "api/game/GameClient.h"
#include "platform/android/ClipboardManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/AsciiText.h"

namespace Velmo::Test {
namespace {

using debugconsole::OptionDefinition;
using engine::EngineLog;
using Utilities::ErrorText;
using Utilities::VelmoLogger;

// A text of nothing but white space has no last character to keep, so npos selects erasing from 0
// and leaves "". With "ab  " the last kept index is 1 and erasing starts at 2.
std::string WithoutTrailingSpace(std::string text) {
  const auto last = text.find_last_not_of(engine::kWhiteSpace);
  text.erase(last == std::string::npos ? 0 : last + 1);
  return text;
}

// The failure being handled, whole, for the "failed: " lines.
std::string CurrentFailure() { return ErrorText::Full(std::current_exception()); }

}  // namespace

// Built on the first call, so the device name is read then and not during static initialization.
QaPairingSrDebugOptions& QaPairingSrDebugOptions::Instance() {
  static QaPairingSrDebugOptions instance;
  return instance;
}

QaPairingSrDebugOptions::QaPairingSrDebugOptions() : deviceAlias_(engine::Application::Facts().deviceName) {}

// Must put back every data member, the alias included, which is read again from the application
// facts.
void QaPairingSrDebugOptions::ResetForTesting() {
  pairingCode_.reset();
  deviceAlias_ = engine::Application::Facts().deviceName;
  sessionId_.reset();
}

std::vector<OptionDefinition> QaPairingSrDebugOptions::CreateOptions() {
  const std::string category(QaPairingCategory);
  // The helper captures by reference but is used only inside this call. The callbacks it builds
  // hold copies of this and the member pointer, so they stay usable after the function returns.
  auto action = [&](const char* name, void (QaPairingSrDebugOptions::*member)()) {
    return OptionDefinition::Action(category, name, [this, member] { (this->*member)(); });
  };
  return {
      OptionDefinition::Property(
          category, "Pairing Code", [this] { return PairingCode(); },
          [this](const std::string& code) { SetPairingCode(code); }),
      OptionDefinition::Property(
          category, "Device Alias", [this] { return DeviceAlias(); },
          [this](const std::string& alias) { SetDeviceAlias(alias); }),
      action("Pair", &QaPairingSrDebugOptions::Pair),
      action("Check Pairing Status", &QaPairingSrDebugOptions::CheckPairingStatus),
      action("Copy User Info", &QaPairingSrDebugOptions::CopyUserInfo),
      action("Log User Info", &QaPairingSrDebugOptions::LogUserInfo),
      action("Create Test Session", &QaPairingSrDebugOptions::CreateTestSession),
      action("Log Session Id", &QaPairingSrDebugOptions::LogSessionId),
      action("Clear Session Id", &QaPairingSrDebugOptions::ClearSessionId),
      action("Send Test Log", &QaPairingSrDebugOptions::SendTestLog),
  };
}

// A code never entered and one cleared to "" look the same to the console and to PairAsync.
std::string QaPairingSrDebugOptions::PairingCode() const { return pairingCode_.value_or(""); }
void QaPairingSrDebugOptions::SetPairingCode(const std::string& code) { pairingCode_ = code; }
std::string QaPairingSrDebugOptions::DeviceAlias() const { return deviceAlias_; }
void QaPairingSrDebugOptions::SetDeviceAlias(const std::string& alias) { deviceAlias_ = alias; }

void QaPairingSrDebugOptions::Pair() { engine::Spawn(PairAsync(), "QaPairingSrDebugOptions.Pair"); }
void QaPairingSrDebugOptions::CheckPairingStatus() {
  engine::Spawn(CheckPairingStatusAsync(), "QaPairingSrDebugOptions.CheckPairingStatus");
}
void QaPairingSrDebugOptions::CopyUserInfo() {
  engine::Spawn(CopyUserInfoAsync(), "QaPairingSrDebugOptions.CopyUserInfo");
}
void QaPairingSrDebugOptions::LogUserInfo() { engine::Spawn(LogUserInfoAsync(), "QaPairingSrDebugOptions.LogUserInfo"); }
void QaPairingSrDebugOptions::CreateTestSession() {
  engine::Spawn(CreateTestSessionAsync(), "QaPairingSrDebugOptions.CreateTestSession");
}
void QaPairingSrDebugOptions::SendTestLog() { engine::Spawn(SendTestLogAsync(), "QaPairingSrDebugOptions.SendTestLog"); }

void QaPairingSrDebugOptions::LogSessionId() {
  // A missing id and an empty one both print as N/A; testing for a missing one first keeps the
  // dereference valid.
  const bool none = !sessionId_ || sessionId_->empty();
  EngineLog::Info("[SRDebug] SessionId: " + (none ? std::string("N/A") : *sessionId_));
}

// Forgets only the local copy. If the service still has a live session, the next create or send
// takes its id over again.
void QaPairingSrDebugOptions::ClearSessionId() {
  sessionId_.reset();
  EngineLog::Info("[SRDebug] SessionId cleared.");
}

// Wording for the log only. PairAsync prints the number beside it, so an unlisted 500 still reads
// "(500): unexpected error".
std::string QaPairingSrDebugOptions::PairErrorReason(int errorCode) {
  switch (errorCode) {
    case 404: return "unknown code";
    case 409: return "code already used";
    case 410: return "code expired or revoked";
    case 422: return "device not registered for this account";
    case 429: return "too many failed attempts";
    default: return "unexpected error";
  }
}

// A zero id means the service has no session to offer; the stored id is then kept, not wiped.
void QaPairingSrDebugOptions::UseLiveSession() {
  const auto live = VelmoApi::TestService().SessionId();
  if (!live.IsZero()) sessionId_ = live.ToString();
}

engine::Task<void> QaPairingSrDebugOptions::PairAsync() {
  try {
    // Comes first because the steps below need the test service.
    if (!VelmoApi::IsInitialized()) {
      EngineLog::Error("[SRDebug] Pair: VelmoApi is not initialized yet.");
      co_return;
    }
    if (!Api::Core::Services::TestService::PairingDeviceId()) {
      EngineLog::Error("[SRDebug] Pair: no device id yet.");
      co_return;
    }
    // Trimmed here and not in the setter, so the console keeps showing the code as typed. A code
    // of spaces alone counts as empty.
    const std::string code(engine::TrimWhiteSpace(PairingCode()));
    if (code.empty()) {
      EngineLog::Error("[SRDebug] Pair: pairing code is empty.");
      co_return;
    }
    // The request gets its own copies, so edits made while it runs don't affect it. An emptied
    // alias goes out as an empty string, not as a missing value.
    std::optional<std::string> sentCode = code;
    std::optional<std::string> sentAlias = deviceAlias_;
    auto answer = co_await VelmoApi::TestService().PairAsync(std::move(sentCode), std::move(sentAlias));
    if (!answer) co_return;
    VelmoLogger::Log("[VelmoSdkCheck] Paired: outcome=" + answer->Outcome.value_or("") +
                     " owner=" + answer->OwnerName.value_or("") + " alias=" + answer->DeviceAlias.value_or("") +
                     " loggingEnabled=" + QaText::TrueFalse(answer->LoggingEnabled));
    // The answer to the pairing sets the delivery switch at once, without a separate status check.
    LogDeliveryService::Instance().SetLoggingEnabled(answer->LoggingEnabled);
  } catch (const BGameApi::Client::ApiException& error) {
    VelmoLogger::LogError("[VelmoSdkCheck] Pairing failed (" + std::to_string(error.ErrorCode()) +
                          "): " + PairErrorReason(error.ErrorCode()));
  } catch (...) {
    EngineLog::Error("[SRDebug] Pair failed: " + CurrentFailure());
  }
}

engine::Task<void> QaPairingSrDebugOptions::CheckPairingStatusAsync() {
  try {
    co_await LogDeliveryService::Instance().CheckPairingAsync();
    // Read after the await, so the line shows the switch as the finished check left it.
    EngineLog::Info(std::string("[SRDebug] QA logging enabled: ") +
                    QaText::TrueFalse(LogDeliveryService::LogDeliveryServiceEnabled.load()));
  } catch (...) {
    EngineLog::Error("[SRDebug] CheckPairingStatus failed: " + CurrentFailure());
  }
}

// Catches nothing itself; the copy and log actions that await it report its failures.
engine::Task<std::string> QaPairingSrDebugOptions::BuildUserInfoTextAsync() {
  std::optional<BAuthServer::Model::User> user;
  // The user is kept as a value of its own, so it outlives the session pointer, which ends with
  // this if.
  if (auto session = Api::ApiUtil::Authentication()) user = session->User();
  std::string text = "Device ID: " + (user && user->DeviceId ? *user->DeviceId : std::string("N/A"));
  text += "\nUser ID: " + (user ? user->Id.ToString() : std::string("N/A"));
  auto fetcher = VelmoApi::AttributionFetcher();
  std::string vendorId = "N/A";
  std::string idfv = "N/A";
  if (fetcher) {
    auto vendor = co_await fetcher->GetVendorIdAsync();
    // "N/A" stands for no fetcher at all; a fetcher that has no vendor id gives an empty value.
    vendorId = vendor.value_or("");
    idfv = co_await fetcher->GetAdjustIdfvAsync();
  }
  text += "\nVendor ID: " + vendorId;
  text += "\nIDFV: " + idfv;
  // An empty IDFV would leave the text ending in "IDFV: "; trimming drops that last space.
  co_return WithoutTrailingSpace(std::move(text));
}

engine::Task<void> QaPairingSrDebugOptions::CopyUserInfoAsync() {
  try {
    // Built before the clipboard is touched, so a failure here leaves the clipboard's content as
    // it was.
    const std::string text = co_await BuildUserInfoTextAsync();
    android::ClipboardManager::setText(text);
    VelmoLogger::Log("[SRDebug] User info copied to clipboard:\n" + text);
  } catch (...) {
    EngineLog::Error("[SRDebug] CopyUserInfo failed: " + CurrentFailure());
  }
}

engine::Task<void> QaPairingSrDebugOptions::LogUserInfoAsync() {
  try {
    const std::string text = co_await BuildUserInfoTextAsync();
    VelmoLogger::Log("[SRDebug] User info:\n" + text);
  } catch (...) {
    EngineLog::Error("[SRDebug] LogUserInfo failed: " + CurrentFailure());
  }
}

engine::Task<void> QaPairingSrDebugOptions::CreateTestSessionAsync() {
  try {
    // Must precede the test below, or a session the service already has would be missed and a
    // second one requested.
    UseLiveSession();
    if (sessionId_ && !sessionId_->empty()) {
      EngineLog::Info("[SRDebug] Test session already exists: " + *sessionId_);
      co_return;
    }
    std::string created = co_await VelmoApi::TestService().CreateSessionAsync();
    // Stored only once the request has succeeded; after a failure the next press tries again.
    sessionId_ = created;
    EngineLog::Info("[SRDebug] Test session created: " + created);
  } catch (...) {
    EngineLog::Error("[SRDebug] CreateTestSession failed: " + CurrentFailure());
  }
}

engine::Task<void> QaPairingSrDebugOptions::SendTestLogAsync() {
  try {
    UseLiveSession();
    // Opens a session only when neither the service nor this panel has one, so repeated presses
    // reuse it.
    if (!sessionId_ || sessionId_->empty()) {
      std::string created = co_await VelmoApi::TestService().CreateSessionAsync();
      sessionId_ = created;
    }
    auto record = std::make_shared<LogMessage>();
    record->LogType = TestLogType::TestLog;
    record->LogData = LogValueMap{{"key", std::int32_t{1}}};
    const std::vector<LogRecord> records{record};
    // Goes straight to the test service and not through LogDeliveryService, so this method doesn't
    // consult the logging switch. No session id is passed; sessionId_ serves to decide whether to
    // open one and to name it in the line below.
    VelmoApi::TestService().SendLogs(records);
    EngineLog::Info("[SRDebug] Test log sent. SessionId: " + sessionId_.value_or(""));
  } catch (...) {
    EngineLog::Error("[SRDebug] SendTestLog failed: " + CurrentFailure());
  }
}

}  // namespace Velmo::Test
