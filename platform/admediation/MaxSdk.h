#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/admediation/BannerPosition.h"
#include "platform/engine/Clock.h"
#include "platform/scripted/AdScript.h"
#include "platform/scripted/CallbackDelivery.h"

namespace admediation {

// Our stand-in for the ad-mediation SDK: start-up with consent, do-not-sell and extra parameters
// at four scopes, its two debuggers, banners, interstitials and rewarded ads. Answers follow the
// script of each ad unit (platform/scripted/AdScript.h); notices go to MaxSdkCallbacks. Every
// call is recorded. Calls and setters are safe from any thread; loads, shows and their notices
// belong to the main thread.
class MaxSdk {
 public:
  enum class Kind {
    InitializeSdk,
    SetHasUserConsent,
    SetDoNotSell,
    SetExtraParameter,
    SetBannerExtraParameter,
    SetInterstitialExtraParameter,
    SetRewardedAdExtraParameter,
    SetCreativeDebuggerEnabled,
    ShowMediationDebugger,
    ShowCreativeDebugger,
    CreateBanner,
    SetBannerBackgroundColor,
    StopBannerAutoRefresh,
    StartBannerAutoRefresh,
    LoadBanner,
    ShowBanner,
    HideBanner,
    DestroyBanner,
    LoadInterstitial,
    ShowInterstitial,
    LoadRewardedAd,
    ShowRewardedAd
  };
  struct Call {
    Kind kind = Kind::InitializeSdk;
    std::string adUnitId, key, value;   // extra parameters: key and value; shows: placement in key
    std::vector<std::string> adUnitIds;  // InitializeSdk
    bool flag = false;                   // consent, do-not-sell, creative debugger
    BannerPosition position = BannerPosition::BottomCenter;
    Color color;
  };

  // How the next start-ups go: initialized after a delay, only when the test says so, or the
  // call throws.
  struct InitOutcome {
    enum class Kind { Initialize, WhenTold, Throw };
    Kind kind = Kind::Initialize;
    engine::Duration delay{0};
    std::string message = "Initialization failed.";
  };

  static void InitializeSdk(std::vector<std::string> adUnitIds = {});
  static bool IsInitialized();
  static void SetHasUserConsent(bool hasUserConsent);
  static void SetDoNotSell(bool doNotSell);
  static void SetExtraParameter(const std::string& key, const std::string& value);
  static void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);
  static void SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                            const std::string& value);
  static void SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key,
                                          const std::string& value);
  static void SetCreativeDebuggerEnabled(bool enabled);
  static void ShowMediationDebugger();
  static void ShowCreativeDebugger();

  static void CreateBanner(const std::string& adUnitId, BannerPosition position);
  static void SetBannerBackgroundColor(const std::string& adUnitId, Color color);
  static void StopBannerAutoRefresh(const std::string& adUnitId);
  static void StartBannerAutoRefresh(const std::string& adUnitId);
  static void LoadBanner(const std::string& adUnitId);
  static void ShowBanner(const std::string& adUnitId);
  static void HideBanner(const std::string& adUnitId);
  static void DestroyBanner(const std::string& adUnitId);

  static void LoadInterstitial(const std::string& adUnitId);
  static bool IsInterstitialReady(const std::string& adUnitId);
  static void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {},
                               const std::string& customData = {});
  static void LoadRewardedAd(const std::string& adUnitId);
  static bool IsRewardedAdReady(const std::string& adUnitId);
  static void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {},
                             const std::string& customData = {});

  // Scripting and inspection.
  static void ScriptInit(InitOutcome outcome);
  // Ends a start-up held by WhenTold; false when none waits.
  static bool CompleteInitialization();
  // The per-unit load and show outcomes, can-show switches and held loads.
  static scripted::AdScript& Script();
  // The banner refreshes with the unit's next load outcome, as its timer would; false when it
  // has no loaded banner or its auto-refresh is stopped.
  static bool RefreshBanner(const std::string& adUnitId);
  // Closes the full-screen ad on screen as a person would; false when none is up.
  static bool CloseShownAd();
  // The revenue an impression of the unit reports (currency units).
  static void SetRevenue(const std::string& adUnitId, double revenue);
  // Where the initialized notice and revenue notices come from (ad events stay on the main loop).
  static void SetNoticeThread(scripted::CallbackThread thread);
  static std::optional<bool> HasUserConsent();
  static std::optional<bool> DoNotSell();
  static bool IsBannerShowing(const std::string& adUnitId);
  static std::vector<Call> Calls();
  static std::vector<Call> Calls(Kind kind);
  // Forgets every call, script, ad and subscriber; answers fill after the default delay again.
  static void ResetForTesting();
};

}  // namespace admediation
