#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Runtime/Utilities/ReadableProperty.h"
#include "platform/analytics/ConfigValue.h"
#include "platform/debugconsole/IOptionContainer.h"
#include "platform/engine/Task.h"

namespace Velmo::Test {

// The debug console's service panel: one-tap actions over the runtime for testers: device and
// attribution ids, a test attribution, the active remote-configuration values, the runtime and
// ad settings, the two ad SDKs' own debugging screens, ad shows, and the privacy functions.
// Every action returns at once and writes its outcome to the runtime's logger or the console;
// its own failure becomes one "failed: " console error, never the console's. Log Device Info
// and Delete My Data finish later; the ad shows and Log Privacy State write their last line
// when the ad or the SDK answers. Main thread. It logs device and advertising ids, so the app
// offers it in development builds only.
class VelmoSrDebugOptions : public debugconsole::IOptionContainer {
 public:
  static constexpr std::string_view DeviceCategory = "Velmo / Device";
  static constexpr std::string_view FirebaseCategory = "Velmo / Firebase";
  static constexpr std::string_view ConfigCategory = "Velmo / Config";
  static constexpr std::string_view AdsCategory = "Velmo / Ads";
  static constexpr std::string_view PrivacyCategory = "Velmo / Privacy";

  static VelmoSrDebugOptions& Instance();

  std::vector<debugconsole::OptionDefinition> CreateOptions() override;

  void LogDeviceInfo();
  void SetTestAttribution();
  void LogRemoteConfigValues();
  void LogVelmoSettings();
  void ShowMaxMediationDebugger();
  void ShowAdMobMediationDebugger();
  void ShowBanner();
  void HideBanner();
  void ShowInterstitial();
  void ShowRewarded();
  void LogPrivacyState();
  void DeleteMyData();
  void RestartApp();

  // Appends "{title}:" and then, for each property, "  {name}: {value}", each line ending in a
  // line feed; "  null" for an absent object. A read that fails prints "<error: {message}>".
  static void AppendObjectProperties(std::string& builder, const std::string& title,
                                     const std::vector<Utilities::ReadableProperty>* instance);
  // "null", the text, or "[a, b]" for a collection.
  static std::string FormatValue(const Utilities::PropertyValue& value);
  // "{value} (Source: {StaticValue|DefaultValue|RemoteValue})", the SDK's name of the source.
  static std::string FormatRemoteConfigValue(const firebase::ConfigValue& value);

 private:
  VelmoSrDebugOptions() = default;

  static engine::Task<void> LogDeviceInfoAsync();
  static engine::Task<void> DeleteMyDataAsync();
};

}  // namespace Velmo::Test
