#pragma once
#include <optional>
#include <string>
#include <vector>

namespace audiencenetwork {

// The audience-network SDK's static settings class, reached through the engine's bridge to the
// Android classes: a handle on the class, released when the handle ends. Every call is recorded;
// it can be told to throw std::runtime_error. Main thread.
class AdSettingsClass {
 public:
  static constexpr char kClassName[] = "com.facebook.ads.AdSettings";

  // Throws std::logic_error when the engine (and so the bridge) is not running.
  AdSettingsClass();
  ~AdSettingsClass();
  AdSettingsClass(const AdSettingsClass&) = delete;
  AdSettingsClass& operator=(const AdSettingsClass&) = delete;

  // The data-processing options ("LDU" for limited data use), with the country and state codes.
  void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state);

  // Inspection and scripting of the stand-in.
  struct Call {
    std::vector<std::string> options;
    int country = 0;
    int state = 0;
    bool operator==(const Call&) const = default;
  };
  static std::vector<Call> Calls();
  // Handles made and not yet released.
  static int OpenHandles();
  // While set, SetDataProcessingOptions throws with this message (and records nothing).
  static void SetFailure(std::optional<std::string> message);
  static void ResetForTesting();
};

}  // namespace audiencenetwork
