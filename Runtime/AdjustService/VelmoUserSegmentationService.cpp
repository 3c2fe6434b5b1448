/*
 * Reports the install's attribution to Firebase, then checks that remote config reflects it. Init
 * subscribes to two adapter events. A fetched attribution that is not yet logged waits for
 * Firebase, sets the network and campaign user properties, sends two events and stores a logged
 * flag; a changed attribution goes out as a separate event. After the send the service waits for
 * remote config and, if the user property does not show as set there, refetches with growing
 * pauses. Init has to run before the adapter raises its events, or they find no handler here.
 */
#include "Runtime/AdjustService/VelmoUserSegmentationService.h"

#include <algorithm>

#include "Runtime/AdjustService/VelmoAdjustService.h"
#include "Runtime/Test/VelmoLoggingCollector.h"
#include "Runtime/Utilities/VelmoLogger.h"
#include "platform/engine/Engine.h"

namespace Velmo {

using Test::VelmoLoggingCollector;
using Utilities::VelmoLogger;

std::shared_ptr<VelmoUserSegmentationConfig> VelmoUserSegmentationService::_config;
// Decided in Init and not cleared when the attribution is logged, so a change that arrives later
// in the same process still counts as first session.
bool VelmoUserSegmentationService::_isFirstSession = false;
engine::Subscription VelmoUserSegmentationService::s_changedSubscription;
engine::Subscription VelmoUserSegmentationService::s_fetchedSubscription;

namespace {
constexpr char kSdk[] = "adjust";
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
// A missing text and an empty one look the same in the events.
std::string Text(const std::optional<std::string>& value) { return value.value_or(""); }
// Reads the exception being handled, so it has to be called inside a catch block.
std::string CurrentError() { return engine::ExceptionMessage(std::current_exception()); }
// Lets an applier that blanks a name fall back to the default instead of sending an empty key or
// event name.
std::string OrDefault(const std::string& value, const char* fallback) {
  return value.empty() ? std::string(fallback) : value;
}
}  // namespace

void VelmoUserSegmentationService::Init(std::shared_ptr<VelmoUserSegmentationConfig> config) {
  // Set before the flag is read, because IsAttributionLoggedToFirebase looks up the configured key
  // through it. The other way round, an install whose flag exists under that key alone would be
  // taken for a first session.
  _config = std::move(config);
  if (!IsAttributionLoggedToFirebase()) _isFirstSession = true;
  s_changedSubscription = VelmoAdjustService::AdjustAttributionChangedDelegate().Add(
      [](const AdjustAdapter::Attribution& attribution) { OnAttributionChanged(attribution); },
      "VelmoUserSegmentationService.OnAttributionChanged");
  s_fetchedSubscription = VelmoAdjustService::OnAttributionInfoFetched().Add(
      [](const AdjustAdapter::Attribution& attribution) { OnAttributionReceived(attribution); },
      "VelmoUserSegmentationService.OnAttributionReceived");
}

bool VelmoUserSegmentationService::IsAttributionLoggedToFirebase() {
  auto& prefs = engine::Prefs();
  if (prefs.HasKey(AdjustPpKeyAttributionLogged)) return prefs.GetInt(AdjustPpKeyAttributionLogged) == 1;
  // Carries a flag stored under the configured key over to the built-in key. For example, with 1
  // under the configured key and nothing under the built-in one, this call writes 1 there and
  // returns true, and the next call is answered by the check above. A 0 is copied too, after which
  // the configured key is no longer read.
  if (_config && prefs.HasKey(_config->AdjustAttributionLoggedPPKey)) {
    const bool logged = prefs.GetInt(_config->AdjustAttributionLoggedPPKey) == 1;
    SetAttributionLogged(logged);
    return logged;
  }
  return false;
}

void VelmoUserSegmentationService::SetAttributionLogged(bool value) {
  auto& prefs = engine::Prefs();
  prefs.SetInt(AdjustPpKeyAttributionLogged, value ? 1 : 0);
  // Flushed at once, so that a process killed soon after the send does not report the same install
  // again at its next start.
  prefs.Save();
}

void VelmoUserSegmentationService::OnAttributionReceived(const AdjustAdapter::Attribution& attribution) {
  if (IsAttributionLoggedToFirebase()) {
    VelmoLogger::Log("[VelmoSdkCheck] AdjustService --> Init() -->  LogAttribution no need");
    VelmoLoggingCollector::LogSdkInitSuccess(kSdk);
    return;
  }
  VelmoLoggingCollector::LogSdkInitSuccess(kSdk);
  // The attribution is captured by value: Firebase may become ready long after this event has
  // returned, when the referenced argument may be gone.
  WaitFirebaseThen([attribution] { SendFirebaseEventAndUserProperty(attribution); });
}

void VelmoUserSegmentationService::WaitThen(const std::function<bool()>& isReady,
                                            const std::function<void(std::function<void()>)>& subscribe,
                                            std::function<void()> callback, const char* warning) {
  // An empty std::function throws when called, so both hooks are required, even if the service is
  // already ready and subscribe would not be used. The callback is then dropped with a warning.
  if (!isReady || !subscribe) {
    VelmoLogger::LogWarning(warning);
    return;
  }
  // When ready, the callback runs inside this call, before WaitThen returns; otherwise it is
  // handed to the subscription.
  if (isReady())
    callback();
  else
    subscribe(std::move(callback));
}

void VelmoUserSegmentationService::WaitFirebaseThen(std::function<void()> callback) {
  // Checked here because the hooks passed to WaitThen are read through the settings pointer.
  if (!_config) {
    VelmoLogger::LogWarning("AdjustController: Firebase delegates not set. Skipping Firebase-dependent init.");
    return;
  }
  WaitThen(_config->IsFirebaseInitialized, _config->SubscribeFirebaseInitialized, std::move(callback),
           "AdjustController: Firebase delegates not set. Skipping Firebase-dependent init.");
}

void VelmoUserSegmentationService::WaitFirebaseRemoteConfigThen(std::function<void()> callback) {
  static constexpr char warning[] =
      "AdjustController: Firebase RemoteConfig delegates not set. Skipping Firebase-dependent init.";
  if (!_config) {
    VelmoLogger::LogWarning(warning);
    return;
  }
  WaitThen(_config->IsFirebaseRemoteConfigInitialized, _config->SubscribeFirebaseRemoteConfigInitialized,
           std::move(callback), warning);
}

void VelmoUserSegmentationService::SendFirebaseEventAndUserProperty(const AdjustAdapter::Attribution& attribution) {
  // An unset hook throws here like a failing one and is caught below, which leaves the logged flag
  // unset, so a later attribution can start the whole send again, including steps that had
  // succeeded.
  try {
    const auto& config = *_config;
    const std::string networkKey = OrDefault(config.UserNetworkPropertyKey, "user_network");
    const std::string campaignKey = OrDefault(config.UserCampaignPropertyKey, "user_campaign");
    // Read from the stored texts, not from the argument; the adapter stores them before it raises
    // the fetched event.
    const std::string network = TruncateForFirebase(VelmoAdjustService::NetworkInfo(), MaxFirebaseUserPropertyValueLength);
    const std::string campaign = TruncateForFirebase(VelmoAdjustService::CampaignInfo(), MaxFirebaseUserPropertyValueLength);
    config.FirebaseSetUserProperty(networkKey, network);
    config.FirebaseSetUserProperty(campaignKey, campaign);
    VelmoLogger::Log("[VelmoSdkCheck] Set User Property - Network : [" + networkKey + ": " + network + "]");
    VelmoLogger::Log("[VelmoSdkCheck] Set User Property - Campaign : [" + campaignKey + ": " + campaign + "]");
    // The network becomes part of the event name: with the default prefix and a stored network
    // "Organic" the name is "c_adj_Organic". The cut applies to prefix and network together.
    const std::string customEvent = TruncateForFirebase(
        OrDefault(config.AttributionCustomEventNamePrefix, "c_adj_") + VelmoAdjustService::NetworkInfo(),
        MaxFirebaseEventNameLength);
    const std::string parametricEvent = OrDefault(config.AttributionParametricEventName, "c_adjust_attribution");
    config.FirebaseLogEvent(customEvent);
    // The three empty old texts keep the oldNetworkInfo, oldCampaignInfo and oldTrackerNameInfo
    // parameters out of this event.
    config.FirebaseLogEventWithParameters(parametricEvent, GetAttributionParameters(attribution, "", "", ""));
    VelmoLogger::Log("[VelmoSdkCheck] Sending to Firebase Custom Event Adjust Network: " + customEvent);
    VelmoLogger::Log("[VelmoSdkCheck] Sending to Firebase Parametric Event Adjust Attribution: " + parametricEvent);
    // Comes after both events, so the flag is stored once none of the hooks has thrown.
    SetAttributionLogged(true);
    VelmoLogger::Log("AdjustController --> LogAction() --> " + VelmoAdjustService::NetworkInfo());
  } catch (...) {
    VelmoLogger::LogError("[VelmoSdkCheck] AdjustController --> LogAction() --> " + CurrentError());
  }
  // Outside the try block, so the remote config check also follows a failed send.
  CheckUserPropertyIsSet();
}

std::vector<firebase::Parameter> VelmoUserSegmentationService::GetAttributionParameters(
    const AdjustAdapter::Attribution& attribution, const std::string& oldNetwork, const std::string& oldCampaign,
    const std::string& oldTrackerName) {
  // A null attribution becomes an empty record: the parameters below are still added, with empty
  // texts.
  const attribution::AdjustAttribution record = attribution.value_or(attribution::AdjustAttribution{});
  std::vector<firebase::Parameter> parameters;
  auto add = [&parameters](const std::string& name, const std::string& value) {
    parameters.push_back(CreateAttributionParameter(name, value));
  };
  add("trackerToken", Text(record.trackerToken));
  add("trackerName", Text(record.trackerName));
  add("network", Text(record.network));
  add("campaign", Text(record.campaign));
  add("adgroup", Text(record.adgroup));
  add("creative", Text(record.creative));
  add("clickLabel", Text(record.clickLabel));
  add("costType", Text(record.costType));
  add("costAmount", AdjustAdapter::CostAmountText(record.costAmount));
  add("costCurrency", Text(record.costCurrency));
  add("fbInstallReferrer", Text(record.fbInstallReferrer));
  // The attribution id is a device identifier, so the parameter is left out entirely when consent
  // does not allow sharing it.
  const bool withAdid = AdjustAdapter::AreDeviceIdentifiersAllowed();
  if (withAdid) add("adid", VelmoAdjustService::AdjustAdId());
  // The old texts passed in act as switches; the values come from storage, which holds the first
  // attribution and is also where OnAttributionChanged takes its arguments from.
  if (!oldNetwork.empty()) add("oldNetworkInfo", VelmoAdjustService::NetworkInfo());
  if (!oldCampaign.empty()) add("oldCampaignInfo", VelmoAdjustService::CampaignInfo());
  if (!oldTrackerName.empty()) add("oldTrackerNameInfo", VelmoAdjustService::TrackerNameInfo());
  std::string line = "[VelmoSdkCheck] Firebase attribution event: adid=";
  line += withAdid ? "included" : "excluded";
  VelmoLogger::Log(line);
  return parameters;
}

firebase::Parameter VelmoUserSegmentationService::CreateAttributionParameter(const std::string& name,
                                                                             const std::string& value) {
  return firebase::Parameter(name, TruncateForFirebase(value, MaxFirebaseEventParameterValueLength));
}

// Cuts by characters, not bytes, so a multi-byte character is not split. With "aéb" and a maximum
// of 2, "a" and the first byte of "é" raise the count to 2, the second byte is skipped, and "b" at
// byte 3 finds the count at the maximum, giving "aé". A text of exactly the maximum length comes
// back whole.
std::string VelmoUserSegmentationService::TruncateForFirebase(const std::string& text, std::size_t maximum) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // A character starts at every byte that is not a UTF-8 continuation byte.
    if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
    if (characters++ == maximum) return text.substr(0, at);
  }
  return text;
}

