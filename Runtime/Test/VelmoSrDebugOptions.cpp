/*
 * Supplies the buttons of a debug console and the work behind them: reporting device,
 * remote-config, settings and privacy state, showing ads and mediation debuggers, deleting user
 * data and restarting. CreateOptions binds each button to a member function, and outcomes go to
 * the log, not back to the console. Most synchronous actions run through Guarded, which turns an
 * exception into a failure line. The two coroutine actions are spawned by small wrappers and carry
 * their own try block, because their work continues after the button has returned.
 */
#include "Runtime/Test/VelmoSrDebugOptions.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Runtime/AdService/Core/AbstractAdMediation.h"
#include "Runtime/AdService/Core/VelmoAdSettings.h"
#include "Runtime/AdjustService/AdjustAdapter.h"
#include "Runtime/Core/VelmoConfig.h"
#include "Runtime/Privacy/AppRestarter.h"
#include "Runtime/Privacy/VelmoPrivacy.h"
#include "Runtime/Test/QaText.h"
#include "Runtime/Utilities/ErrorText.h"
#include "Runtime/Utilities/VelmoLogger.h"
#include "Runtime/VelmoAdService.h"
#include "Runtime/VelmoApi.h"
#include "api/facade/ApiUtil.h"
#include "platform/admediation/MaxSdk.h"
#include "platform/adnetwork/MobileAds.h"
#include "platform/analytics/FirebaseRemoteConfig.h"
#include "platform/attribution/Adjust.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/FrameAwaiter.h"

