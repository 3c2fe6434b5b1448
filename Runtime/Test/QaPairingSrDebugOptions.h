#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/debugconsole/IOptionContainer.h"
#include "platform/engine/Task.h"

namespace Velmo::Test {

// The debug console's QA pairing panel: a tester types the pairing code the test service
// issued, pairs the device, checks the pairing, opens a QA session, sends a test log and copies
// or logs the ids of the device and user. Every action returns at once (but the two session-id
// ones, which finish before they return) and logs its outcome; no failure reaches the console.
// Main thread. It copies and logs advertising ids, so the app offers it in development builds only.
class QaPairingSrDebugOptions : public debugconsole::IOptionContainer {
 public:
  static constexpr std::string_view QaPairingCategory = "Velmo / QA Pairing";

  static QaPairingSrDebugOptions& Instance();

  std::vector<debugconsole::OptionDefinition> CreateOptions() override;

  // The code as typed; "" before any.
  std::string PairingCode() const;
  void SetPairingCode(const std::string& code);
  // The device's name until edited.
  std::string DeviceAlias() const;
  void SetDeviceAlias(const std::string& alias);

  void Pair();
  void CheckPairingStatus();
  void CopyUserInfo();
  void LogUserInfo();
  void CreateTestSession();
  void LogSessionId();
  void ClearSessionId();
  void SendTestLog();

  // Back to a fresh panel, as in a new process.
  void ResetForTesting();

 private:
  QaPairingSrDebugOptions();

  static std::string PairErrorReason(int errorCode);
  // "Device ID", "User ID", "Vendor ID" and "IDFV" lines.
  static engine::Task<std::string> BuildUserInfoTextAsync();
  // Takes over the test service's session id when it has one.
  void UseLiveSession();

  engine::Task<void> PairAsync();
  engine::Task<void> CheckPairingStatusAsync();
  engine::Task<void> CopyUserInfoAsync();
  engine::Task<void> LogUserInfoAsync();
  engine::Task<void> CreateTestSessionAsync();
  engine::Task<void> SendTestLogAsync();

  std::optional<std::string> pairingCode_;
  std::string deviceAlias_;
  std::optional<std::string> sessionId_;
};

}  // namespace Velmo::Test