// Does not consult the logged flag, so changes are also reported in later sessions, under the
// "after" name.
void VelmoUserSegmentationService::OnAttributionChanged(const AdjustAdapter::Attribution& attribution) {
  if (!attribution || !_config || !_config->FirebaseLogEventWithParameters) return;
  const char* name = _isFirstSession ? "c_adj_attr_changed_first" : "c_adj_attr_changed_after";
  _config->FirebaseLogEventWithParameters(
      name, GetAttributionParameters(attribution, VelmoAdjustService::NetworkInfo(), VelmoAdjustService::CampaignInfo(),
                                     VelmoAdjustService::TrackerNameInfo()));
}

void VelmoUserSegmentationService::CheckUserPropertyIsSet() { WaitFirebaseRemoteConfigThen(&OnFirebaseRemoteConfigReady); }

void VelmoUserSegmentationService::OnFirebaseRemoteConfigReady() {
  if (!_config || !_config->IsUserPropertySet) {
    VelmoLogger::LogWarning("AdjustController: Firebase RemoteConfig delegates not set. Skipping Firebase-dependent init.");
    return;
  }
  // By default this is a remote config value, so a new fetch is what can turn it true.
  if (!_config->IsUserPropertySet()) {
    engine::Spawn(TryFetchWithRetryAsync(MaxRemoteConfigFetches), "VelmoUserSegmentationService.TryFetchWithRetryAsync");
    return;
  }
  VelmoLogger::Log("[VelmoSdkCheck] User Prop is Set: True Refetch not needed.");
  VelmoLogger::Log("User property is set");
}

