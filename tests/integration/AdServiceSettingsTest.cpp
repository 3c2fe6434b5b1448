/*
 * Checks the settings the game hands to the ad, segmentation and start-up services. A scene
 * behaviour is registered through Configure, and CreateInstance then gives the settings object
 * whose getters the ad code calls. Those getters read the preferences at each call, so tests
 * change a value and ask the same object again. Configure has to come before CreateInstance, and
 * the static configuration is reset between tests.
 */
#include <gtest/gtest.h>

#include "Runtime/AdService/Core/VelmoAdServiceConfig.h"
#include "Runtime/AdService/Mediation/InterstitialRules.h"
#include "Runtime/AdjustService/VelmoUserSegmentationConfig.h"
#include "Runtime/Core/VelmoConfig.h"
#include "Runtime/FacebookService/FacebookService.h"
#include "Runtime/Utilities/AppInitializer.h"
#include "Runtime/Utilities/AppInitializerSettings.h"
#include "app/AudioManager.h"
#include "app/SoundManager.h"
#include "integration/Ads/AdManagerInitializer.h"
#include "integration/RemoteConfig/FirebaseController.h"
#include "integration/ServiceSettings/GameServiceSettings.h"
#include "integration/ServiceSettings/VelmoAdServiceConfigBehaviour.h"
#include "save/RemoveAds.h"
#include "tests/Runtime/FirebaseService/FirebaseFixture.h"