namespace Velmo::Test {
namespace {

using debugconsole::OptionDefinition;
using engine::EngineLog;
using Utilities::PropertyValue;
using Utilities::VelmoLogger;

// "[SRDebug] {action} failed: {type}: {message}" for the failure being handled.
void LogFailure(const char* action) {
  // Call this only from inside a catch block: outside one, std::current_exception() is null and
  // there is no failure to describe.
  EngineLog::Error(std::string("[SRDebug] ") + action + " failed: " + Utilities::ErrorText::Full(std::current_exception()));
}

// Runs one action's own work; its failure becomes the action's failure line.
template <class Work>
void Guarded(const char* action, Work&& work) {
  // The work runs to its end before Guarded returns, so the try block covers the calls made here
  // but not a callback that runs later.
  try {
    work();
  } catch (...) {
    LogFailure(action);
  }
}

// The switch has no default label, so compilers that check enum switches can warn about a new
// enumerator. The final return covers a value that matches no case.
const char* SourceName(firebase::ValueSource source) {
  switch (source) {
    case firebase::ValueSource::StaticValue: return "StaticValue";
    case firebase::ValueSource::DefaultValue: return "DefaultValue";
    case firebase::ValueSource::RemoteValue: return "RemoteValue";
  }
  return "Unknown";
}

// Only empty text is replaced; text made of spaces passes through unchanged. Taking the string by
// value lets a temporary be moved on to the result.
std::string OrNotAvailable(std::string text) { return text.empty() ? "N/A" : std::move(text); }

// "{action} requested. Visible: " with the visibility right after the call.
void BannerAction(const char* action, void (*call)()) {
  Guarded(action, [action, call] {
    call();
    // Visibility is read once, straight after the call, so a change that takes effect later does
    // not show in this line.
    EngineLog::Info(std::string("[SRDebug] ") + action + " requested. Visible: " +
                    QaText::TrueFalse(VelmoAdService::IsBannerViewVisible()));
  });
}

// The show is asked whether or not an ad is ready; the completion line comes with the answer.
void ShowFullScreen(const char* action, bool (*isReady)(), void (*show)(VelmoAdService::ShowCallback),
                    const char* completed) {
  Guarded(action, [=] {
    // Readiness is read and logged before the show is asked for, so the line tells what state the
    // request met and precedes the completion line even if the answer comes at once.
    EngineLog::Info(std::string("[SRDebug] ") + action + " requested. Ready: " + QaText::TrueFalse(isReady()));
    // The callback may outlive this function, so it copies the pointer. That pointer must refer to
    // text with static lifetime, as the string literals of both callers do.
    show([completed](bool result) { EngineLog::Info(completed + std::string(QaText::TrueFalse(result))); });
  });
}

}  // namespace

VelmoSrDebugOptions& VelmoSrDebugOptions::Instance() {
  // Built on the first call and kept until the program ends, which matters because the options
  // from CreateOptions hold a plain pointer to it.
  static VelmoSrDebugOptions instance;
  return instance;
}

std::vector<OptionDefinition> VelmoSrDebugOptions::CreateOptions() {
  // A button's member must take no arguments and return void. A coroutine therefore needs a
  // wrapper that spawns it, as LogDeviceInfo and DeleteMyData do.
  auto action = [this](std::string_view category, const char* name, void (VelmoSrDebugOptions::*member)()) {
    return OptionDefinition::Action(std::string(category), name, [this, member] { (this->*member)(); });
  };
  using S = VelmoSrDebugOptions;
  return {
      action(DeviceCategory, "Log Device Info", &S::LogDeviceInfo),
      action(DeviceCategory, "Set Test Attribution", &S::SetTestAttribution),
      action(FirebaseCategory, "Log Remote Config Values", &S::LogRemoteConfigValues),
      action(ConfigCategory, "Log Velmo Settings", &S::LogVelmoSettings),
      action(AdsCategory, "Show MAX Mediation Debugger", &S::ShowMaxMediationDebugger),
      action(AdsCategory, "Show AdMob Mediation Debugger", &S::ShowAdMobMediationDebugger),
      action(AdsCategory, "Show Banner", &S::ShowBanner),
      action(AdsCategory, "Hide Banner", &S::HideBanner),
      action(AdsCategory, "Show Interstitial", &S::ShowInterstitial),
      action(AdsCategory, "Show Rewarded", &S::ShowRewarded),
      action(PrivacyCategory, "Log Privacy State", &S::LogPrivacyState),
      action(PrivacyCategory, "Delete My Data", &S::DeleteMyData),
      action(PrivacyCategory, "Restart App", &S::RestartApp),
  };
}

// ---- Device ---------------------------------------------------------------------------------

void VelmoSrDebugOptions::LogDeviceInfo() { engine::Spawn(LogDeviceInfoAsync(), "VelmoSrDebugOptions.LogDeviceInfo"); }

engine::Task<void> VelmoSrDebugOptions::LogDeviceInfoAsync() {
  // Guarded cannot do this job: its callable cannot be awaited, and a failure after a suspension
  // would arise when Guarded had already returned.
  try {
    // In the background: the button returns first.
    co_await engine::NextFrame();
    auto fetcher = VelmoApi::AttributionFetcher();
    auto session = Api::ApiUtil::Authentication();
    // Without a session this stays empty, and the three user lines still appear but carry no
    // value, so the report keeps its shape.
    std::optional<BAuthServer::Model::User> user;
    if (session) user = session->User();
    std::string text = "[SRDebug] Device Info\n";
    text += "Authenticated: " + std::string(session ? QaText::TrueFalse(session->Authenticated()) : "") + "\n";
    text += "UserId: " + (user ? user->Id.ToString() : std::string()) + "\n";
    text += "DeviceId: " + (user ? user->DeviceId.value_or("") : std::string()) + "\n";
    text += "VendorAdId: " + (user ? user->VendorAdId.value_or("") : std::string()) + "\n";
    // These defaults survive only when there is no fetcher; otherwise each is replaced by whatever
    // its call returns.
    std::string adjustId = "N/A", vendorId = "N/A", idfv = "N/A";
    if (fetcher) {
      // The three calls run one after another and nothing is logged until all have answered. If
      // one throws, the text gathered so far is dropped and only the failure line appears.
      adjustId = co_await fetcher->GetAdjustIdAsync();
      vendorId = (co_await fetcher->GetVendorIdAsync()).value_or("");
      idfv = co_await fetcher->GetAdjustIdfvAsync();
    }
    text += "AdjustId: " + adjustId + "\n";
    text += "VendorId: " + vendorId + "\n";
    text += "IDFV: " + idfv + "\n";
    text += "Network: " + OrNotAvailable(fetcher ? fetcher->GetNetworkInfo() : "") + "\n";
    text += "Campaign: " + OrNotAvailable(fetcher ? fetcher->GetCampaignInfo() : "") + "\n";
    text += "Channel: " + OrNotAvailable(fetcher ? fetcher->GetChannelInfo() : "") + "\n";
    const auto& facts = engine::Application::Facts();
    text += "Platform: " + facts.platform + "\n";
    text += "AppVersion: " + facts.version + "\n";
    VelmoLogger::Log(text);
  } catch (...) {
    LogFailure("LogDeviceInfo");
  }
}

void VelmoSrDebugOptions::SetTestAttribution() {
  Guarded("SetTestAttribution", [] {
    AdjustAdapter::SetTestAttribution();
    // The values are read back from the adapter after the change, so the line shows what it now
    // reports.
    EngineLog::Info("[SRDebug] Test attribution set. Network: " + AdjustAdapter::NetworkInfo() +
                    ", Campaign: " + AdjustAdapter::CampaignInfo() + ", Channel: " + AdjustAdapter::TrackerNameInfo());
  });
}

// ---- Remote configuration and settings ------------------------------------------------------

void VelmoSrDebugOptions::LogRemoteConfigValues() {
  Guarded("LogRemoteConfigValues", [] {
    // The values are formatted into a separate list because the heading needs the count and the
    // sort needs a container it can reorder.
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [key, value] : firebase::FirebaseRemoteConfig::DefaultInstance().AllValues())
      pairs.emplace_back(key, FormatRemoteConfigValue(value));
    VelmoLogger::Log("[SRDebug] Remote Config Active Values (" + std::to_string(pairs.size()) + ")");
    // The heading is already out here, so an empty configuration logs "(0)" followed by this line.
    if (pairs.empty()) {
      VelmoLogger::Log("[SRDebug] Remote Config has no active values.");
      return;
    }
    // By character code: every capital letter before every small one.
    std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // For example, the keys "b", "a" and "B" come out as "B", "a", "b", each as its own log entry.
    for (const auto& [key, value] : pairs) VelmoLogger::Log("[SRDebug] RC " + key + ": " + value);
  });
}