// Waits 5 s, then fetches up to maxRetry times with pauses of 10, 30, 90 and then 120 s, since 90
// times 3 is 270 and is capped. It ends early once the property shows as set.
engine::Task<void> VelmoUserSegmentationService::TryFetchWithRetryAsync(int maxRetry) {
  std::int64_t delayMs = 10000;
  int attempt = 0;
  auto first = engine::Delay(std::chrono::milliseconds(5000));
  co_await first;
  while (attempt < maxRetry) {
    try {
      // Counted before anything can throw, so failed tries use up the limit too.
      ++attempt;
      VelmoLogger::Log("[VelmoSdkCheck] Refetching RC Values Attempt:" + std::to_string(attempt));
      // The local copy keeps the settings alive across the await, even if the static pointer is
      // reset meanwhile.
      auto config = _config;
      if (!config || !config->FetchRemoteConfigAsync || !config->IsUserPropertySet)
        throw std::runtime_error("remote configuration hooks not set");
      // The fetch's own result is ignored; the property read afterwards decides.
      auto fetch = config->FetchRemoteConfigAsync();
      (void)co_await fetch;
      const bool set = config->IsUserPropertySet();
      VelmoLogger::Log(std::string("[VelmoSdkCheck] Checking User Property set:") + TrueFalse(set));
      if (set) {
        VelmoLogger::Log("[VelmoSdkCheck] User Prop is Set: True  Refetch succeeded.");
        co_return;
      }
    } catch (...) {
      VelmoLogger::LogWarning("\u26A0\uFE0F Fetch attempt #" + std::to_string(attempt) + " failed: " + CurrentError());
    }
    // Stands after the handler because C++ does not allow co_await inside a catch block; both
    // outcomes that continue share it.
    auto pause = engine::Delay(std::chrono::milliseconds(delayMs));
    co_await pause;
    delayMs = std::min<std::int64_t>(delayMs * 3, 120000);
  }
}

// Clears the process state but leaves the logged flag in preferences, so a following Init still
// sees it.
void VelmoUserSegmentationService::ResetForTesting() {
  s_changedSubscription.Reset();
  s_fetchedSubscription.Reset();
  _config.reset();
  _isFirstSession = false;
}

}  // namespace Velmo
