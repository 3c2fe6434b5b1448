#pragma once
#include <map>
#include <string>

#include "Runtime/FirebaseService/AnyValue.h"
#include "Runtime/FirebaseService/RemoteConfig/Core/FirebaseDefaultValue.h"
#include "platform/engine/Task.h"

namespace Velmo::FirebaseService::Services {

// The remote-configuration side of the SDK: registers the defaults of every declared key once,
// and fetches and activates the remote values on request. Main thread.
class FirebaseRemoteConfigAdapter {
 public:
  using Defaults = std::map<std::string, RemoteConfig::Core::FirebaseDefaultValue>;

  // Registers the declared defaults and the additional parameters with the SDK. A failure is
  // logged and passed on; the adapter then stays uninitialized.
  engine::Task<void> InitializeAsync();
  // Fetches with the analytics service's cache expiration and activates; true when both
  // succeeded. Never fails.
  engine::Task<bool> FetchAsync();
  bool IsInitialized() const { return isInitialized_; }
  void Dispose() { isInitialized_ = false; }

  // Extra defaults other code may add before the start; they win over declared ones and are
  // emptied by a successful start.
  static std::map<std::string, AnyValue>& AdditionalParameters();
  // Merges the additional parameters into the defaults; the first invalid one throws
  // std::invalid_argument.
  static void AddAdditionalParameters(Defaults& defaults);
  // A value in the SDK's default form: integers and enumerations as 64-bit integers, floating
  // point as double, bool and text unchanged, anything else as JSON without null members.
  // An unsigned value above the signed 64-bit maximum is refused with std::invalid_argument
  // naming the key, when given.
  static RemoteConfig::Core::FirebaseDefaultValue ConvertToFirebaseDefaultValue(const AnyValue& value,
                                                                                std::string_view key = {});

 private:
  bool isInitialized_ = false;
};

}  // namespace Velmo::FirebaseService::Services