void VelmoSrDebugOptions::LogVelmoSettings() {
  Guarded("LogVelmoSettings", [] {
    std::string text = "[SRDebug] Velmo Settings\n";
    const auto config = Core::Config::VelmoConfig::Instance().ReadableProperties();
    AppendObjectProperties(text, "VelmoConfig", &config);
    const auto settings = AdService::Core::AbstractAdMediation::VelmoAdSettings();
    // Without settings this vector is only a filler: the next call passes null and prints "null",
    // whereas an empty vector would print the title alone.
    const auto adSettings = settings ? settings->ReadableProperties() : std::vector<Utilities::ReadableProperty>{};
    AppendObjectProperties(text, "VelmoAdSettings", settings ? &adSettings : nullptr);
    VelmoLogger::Log(text);
  });
}

void VelmoSrDebugOptions::AppendObjectProperties(std::string& builder, const std::string& title,
                                                 const std::vector<Utilities::ReadableProperty>* instance) {
  builder += title + ":\n";
  if (!instance) {
    builder += "  null\n";
    return;
  }
  for (const auto& property : *instance) {
    std::string value;
    // Each property is read under its own try block, so one that throws loses only its own value.
    // A failure with the text "bad" prints as "<error: bad>", and the loop goes on.
    try {
      value = FormatValue(property.Read());
    } catch (const std::exception& error) {
      value = std::string("<error: ") + error.what() + ">";
    } catch (...) {
      value = "<error: unknown exception>";
    }
    builder += "  " + property.Name + ": " + value + "\n";
  }
}

