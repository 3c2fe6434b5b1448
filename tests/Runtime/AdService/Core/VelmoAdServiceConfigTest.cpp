/*
 * Checks the object that carries the game's ad rules: its defaults, the getters that read remote
 * configuration, and the applier through which the game changes it. The first CreateInstance
 * builds the object and later calls return the same one. An applier handed to Configure earlier
 * waits for that first creation, while one handed over afterwards runs at once on the existing
 * object.
 */
#include "Runtime/AdService/Core/VelmoAdServiceConfig.h"

#include <gtest/gtest.h>

#include "Runtime/AdService/Core/VelmoAdServiceConfigBehaviourBase.h"
#include "platform/analytics/FirebaseRemoteConfig.h"
#include "platform/engine/GameObject.h"
#include "tests/Runtime/AdService/AdServiceFixture.h"

namespace {
using Velmo::AdService::Core::AbstractAdMediation;
using Velmo::AdService::Core::VelmoAdServiceConfig;

class VelmoAdServiceConfigTest : public ad_service_test::AdServiceFixture {};

// The game's applier as a scene component: a cooldown and its own banner place.
class GameAdRules final : public Velmo::AdService::Core::VelmoAdServiceConfigBehaviourBase {
 public:
  void Apply(VelmoAdServiceConfig& config) override {
    ++applied;
    config.bannerPosition = AbstractAdMediation::BannerPosition::TopCenter;
    config.interstitialShowIntervalGetter = [] { return 45; };
  }
  // Tells a single run from a repeated one, which the values written by Apply could not show.
  int applied = 0;
};

TEST_F(VelmoAdServiceConfigTest, WithoutAnApplierTheStrategyGetsTheDefaults) {
  // Has to come before the first CreateInstance, or cmpDoNotSell would hold the earlier choice.
  SetDoNotSell(true);
  auto& config = VelmoAdServiceConfig::CreateInstance();
  EXPECT_EQ(VelmoAdServiceConfig::Instance(), &config);
  EXPECT_EQ(&VelmoAdServiceConfig::CreateInstance(), &config);
  EXPECT_EQ(config.bannerPosition, AbstractAdMediation::BannerPosition::BottomCenter);
  EXPECT_EQ(config.bannerBackgroundColor, (engine::UiColor{1, 1, 1, 0}));
  // A rule the game has not set is an empty callable, not one with a default answer, so it must be
  // tested before it is called.
  EXPECT_FALSE(config.shouldLoadBannerViewGetter || config.shouldShowBannerViewGetter ||
               config.shouldLoadInterstitialGetter || config.shouldShowInterstitialGetter ||
               config.interstitialShowIntervalGetter || config.audioMuteAction);
  EXPECT_TRUE(config.cmpDoNotSell);
  SetDoNotSell(false);
  EXPECT_TRUE(VelmoAdServiceConfig::CreateInstance().cmpDoNotSell);  // read once, at construction

  // With no values activated, the getters fall back to built-in defaults: an empty list, switches
  // off, 1 hour between shows on start, and 2 seconds for the other two intervals.
  EXPECT_EQ(config.AdBlockerDeviceJsonGetter(), "");
  EXPECT_FALSE(config.AppOpenAdShouldShowGetter());
  EXPECT_EQ(config.AppOpenAdSonStartShowIntervalInHoursGetter(), 1);
  EXPECT_EQ(config.AppOpenAdOnResumeShowIntervalInSecondGetter(), 2);
  EXPECT_EQ(config.AppOpenAdSafeExistIntervalInSecondGetter(), 2);
  // The remote getters follow the active configuration without a new object.
  firebase::FirebaseRemoteConfig::SetActivatedValues({{"block_device_list_android", R"({"Admob":{}})"},
                                                       {"block_ram_list_android", "{}"},
                                                       {"app_open_ad_enabled", "true"},
                                                       {"app_open_ad_on_resume_enabled", "true"},
                                                       {"app_open_ad_on_start_show_interval_in_hours", "6"},
                                                       {"app_open_ad_safe_exist_interval_in_seconds", "9"}});
  EXPECT_EQ(config.AdBlockerDeviceJsonGetter(), R"({"Admob":{}})");
  EXPECT_EQ(config.AdBlockerRamJsonGetter(), "{}");
  EXPECT_TRUE(config.AppOpenAdShouldShowGetter());
  // No on-start switch is among the activated values, so it stays off; turning on the general
  // switch does not turn this one on.
  EXPECT_FALSE(config.AppOpenAdShouldShowOnStartGetter());
  EXPECT_TRUE(config.AppOpenAdShouldShowOnResumeGetter());
  EXPECT_EQ(config.AppOpenAdSonStartShowIntervalInHoursGetter(), 6);
  EXPECT_EQ(config.AppOpenAdSafeExistIntervalInSecondGetter(), 9);
}

TEST_F(VelmoAdServiceConfigTest, AnApplierRegisteredBeforeCreationRunsOnceAndOneAfterRunsAtOnce) {
  auto object = engine::GameObject::Create("AppInitializer");
  auto& early = object->AddComponent<GameAdRules>();
  VelmoAdServiceConfig::Configure(&early);
  // Registering runs nothing yet, because there is no configuration object to hand to Apply.
  EXPECT_EQ(early.applied, 0);
  auto& config = VelmoAdServiceConfig::CreateInstance();
  // Returns the existing object, so the applier must not run a second time.
  VelmoAdServiceConfig::CreateInstance();
  EXPECT_EQ(early.applied, 1);
  EXPECT_EQ(config.bannerPosition, AbstractAdMediation::BannerPosition::TopCenter);
  EXPECT_EQ(config.interstitialShowIntervalGetter(), 45);

  auto& late = object->AddComponent<GameAdRules>();
  // Moved away from TopCenter first, so that finding TopCenter below proves the late applier wrote
  // it and that it is not left over from the early one.
  config.bannerPosition = AbstractAdMediation::BannerPosition::Centered;
  VelmoAdServiceConfig::Configure(&late);
  EXPECT_EQ(late.applied, 1);
  // Configure runs just the applier it is given; the earlier one is not replayed.
  EXPECT_EQ(early.applied, 1);
  EXPECT_EQ(config.bannerPosition, AbstractAdMediation::BannerPosition::TopCenter);
}

}  // namespace
