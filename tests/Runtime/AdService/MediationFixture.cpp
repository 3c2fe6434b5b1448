/*
 * Gives the mediation tests a known starting point and the tools to steer them: settings with
 * fixed ad unit ids, consent written as the device would hold it, a block list, and ways to
 * measure when calls happen. Process-wide state is reset before and after each test. The timing
 * helpers run the engine frame by frame, so what they return is virtual time with the precision of
 * one frame.
 */
#include "tests/Runtime/AdService/MediationFixture.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "Runtime/AdService/Core/AdBlockHelper.h"
#include "platform/engine/Application.h"
#include "Runtime/AdService/Adapters/Max/MaxAdAdapter.h"
#include "Runtime/AdService/Core/AbstractAdMediation.h"
#include "Runtime/AdService/Mediation/MaxAdmobAdMediation.h"
#include "Runtime/FirebaseService/VelmoFirebaseService.h"
#include "Runtime/Privacy/VelmoConsentState.h"
#include "Runtime/Utilities/ThreadDispatcher.h"
#include "platform/android/AndroidBridge.h"
#include "platform/attribution/Adjust.h"

namespace ad_service_test {

namespace {
// Reaches the protected registration of the settings without a strategy.
struct SettingsRegistrar : Velmo::AdService::Core::AbstractAdMediation {
  using AbstractAdMediation::SetVelmoAdSettings;
};
}  // namespace

void MediationFixture::ResetMediationState() {
  Velmo::AdService::Mediation::MaxAdmobAdMediation::ResetForTesting();
  Velmo::AdService::Adapters::Max::MaxAdAdapter::ResetForTesting();
  Velmo::VelmoFirebaseService::ResetForTesting();
  attribution::Adjust::ResetForTesting();
}

MediationFixture::MediationFixture() {
  // The state is reset before the dispatcher starts, so the test begins with new instances and a
  // running dispatcher.
  ResetMediationState();
  Velmo::Utilities::ThreadDispatcher::Init();
}

// Runs before the base fixture is torn down, so the singletons are dropped while the engine is
// still there.
MediationFixture::~MediationFixture() { ResetMediationState(); }

std::shared_ptr<Velmo::AdService::Core::VelmoAdSettings> MediationFixture::Settings(const std::string& extraJson) {
  std::string json = R"({
    "_androidMediation": 0,
    "_maxAndroidBannerAdUnitId": "max-banner",
    "_maxAndroidInterstitialAdUnitId": "max-inter",
    "_maxAndroidRewardedAdUnitId": "max-rewarded",
    "_adMobAndroidBackfillBannerAdUnitId": "bf-banner",
    "_adMobAndroidBackfillInterstitialAdUnitId": "bf-inter",
    "_adMobAndroidBackfillRewardedAdUnitIds": ["bf-rw-a", "bf-rw-b"])";
  // extraJson holds bare members without braces or a leading comma, for example "_x": 1. The
  // object is left open above and closed in the return, and an empty string adds no comma, which
  // would break the JSON.
  if (!extraJson.empty()) json += ",\n" + extraJson;
  return Velmo::AdService::Core::VelmoAdSettings::FromJson(json + "}");
}

void MediationFixture::UseSettings(std::shared_ptr<const Velmo::AdService::Core::VelmoAdSettings> settings) {
  SettingsRegistrar::SetVelmoAdSettings(std::move(settings));
}

void MediationFixture::PublishConsent(bool gdprApplies) {
  auto activity = android::AndroidBridge::CurrentActivity();
  auto prefs =
      activity.getSharedPreferences(activity.getPackageName() + "_preferences", android::Activity::MODE_PRIVATE);
  // The value must be committed before publishing, which reads it back; a failed write ends the
  // helper without publishing.
  ASSERT_TRUE(prefs.edit().putInt(Velmo::VelmoConsentState::KeyGdprApplies, gdprApplies ? 1 : 0).commit());
  Velmo::VelmoConsentState::PublishFromDevice();
}

double MediationFixture::RunUntilCount(const std::function<size_t()>& count, size_t n, double limitSeconds) {
  double end = Now() + limitSeconds;
  // The count is checked before the limit, so a count already reached returns at once without
  // running a frame.
  while (count() < n) {
    if (Now() > end) return -1;
    Frame();
  }
  return Now();
}

std::vector<double> MediationFixture::Gaps(const std::function<size_t()>& count, size_t gaps, double limitSeconds) {
  std::vector<double> result;
  size_t start = count();
  // With no calls yet, the first one is awaited and becomes the starting point. Otherwise
  // measuring starts from now, so with three earlier calls the first gap ends at the fourth.
  double last = RunUntilCount(count, start == 0 ? 1 : start, limitSeconds);
  for (size_t i = 1; i <= gaps; ++i) {
    double at = RunUntilCount(count, (start == 0 ? 1 : start) + i, limitSeconds);
    // The limit applies to each wait; a timeout returns the gaps found so far, so callers should
    // check the size.
    if (at < 0) break;
    result.push_back(at - last);
    last = at;
  }
  return result;
}

void MediationFixture::Block(std::vector<std::pair<std::string, std::string>> blocked) {
  engine::Application::Facts().deviceModel = "Blocked-Model";
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [network, type] : blocked) document[network][type] = "Blocked-Model";
  Velmo::AdService::Core::AdBlockHelper::ResetForTesting();
  // The getter owns its copy of the text, since it may be called after this function has returned.
  Velmo::AdService::Core::AdBlockHelper::Init([text = document.dump()] { return text; }, [] { return std::string(); },
                                              [](const std::string&, const std::vector<firebase::Parameter>&) {});
}

bool NearSeconds(double gap, double seconds) { return std::abs(gap - seconds) < 0.1; }

}  // namespace ad_service_test