std::string VelmoSrDebugOptions::FormatValue(const PropertyValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* items = std::get_if<std::vector<std::optional<std::string>>>(&value)) {
    // The separator goes before every item but the first: "a" and "b" give "[a, b]", and no items
    // give "[]". A missing item keeps its place in the list.
    std::string joined = "[";
    for (size_t i = 0; i < items->size(); ++i) {
      if (i > 0) joined += ", ";
      joined += (*items)[i].value_or("");
    }
    return joined + "]";
  }
  // Reached when the value holds neither text nor a list.
  return "null";
}

std::string VelmoSrDebugOptions::FormatRemoteConfigValue(const firebase::ConfigValue& value) {
  // A value "5" that came from a fetch reads "5 (Source: RemoteValue)", which tells it apart from
  // the same value taken from the defaults.
  return value.StringValue() + " (Source: " + SourceName(value.Source()) + ")";
}

// ---- Ads ------------------------------------------------------------------------------------

void VelmoSrDebugOptions::ShowMaxMediationDebugger() {
  Guarded("ShowMaxMediationDebugger", [] {
    admediation::MaxSdk::ShowMediationDebugger();
    EngineLog::Info("[SRDebug] MAX mediation debugger requested.");
  });
}

void VelmoSrDebugOptions::ShowAdMobMediationDebugger() {
  Guarded("ShowAdMobMediationDebugger", [] {
    // Older versions of the SDK have no ad inspector.
    auto inspector = adnetwork::MobileAds::FindAdInspector();
    if (!inspector) {
      EngineLog::Warning("[SRDebug] AdMob Ad Inspector is not available in this Google Mobile Ads SDK version.");
      return;
    }
    // The argument is left at its default, so the line below records that the inspector was asked
    // for, not how it ended.
    inspector({});
    EngineLog::Info("[SRDebug] AdMob Ad Inspector requested.");
  });
}

void VelmoSrDebugOptions::ShowBanner() { BannerAction("ShowBanner", &VelmoAdService::ShowBanner); }
void VelmoSrDebugOptions::HideBanner() { BannerAction("HideBanner", &VelmoAdService::HideBanner); }

void VelmoSrDebugOptions::ShowInterstitial() {
  ShowFullScreen("ShowInterstitial", &VelmoAdService::IsInterstitialAdReady, &VelmoAdService::ShowInterstitial,
                 "[SRDebug] Interstitial completed. IsShown: ");
}

void VelmoSrDebugOptions::ShowRewarded() {
  // The callback has the same form as for an interstitial; only the label marks its result as a
  // reward rather than a showing.
  ShowFullScreen("ShowRewarded", &VelmoAdService::IsRewardedAdReady, &VelmoAdService::ShowRewardedAd,
                 "[SRDebug] Rewarded completed. IsRewarded: ");
}

// ---- Privacy --------------------------------------------------------------------------------

void VelmoSrDebugOptions::LogPrivacyState() {
  EngineLog::Info("[SRDebug] Privacy UserId: " + VelmoPrivacy::UserId().value_or("null"));
  // The answer comes through a callback and so gets its own line. The callback captures nothing,
  // so it may run after this method has returned.
  attribution::Adjust::IsEnabled([](bool enabled) {
    EngineLog::Info(std::string("[SRDebug] Adjust IsEnabled: ") + QaText::TrueFalse(enabled));
  });
}

void VelmoSrDebugOptions::DeleteMyData() { engine::Spawn(DeleteMyDataAsync(), "VelmoSrDebugOptions.DeleteMyData"); }

engine::Task<void> VelmoSrDebugOptions::DeleteMyDataAsync() {
  try {
    co_await engine::NextFrame();
    const bool deleted = co_await VelmoPrivacy::DeleteMyDataAsync();
    // A false result is logged here as an ordinary outcome; only an exception leads to the failure
    // line.
    EngineLog::Info(std::string("[SRDebug] DeleteMyDataAsync result: ") + QaText::TrueFalse(deleted));
  } catch (...) {
    LogFailure("DeleteMyData");
  }
}

void VelmoSrDebugOptions::RestartApp() {
  // Nothing is logged after the call, so this action writes a line of its own only when the
  // restart throws.
  Guarded("RestartApp", [] { AppRestarter::Restart(); });
}

}  // namespace Velmo::Test