namespace {

using namespace std::chrono_literals;
using firebase::FetchOutcome;
using Velmo::AdService::Core::VelmoAdServiceConfig;

class AdServiceSettingsTest : public firebase_test::FirebaseFixture {
 protected:
  AdServiceSettingsTest() { VelmoAdServiceConfig::ResetForTesting(); }
  // Runs before the base fixture's destructor, so both configurations are reset while the engine
  // holding the behaviours they were given still exists.
  ~AdServiceSettingsTest() override {
    VelmoAdServiceConfig::ResetForTesting();
    Velmo::VelmoUserSegmentationConfig::ResetForTesting();
  }
  // Returns the settings by reference; callers bind it with auto& so that they work on the
  // configured object and not on a copy.
  VelmoAdServiceConfig& Applied() {
    auto& behaviour = engine::GameObject::Create("AdSettings")->AddComponent<sudoku::VelmoAdServiceConfigBehaviour>();
    VelmoAdServiceConfig::Configure(&behaviour);
    return VelmoAdServiceConfig::CreateInstance();
  }
};

// The combined getter wants at least one of the two switches on and ads not removed.
TEST_F(AdServiceSettingsTest, TheAppOpenGetterNeedsASwitchOnAndAdsAllowed) {
  auto& config = Applied();
  struct Case {
    int onResume, onStart, removeAds;
    bool expected;
  } cases[] = {{1, 0, 0, true}, {0, 1, 0, true}, {1, 1, 0, true}, {0, 0, 0, false},
               {1, 0, 1, false}, {0, 1, 1, false}, {0, 0, 1, false}};
  for (const auto& c : cases) {
    engine::Prefs().SetInt("rc_onresume_ad_enabled", c.onResume);
    engine::Prefs().SetInt("rc_onstart_ad_enabled", c.onStart);
    // Written straight to the preferences, without the RemoveAds setter, so the getter has to pick
    // up the stored value by itself.
    engine::Prefs().SetInt("REMOVE_ADS", c.removeAds);
    EXPECT_EQ(config.AppOpenAdShouldShowGetter(), c.expected) << c.onResume << c.onStart << c.removeAds;
    // The separate getters mirror their own switch and ignore removed ads: in the row 1, 0, 1 the
    // combined getter is false while this one is true.
    EXPECT_EQ(config.AppOpenAdShouldShowOnResumeGetter(), c.onResume == 1);
    EXPECT_EQ(config.AppOpenAdShouldShowOnStartGetter(), c.onStart == 1);
  }
  EXPECT_EQ(config.AppOpenAdOnResumeShowIntervalInSecondGetter(), 60);
  EXPECT_EQ(config.bannerPosition, Velmo::AdService::Core::AbstractAdMediation::BannerPosition::BottomCenter);
}

TEST_F(AdServiceSettingsTest, TheGameRulesAreReadAtEachDecision) {
  auto& config = Applied();
  EXPECT_TRUE(config.shouldLoadBannerViewGetter());
  EXPECT_FALSE(config.shouldShowInterstitialGetter()) << "no game started yet";
  engine::Prefs().SetInt("play_cnt", 1);
  EXPECT_TRUE(config.shouldShowInterstitialGetter());
  // The same config object now has to refuse both the banner and the loading of interstitials,
  // although a game has been started.
  sudoku::RemoveAds::Set(true);
  EXPECT_FALSE(config.shouldShowBannerViewGetter());
  EXPECT_FALSE(config.shouldLoadInterstitialGetter());
  // The mediation mutes around a full-screen ad; the game's action leaves its sound as it is.
  auto& audio = engine::GameObject::Create("AudioManager")->AddComponent<sudoku::AudioManager>();
  sudoku::SoundManager::ClearPlayed();
  // One sound is played after the mute call and one after the unmute call. Both must appear in the
  // played list, so neither call may touch the game's sound.
  config.audioMuteAction(true);
  audio.PlaySound(sudoku::SoundType::ButtonClick, 1.0f);
  config.audioMuteAction(false);
  audio.PlaySound(sudoku::SoundType::NumberPlace, 1.0f);
  EXPECT_TRUE(sudoku::AudioManager::SoundEffectsOn);
  EXPECT_EQ(sudoku::SoundManager::Played(), (std::vector<std::string>{"ButtonClick", "NumberPlace"}));
  sudoku::SoundManager::ClearPlayed();
}

// The rules receive the getters once and keep them. Ten seconds into the cooldown the default of
// 30 refuses; after the fetch the limit is 8, and the same ten seconds are enough.
TEST_F(AdServiceSettingsTest, ARemoteChangeOfTheCooldownReachesTheNextRequest) {
  auto& controller = engine::GameObject::Create("FirebaseController")->AddComponent<sudoku::FirebaseController>();
  auto& config = Applied();
  Velmo::AdService::Mediation::InterstitialRules rules;
  rules.SetGetters(config.shouldLoadInterstitialGetter, config.shouldShowInterstitialGetter,
                   config.interstitialShowIntervalGetter);
  // Without a started game the show getter would refuse by itself, and the first check would say
  // nothing about the cooldown.
  engine::Prefs().SetInt("play_cnt", 1);
  RunFor(1s);
  rules.StartCooldown();
  RunFor(10s);
  EXPECT_FALSE(rules.ShouldShow()) << "10 s into the default 30 s";
  // The outcome is scripted before Start, which carries out the fetch.
  ScriptFetch(FetchOutcome::Success, {{"rc_interstitial_cap_sec", "8"}});
  ASSERT_TRUE(Start());
  EXPECT_EQ(controller.GetRcInterstitialCapSec(), 8);
  EXPECT_TRUE(rules.ShouldShow()) << "the same settings object, the new value";
}

TEST_F(AdServiceSettingsTest, TheSettingsObjectOutlivesTheFirstSceneAndNamesBothBehaviours) {
  Velmo::Utilities::AppInitializer::SceneSettings settings;
  sudoku::GameServiceSettings::AddTo(settings);
  ASSERT_NE(settings.velmoAdServiceConfigBehaviour, nullptr);
  ASSERT_NE(settings.velmoUserSegmentationConfigBehaviour, nullptr);
  auto* object = engine::GameObject::Find(sudoku::GameServiceSettings::ObjectName);
  ASSERT_NE(object, nullptr);
  // Both behaviours hang on this object, so it must survive the change away from the first scene
  // for the settings to stay usable.
  EXPECT_TRUE(object->IsPersistent());
  VelmoAdServiceConfig::Configure(settings.velmoAdServiceConfigBehaviour);
  Velmo::VelmoUserSegmentationConfig::Configure(settings.velmoUserSegmentationConfigBehaviour);
  EXPECT_EQ(VelmoAdServiceConfig::CreateInstance().interstitialShowIntervalGetter(), 30);
  EXPECT_EQ(Velmo::VelmoUserSegmentationConfig::CreateInstance()->UserCampaignPropertyKey, "user_campaign");
  // With nobody subscribed the request would log a no_handler line, so the absence of that line is
  // the evidence for a listener.
  Velmo::FacebookService::RequestAudienceNetworkLimitedDataUse(false);
  EXPECT_FALSE(log_.Contains("skipped reason=no_handler")) << "the audience-network behaviour listens";
}

TEST_F(AdServiceSettingsTest, TheShippedStartUpSettingsNameTheObjectThatAppliesTheGamesAdRules) {
  Velmo::Utilities::AppInitializer::SceneSettings scene;
  // Adds the settings object first, so that the start-up component has something to find when it
  // is created from the default asset.
  sudoku::GameServiceSettings::AddTo(scene);
  auto& app = engine::GameObject::Create("AppInitializer")
                  ->AddComponent<Velmo::Utilities::AppInitializer>(
                      std::string(Velmo::Utilities::AppInitializerSettings::DefaultAsset));
  // Compares pointers: both must name the very same component, not two with equal values.
  EXPECT_EQ(app.velmoAdServiceConfigBehaviour, scene.velmoAdServiceConfigBehaviour);
  // This test also touches the static state of the initializer and the core config, which the
  // fixture's destructor does not reset.
  Velmo::Utilities::AppInitializer::ResetForTesting();
  Velmo::Core::Config::VelmoConfig::ResetForTesting();
}

}  // namespace
