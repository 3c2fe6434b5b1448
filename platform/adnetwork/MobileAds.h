#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/adnetwork/AdFormat.h"
#include "platform/adnetwork/AdPosition.h"
#include "platform/adnetwork/AdError.h"
#include "platform/adnetwork/AdRequest.h"
#include "platform/adnetwork/AdValue.h"
#include "platform/adnetwork/Reward.h"
#include "platform/engine/Clock.h"
#include "platform/scripted/AdScript.h"

namespace adnetwork {

// Our stand-in for the ad-network SDK's entry point: initialization with a completion, the
// request configuration, the iOS pause option and an ad inspector that older versions lack;
// and the scripting of the whole stand-in (banner views, full-screen ads, preloaders, app-state
// notices). Answers follow each ad unit's script (platform/scripted/AdScript.h); callbacks come
// inline on the main loop, when the test delivers them, or from a thread of the SDK's own.
// Setters and the call record are safe from any thread.
class MobileAds {
 public:
  enum class Kind {
    Initialize,
    SetRequestConfiguration,
    SetiOSAppPauseOnBackground,
    OpenAdInspector,
    CreateBannerView,
    LoadBanner,
    ShowBanner,
    HideBanner,
    DestroyBanner,
    LoadInterstitial,
    LoadRewarded,
    LoadAppOpen,
    ShowAd,
    DestroyAd,
    Preload,
    DestroyPreload,
    DequeueAd
  };
  struct Call {
    Kind kind = Kind::Initialize;
    std::string adUnitId;  // preloads: the preload id
    AdFormat format = AdFormat::BANNER;
    AdRequest request;
    int bufferSize = 0;
    AdPosition position = AdPosition::Bottom;
    AdSize size;
    bool flag = false;
    RequestConfiguration configuration;
  };
  enum class Delivery { Inline, WhenDelivered, WorkerThread };
  struct InitOutcome {
    enum class Kind { Initialize, WhenTold, Throw };
    Kind kind = Kind::Initialize;
    engine::Duration delay{0};
    std::string message = "Initialization failed.";
  };
  using InitCompletion = std::function<void(const InitializationStatus&)>;
  using AdInspectorClosed = std::function<void(const AdError*)>;
  using AdInspectorOperation = void (*)(AdInspectorClosed onClosed);

  static void Initialize(InitCompletion onComplete);
  static void SetRequestConfiguration(RequestConfiguration configuration);
  static RequestConfiguration GetRequestConfiguration();
  static void SetiOSAppPauseOnBackground(bool pause);
  // The ad-inspector operation, or null when this SDK version has none.
  static AdInspectorOperation FindAdInspector();

  // Scripting and inspection.
  static void ScriptInit(InitOutcome outcome);
  // Ends an initialization held by WhenTold; false when none waits.
  static bool CompleteInitialization();
  // The per-unit load and show outcomes, can-show switches and held loads.
  static scripted::AdScript& Script();
  static void SetDelivery(Delivery delivery);
  // Runs the callbacks kept back under WhenDelivered, in order (and those they cause); gives
  // how many ran.
  static int DeliverPendingCallbacks();
  // What an impression of the unit earns.
  static void SetPaidValue(const std::string& adUnitId, AdValue value);
  static void SetAdInspectorAvailable(bool available);
  // The unit's live banner views refresh with its next load outcome, as their timer would;
  // false when none has loaded an ad.
  static bool RefreshBanner(const std::string& adUnitId);
  // Closes the full-screen ad on screen as a person would; false when none is up.
  static bool CloseShownAd();
  // Clicks the full-screen ad on screen as a person would: its click notice comes as the
  // delivery mode says. False when none of this SDK is up.
  static bool ClickShownAd();
  static std::vector<Call> Calls();
  static std::vector<Call> Calls(Kind kind);
  // Forgets every call, script, ad, preload buffer, pending callback and subscriber.
  static void ResetForTesting();
};

}  // namespace adnetwork
