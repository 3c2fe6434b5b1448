/*
 * Starts the Adjust SDK with its first session held back, releases that session once the consent
 * flow or a timer says so, and then collects the attribution and the Adjust id. Init comes first;
 * EndFirstSessionDelay sends the sharing choice, releases the session and starts the requests.
 * Attribution answers return to the main thread, are retried while they are null, and are cached
 * in the preferences, from which the info getters read. All state is static, and its flags let
 * start-up and the end of the delay run once per process.
 */
#include "Runtime/AdjustService/AdjustAdapter.h"

#include <charconv>

#include "Runtime/Core/VelmoConfig.h"
#include "Runtime/FirebaseService/VelmoFirebaseService.h"
#include "Runtime/Privacy/VelmoGdprManager.h"
#include "Runtime/Test/VelmoLoggingCollector.h"
#include "Runtime/Utilities/ThreadDispatcher.h"
#include "Runtime/Utilities/VelmoLogger.h"
#include "Runtime/Utilities/VelmoUtil.h"
#include "platform/attribution/Adjust.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TimeoutException.h"
#include "platform/engine/WithTimeout.h"

namespace Velmo {

using attribution::Adjust;
using Test::VelmoLoggingCollector;
using Utilities::ThreadDispatcher;
using Utilities::VelmoLogger;
using Utilities::VelmoUtil;

AdjustAdapter::OfferIdHook AdjustAdapter::OfferIdFallback;
bool AdjustAdapter::_initialized = false;
bool AdjustAdapter::_isEndFirstSessionDelayCalled = false;
// Counts attribution requests over the whole run. The number sets the timeout of a request, goes
// into the event name and decides whether a null answer is retried.
int AdjustAdapter::_attributionCallCounter = 0;
engine::Subscription AdjustAdapter::s_consentSubscription;

namespace {
constexpr char kSdk[] = "adjust";
constexpr char kDmaPartner[] = "google_dma";
constexpr char kUnknownNetwork[] = "VelmoUnknownNetwork";
constexpr char kUnknownCampaign[] = "VelmoUnknownCampaign";
constexpr char kUnknownTrackerName[] = "VelmoUnknownTrackerName";
// Ten checks, 5000 ms apart, let the fallback end the session delay after about 50 seconds.
constexpr int kFallbackChecks = 10;
constexpr auto kFallbackCheckInterval = std::chrono::milliseconds(5000);
// Ten tries with 2000 ms after each empty one add up to 20 seconds of pauses, on top of the time
// the requests themselves take.
constexpr int kAdjustIdTries = 10;
constexpr auto kAdjustIdRetryWait = std::chrono::milliseconds(2000);
constexpr std::int64_t kAttributionRetryWaitMs = 2000;
// Multiplied by the attempt number: the first request may take 30 seconds, the second 60, the
// third 90.
constexpr std::int64_t kAttributionTimeoutStepMs = 30000;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }
std::string Text(const std::optional<std::string>& value) { return value.value_or(""); }
// Works only inside a catch block, since std::current_exception is null elsewhere.
std::string CurrentError() { return engine::ExceptionMessage(std::current_exception()); }

engine::Preferences& Prefs() { return engine::Prefs(); }

void RemoveAll(std::string& text, const std::string& part) {
  // The search goes on from the place of the last removal, so neighbouring matches are found too.
  // The part must not be empty, because an empty match removes nothing and the loop would not end.
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

attribution::AdjustEnvironment SdkEnvironment(Core::Config::AdjustEnvironment environment) {
  // Anything other than Sandbox runs as Production.
  return environment == Core::Config::AdjustEnvironment::Sandbox ? attribution::AdjustEnvironment::Sandbox
                                                                   : attribution::AdjustEnvironment::Production;
}

void SendSharing(bool eea, bool adPersonalization, bool adUserData) {
  // Do-not-sell is turned round here: the constructor takes whether sharing is enabled. The three
  // options below travel with it as the texts "1" and "0".
  attribution::AdjustThirdPartySharing sharing(!VelmoGdprManager::IsDoNotSell());
  sharing.AddGranularOption(kDmaPartner, "eea", eea ? "1" : "0");
  sharing.AddGranularOption(kDmaPartner, "ad_personalization", adPersonalization ? "1" : "0");
  sharing.AddGranularOption(kDmaPartner, "ad_user_data", adUserData ? "1" : "0");
  Adjust::TrackThirdPartySharing(sharing);
}

// The answer of one id request, handed to the main thread; the SDK's null stays null.
engine::Task<std::optional<std::string>> RequestId(void (*request)(Adjust::IdCallback)) {
  return VelmoUtil::ConvertToTaskOnMainThread<std::optional<std::string>>(
      [request](std::function<void(std::optional<std::string>)> done) { request(std::move(done)); });
}

// The request bounded; one that stays unanswered gives the empty text.
engine::Task<std::optional<std::string>> BoundedId(void (*request)(Adjust::IdCallback)) {
  try {
    // Callers can tell three results apart: an id, the SDK's own null, and the empty text for a
    // timeout. Other exceptions pass through to the caller.
    auto answer = co_await engine::WithTimeout(RequestId(request), std::chrono::milliseconds(AdjustAdapter::IdRequestTimeoutMs));
    co_return answer;
  } catch (const engine::TimeoutException&) {
    co_return std::string();
  }
}

// Starts an id fetch for its side effect (the cache); a failure is logged.
void FillCache(engine::Task<std::string> fetch, const char* what) {
  // The name is captured as a bare pointer and read only when the fetch ends, so callers must pass
  // text that lives that long, such as a string literal.
  engine::SpawnWith<std::string>(std::move(fetch), [what](std::exception_ptr error, std::optional<std::string>) {
    if (error) VelmoLogger::LogError(std::string(what) + " failed: " + engine::ExceptionMessage(error));
  });
}
}  // namespace

void AdjustAdapter::GiveUpInit(const std::string& qaText) {
  // Shared by both ways Init can fail. _initialized stays true, so a later Init returns at once
  // and the failure event is not raised a second time.
  VelmoLoggingCollector::LogSdkInitFailure(kSdk, qaText);
  OnInitializationFailed().RaiseEach(engine::LogSubscriberFailure("AdjustAdapter.OnInitializationFailed subscriber failed: "));
}

void AdjustAdapter::Init() {
  if (_initialized) return;
  // Set before any work, so a subscriber that calls Init again from one of the events below gets
  // an immediate return.
  _initialized = true;
  const auto& config = Core::Config::VelmoConfig::Instance();
  if (config.AdjustAppToken().empty()) {
    VelmoLogger::LogError("AdjustController --> Init() --> config or AdjustAppToken is null!");
    GiveUpInit("config or AdjustAppToken is null");
    return;
  }
  attribution::AdjustConfig sdkConfig;
  sdkConfig.appToken = config.AdjustAppToken();
  sdkConfig.environment = SdkEnvironment(config.AdjustEnvironment());
  sdkConfig.allowSuppressLogLevel = true;
  sdkConfig.logLevel = attribution::AdjustLogLevel::Info;
  sdkConfig.sendInBackground = true;
  sdkConfig.preinstallTracking = true;
  // The SDK holds the first session until Adjust::EndFirstSessionDelay is called, which leaves
  // time for the consent answer. The fallback started below makes sure that call comes.
  sdkConfig.firstSessionDelay = true;
  sdkConfig.attributionChanged = [](Attribution changed) { OnAttributionChangedDelegate(std::move(changed)); };
  try {
    Adjust::InitSdk(sdkConfig);
    engine::Spawn(FallbackEndFirstSessionDelay(), "AdjustAdapter.FallbackEndFirstSessionDelay");
    s_consentSubscription = VelmoConsentState::OnConsentKnown().Add(
        [](const VelmoConsentState::SnapshotPtr& snapshot) {
          // Before the delay has ended the answer is not sent from here, because
          // EndFirstSessionDelayAsync reads the current consent itself. Afterwards each answer
          // goes straight to the SDK and follows up the restricted values sent while consent was
          // unknown.
          if (_isEndFirstSessionDelayCalled) ApplyConsent(snapshot);
        },
        "AdjustAdapter.ApplyConsent");
  } catch (...) {
    GiveUpInit(CurrentError());
    return;
  }
  OnInitialized().RaiseEach(engine::LogSubscriberFailure("AdjustAdapter.OnInitialized subscriber failed: "));
}

engine::Task<void> AdjustAdapter::FallbackEndFirstSessionDelay() {
  for (int count = 0;;) {
    auto pause = engine::Delay(kFallbackCheckInterval);
    co_await pause;
    // The flag is checked after each pause and before counting. If the consent flow ends the delay
    // at 12 seconds, the checks at 5 and 10 seconds count up to 2 and the one at 15 seconds
    // leaves. If it never does, the tenth check ends the delay.
    if (_isEndFirstSessionDelayCalled) co_return;
    if (++count == kFallbackChecks) {
      EndFirstSessionDelay(true);
      co_return;
    }
  }
}

void AdjustAdapter::EndFirstSessionDelay(bool isCalledFromFallback) {
  engine::Spawn(EndFirstSessionDelayAsync(isCalledFromFallback), "AdjustAdapter.EndFirstSessionDelay");
}

engine::Task<void> AdjustAdapter::EndFirstSessionDelayAsync(bool isCalledFromFallback) {
  if (_isEndFirstSessionDelayCalled) co_return;
  // Set before the first suspension, so when the consent flow and the fallback both call, the
  // second one leaves at the check above and the session is released once.
  _isEndFirstSessionDelayCalled = true;
  LogFirebaseEvent(isCalledFromFallback ? EndFirstSessionDelayCalledFallback : EndFirstSessionDelayCalledCmp);
  // The sharing choice goes out before the session is released, so the SDK has it when the first
  // session starts. Both functions catch their own errors; an exception from them would otherwise
  // skip the release below.
  if (VelmoConsentState::IsKnown())
    ApplyConsent(VelmoConsentState::Current());
  else
    ApplyRestrictedDmaWhileUnknown(isCalledFromFallback);
  Adjust::EndFirstSessionDelay();
  auto pause = engine::Delay(std::chrono::milliseconds(1000));
  co_await pause;
  // The first attempt of the retry chain. OnAttributionInfoFetched carries the chain on, so this
  // coroutine does not wait for an answer.
  RequestAttribution(true);
  VelmoLogger::Log("[VelmoSdkCheck] AdjustService --> EndFirstSessionDelay() --> GetAttribution invoked");
  FillCache(GetCachedOrFetchAdjustIdAsync(), "GetCachedOrFetchAdjustIdAsync");
  FillCache(GetCachedOrFetchAdjustIdfvAsync(), "GetCachedOrFetchAdjustIdfvAsync");
  VelmoLogger::Log("[VelmoSdkCheck] AdjustService --> EndFirstSessionDelay() invoked");
}

void AdjustAdapter::ApplyConsent(const VelmoConsentState::SnapshotPtr& snapshot) {
  try {
    // Without a known region nothing is sent, as there would be no honest value for the eea
    // option. A snapshot saying that GDPR does not apply is a known region and is sent with eea
    // "0".
    if (!snapshot || !snapshot->GdprApplies()) {
      VelmoLogger::Log("[VelmoSdkCheck] Adjust third-party sharing: skipped reason=region_unknown");
      return;
    }
    const bool doNotSell = VelmoGdprManager::IsDoNotSell();
    const bool eea = *snapshot->GdprApplies();
    const bool adPersonalization = snapshot->AdPersonalizationAllowed();
    const bool adUserData = snapshot->AdUserDataAllowed();
    SendSharing(eea, adPersonalization, adUserData);
    VelmoLogger::Log(std::string("[VelmoSdkCheck] Adjust third-party sharing: enabled=") + TrueFalse(!doNotSell) +
                     " doNotSell=" + TrueFalse(doNotSell) + " eea=" + TrueFalse(eea) +
                     " adPersonalization=" + TrueFalse(adPersonalization) + " adUserData=" + TrueFalse(adUserData));
  } catch (...) {
    VelmoLogger::LogError("[VelmoSdkCheck] Adjust third-party sharing: failed error=" + CurrentError());
  }
}

void AdjustAdapter::ApplyRestrictedDmaWhileUnknown(bool fromFallback) {
  try {
    const bool doNotSell = VelmoGdprManager::IsDoNotSell();
    // While consent is unknown the player is treated as being in the EEA with both permissions
    // refused. The log text below spells these three values out, so it has to change together with
    // them.
    SendSharing(true, false, false);
    VelmoLogger::Log(std::string("[VelmoSdkCheck] Adjust third-party sharing: enabled=") + TrueFalse(!doNotSell) +
                     " reason=consent_unknown fallback=" + TrueFalse(fromFallback) + " doNotSell=" +
                     TrueFalse(doNotSell) + " eea=True adPersonalization=False adUserData=False");
  } catch (...) {
    VelmoLogger::LogError("[VelmoSdkCheck] Adjust third-party sharing: failed error=" + CurrentError());
  }
}

void AdjustAdapter::RequestAttribution(bool withTimeout) {
  // The number is taken before the request and captured by the callback, so an answer is judged by
  // its own attempt even if another request has begun since.
  const int n = ++_attributionCallCounter;
  // The answer may come on an SDK thread: it is handled on the main thread.
  auto answer = [n](Attribution record) {
    ThreadDispatcher::AddAction([n, record = std::move(record)] { OnAttributionInfoFetched(n, record); });
  };
  try {
    if (withTimeout)
      Adjust::GetAttributionWithTimeout(n * kAttributionTimeoutStepMs, answer);
    else
      Adjust::GetAttribution(answer);
  } catch (...) {
    const std::string text = "Attribution request attempt " + std::to_string(n) + " threw: " + CurrentError();
    VelmoLoggingCollector::LogSdkInitFailure(kSdk, text);
    VelmoLogger::LogError("[VelmoSdkCheck] AdjustService --> " + text);
    // A request that throws is handled like a null answer, so it uses up one attempt and the same
    // retry rules apply.
    OnAttributionInfoFetched(n, std::nullopt);
  }
}

engine::Task<void> AdjustAdapter::RequestAttributionAfter(std::int64_t delayMs, bool withTimeout) {
  auto pause = engine::Delay(std::chrono::milliseconds(delayMs));
  co_await pause;
  RequestAttribution(withTimeout);
}

void AdjustAdapter::OnAttributionInfoFetched(int n, const Attribution& record) {
  VelmoLogger::Log(std::string("[VelmoSdkCheck] AdjustService --> LogAttribution() trying to Log Attribution attribution is ") +
                   (record ? "not" : "") + " null");
  if (record) {
    const auto& a = *record;
    VelmoLogger::Log("[VelmoSdkCheck] AdjustService --> Attribution received | TrackerToken: " + Text(a.trackerToken) +
                     ", TrackerName: " + Text(a.trackerName) + ", Network: " + Text(a.network) +
                     ", Campaign: " + Text(a.campaign) + ", Adgroup: " + Text(a.adgroup) +
                     ", Creative: " + Text(a.creative) + ", ClickLabel: " + Text(a.clickLabel) +
                     ", CostType: " + Text(a.costType) + ", CostAmount: " + CostAmountText(a.costAmount) +
                     ", CostCurrency: " + Text(a.costCurrency) + ", FbInstallReferrer: " + Text(a.fbInstallReferrer) +
                     ", JsonResponse: " + Text(a.jsonResponse));
    LogFirebaseEvent(AttributionReceivedEvent + std::to_string(n));
    auto fail = [](const std::string& message) {
      VelmoLoggingCollector::LogSdkInitFailure(kSdk, message);
      VelmoLogger::LogError("[VelmoSdkCheck] AdjustController --> LogAttribution() --> " + message);
    };
    // Caching comes before the event, so subscribers that read NetworkInfo or OfferIdInfo find the
    // stored values. A caching error is reported and the event is raised all the same.
    try {
      CacheAttributionInfos(record);
    } catch (...) {
      fail(CurrentError());
    }
    AttributionInfoFetched().RaiseEach([&fail](const std::string&, const std::string& message) { fail(message); },
                                       record);
    return;
  }
  // A null answer has three outcomes. Below the limit, another bounded request follows after two
  // seconds. At the limit, one last request goes out without a timeout. Beyond it the chain ends.
  // With a limit of 3, attempts 1 to 3 would be bounded, attempt 4 would wait without a bound, and
  // a null from it would stop the chain.
  if (n < ATTRIBUTION_RETRY_LIMIT) {
    engine::Spawn(RequestAttributionAfter(kAttributionRetryWaitMs, true), "AdjustAdapter.RequestAttribution");
  } else if (n == ATTRIBUTION_RETRY_LIMIT) {
    const std::string text = "Attribution is null after " + std::to_string(n) +
                             " GetAttributionWithTimeout attempts, waiting without timeout";
    LogFirebaseEvent(AttributionTimeoutEvent);
    VelmoLoggingCollector::LogSdkInitFailure(kSdk, text);
    VelmoLogger::LogError("[VelmoSdkCheck] AdjustService --> " + text);
    engine::Spawn(RequestAttributionAfter(kAttributionRetryWaitMs, false), "AdjustAdapter.RequestAttribution");
  } else {
    const std::string text = "GetAttribution without timeout returned null or threw";
    LogFirebaseEvent(AttributionReceivedNullEvent);
    VelmoLoggingCollector::LogSdkInitFailure(kSdk, text);
    VelmoLogger::LogError("[VelmoSdkCheck] AdjustService --> " + text);
  }
}

void AdjustAdapter::OnAttributionChangedDelegate(Attribution attribution) {
  // SDK thread: the wait starts on the main thread.
  ThreadDispatcher::AddAction([attribution = std::move(attribution)]() mutable {
    // The record is moved from the SDK's callback through the dispatcher into the coroutine, which
    // owns it during the ten-second pause. The lambda is mutable because moving out of its capture
    // changes it.
    engine::Spawn(RaiseAttributionChangedLater(std::move(attribution)), "AdjustAdapter.OnAttributionChangedDelegate");
  });
}

engine::Task<void> AdjustAdapter::RaiseAttributionChangedLater(Attribution attribution) {
  auto pause = engine::Delay(std::chrono::milliseconds(10000));
  co_await pause;
  AdjustAttributionChangedDelegate().RaiseEach(
      engine::LogSubscriberFailure("AdjustAdapter.AdjustAttributionChangedDelegate subscriber failed: "), attribution);
}

void AdjustAdapter::CacheAttributionInfos(const Attribution& attribution) {
  if (!attribution) return;
  try {
    auto& prefs = Prefs();
    // The first attribution wins: once a network is stored, later records leave network, campaign
    // and tracker name alone. The one key stands for all three, so they come from the same record.
    if (!HasNetworkInfo()) {
      std::string network = Text(attribution->network);
      // Both removals shape the stored name: "Example Network Installs" becomes "Example Network "
      // and then "ExampleNetwork".
      RemoveAll(network, "Installs");
      RemoveAll(network, " ");
      prefs.SetString(AdjustPpKeyNetwork, network);
      prefs.SetString(AdjustPpKeyCampaign, Text(attribution->campaign));
      prefs.SetString(AdjustPpKeyTrackerName, Text(attribution->trackerName));
    }
    const auto& label = attribution->clickLabel;
    // The offer id has its own check, so a later record can still supply it after the network is
    // fixed. Only labels that start with "cfg-" count: "cfg-summer" is stored as "summer", and a
    // null or different label stores nothing.
    if (!HasOfferIdInfo() && label && label->starts_with("cfg-")) prefs.SetString(AdjustPpKeyOfferId, label->substr(4));
  } catch (...) {
    VelmoLogger::LogError("[VelmoSdkCheck] AdjustService --> GetNetworkInfos() exception : " + CurrentError());
  }
  // The values are read back from the preferences, so the log shows what is in force, which may
  // come from an earlier record.
  VelmoLogger::Log("[VelmoSdkCheck] AdjustService --> LogAttribution() attribution is set.NetworkInfo: " +
                   NetworkInfo() + ", CampaignInfo: " + CampaignInfo() + ", TrackerNameInfo: " + TrackerNameInfo() +
                   ", OfferIdInfo: " + OfferIdInfo());
}

void AdjustAdapter::LogFirebaseEvent(const std::string& name) {
  ThreadDispatcher::AddAction([name] {
    // Before Firebase is ready the event is put off to its OnInitialized event. The name is
    // captured by value at both levels because the caller's string is gone by then.
    if (VelmoFirebaseService::IsInitialized())
      VelmoFirebaseService::LogEvent(name);
    else
      (void)VelmoFirebaseService::OnInitialized().Add([name] { VelmoFirebaseService::LogEvent(name); },
                                                      "AdjustAdapter.LogFirebaseEvent").Release();
  });
}

engine::Task<std::string> AdjustAdapter::GetCachedOrFetchAdjustIdAsync() {
  std::string id = AdjustAdId();
  if (!id.empty()) co_return id;
  for (int tries = 0; id.empty() && tries < kAdjustIdTries;) {
    // A timeout and a null from the SDK both arrive as empty text and use up one try. Another
    // exception leaves the loop and, for the fetch started after the session delay, ends in the
    // log of FillCache.
    id = co_await GetAdjustIdAsync();
    if (id.empty()) {
      auto pause = engine::Delay(kAdjustIdRetryWait);
      co_await pause;
      ++tries;
    }
  }
  if (id.empty()) {
    VelmoLogger::LogError("AdjustAdId could not be retrieved after retries.");
    co_return std::string();
  }
  // Only an id that was found is stored. After a failed round the cache stays empty, so the next
  // call tries again.
  SetAdjustAdId(id);
  co_return id;
}

engine::Task<std::string> AdjustAdapter::GetCachedOrFetchAdjustIdfvAsync() { co_return std::string(); }

engine::Task<std::optional<std::string>> AdjustAdapter::GetVendorIdAsync() {
  // What is returned is the Google advertising id, and the SDK is not asked for it without
  // consent. nullopt means refused here or null from the SDK, while the empty text means the
  // request timed out.
  if (!AreDeviceIdentifiersAllowed()) {
    VelmoLogger::Log("[VelmoSdkCheck] Adjust advertising id: shared=False reason=no_consent_or_att");
    co_return std::nullopt;
  }
  auto id = co_await GetGoogleAdIdAsync();
  co_return id;
}

engine::Task<std::string> AdjustAdapter::GetAdjustIdAsync() {
  auto id = co_await BoundedId(&Adjust::GetAdid);
  // Null and timeout become the same empty text, which the retry loop takes as "not yet".
  co_return id.value_or("");
}

engine::Task<std::optional<std::string>> AdjustAdapter::GetGoogleAdIdAsync() { return BoundedId(&Adjust::GetGoogleAdId); }

bool AdjustAdapter::AreDeviceIdentifiersAllowed() {
  // Unknown consent counts as a no. IsKnown has to be asked first, since the snapshot is
  // dereferenced right after it.
  return VelmoConsentState::IsKnown() && VelmoConsentState::Current()->AnalyticsAllowed();
}

void AdjustAdapter::SetTestAttribution() {
  auto& prefs = Prefs();
  // Storing a network also makes HasNetworkInfo true, so a real attribution that arrives later
  // does not replace these test values.
  prefs.SetString(AdjustPpKeyNetwork, "Velmo_Test_Network");
  prefs.SetString(AdjustPpKeyCampaign, "Velmo_Test_Campaign");
  prefs.SetString(AdjustPpKeyTrackerName, "Velmo_Test_TrackerName");
  prefs.Save();
}

std::string AdjustAdapter::AdjustAdId() { return Prefs().GetString(AdjustAdIdPpKey, ""); }
void AdjustAdapter::SetAdjustAdId(const std::string& value) { Prefs().SetString(AdjustAdIdPpKey, value); }
std::string AdjustAdapter::AdjustIdfv() { return Prefs().GetString(AdjustIdfvPpKey, ""); }
// The placeholder is returned but not stored. HasNetworkInfo looks for the key, so reading a
// default does not block the first real record.
std::string AdjustAdapter::NetworkInfo() { return Prefs().GetString(AdjustPpKeyNetwork, kUnknownNetwork); }
std::string AdjustAdapter::CampaignInfo() { return Prefs().GetString(AdjustPpKeyCampaign, kUnknownCampaign); }
std::string AdjustAdapter::TrackerNameInfo() { return Prefs().GetString(AdjustPpKeyTrackerName, kUnknownTrackerName); }
bool AdjustAdapter::HasNetworkInfo() { return Prefs().HasKey(AdjustPpKeyNetwork); }
bool AdjustAdapter::HasOfferIdInfo() { return Prefs().HasKey(AdjustPpKeyOfferId); }

std::string AdjustAdapter::OfferIdInfo() {
  std::string stored = Prefs().GetString(AdjustPpKeyOfferId, "");
  // An empty stored id counts as none, which also covers the bare label "cfg-". The fallback's
  // answer is not stored, so the hook is asked again on each such read.
  return stored.empty() ? GetFallbackOfferId() : stored;
}

std::string AdjustAdapter::GetFallbackOfferId() {
  if (!OfferIdFallback) return {};
  try {
    // The hook is supplied from outside, so an exception from it is logged and turned into the
    // empty text; readers of OfferIdInfo do not have to catch anything.
    return OfferIdFallback().value_or("");
  } catch (...) {
    VelmoLogger::LogError("[VelmoSdkCheck] AdjustService --> OfferIdFallback exception : " + CurrentError());
    return {};
  }
}

std::string AdjustAdapter::CostAmountText(const std::optional<double>& amount) {
  if (!amount) return {};
  char buffer[64];
  // std::to_chars ignores the locale and writes the shortest text that reads back as the same
  // number, so 2.5 gives "2.5" with a point everywhere. It adds no terminating zero, hence the
  // string is built from both ends.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, *amount);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

void AdjustAdapter::ResetForTesting() {
  // Resets the state held in memory only. The preferences keep the cached id, network and offer
  // id, so a test that needs a first start has to clear those itself.
  s_consentSubscription.Reset();
  OfferIdFallback = {};
  _initialized = false;
  _isEndFirstSessionDelayCalled = false;
  _attributionCallCounter = 0;
  OnInitialized().Clear();
  OnInitializationFailed().Clear();
  AdjustAttributionChangedDelegate().Clear();
  AttributionInfoFetched().Clear();
}

}  // namespace Velmo
