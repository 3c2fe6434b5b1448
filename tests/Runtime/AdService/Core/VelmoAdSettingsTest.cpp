/*
 * Checks how ad settings are read from JSON and how the accessors turn stored fields into answers.
 * Ids come back trimmed, with an empty string for a null or absent one, and test mode replaces the
 * AdMob ids with sample units. Some switches also depend on other ids being filled in. A field of
 * the wrong type makes the load throw an error that names it, while an asset that does not exist
 * gives null.
 */
#include "Runtime/AdService/Core/VelmoAdSettings.h"

#include <gtest/gtest.h>

#include "tests/Runtime/AdService/AdServiceFixture.h"

namespace {
using Velmo::AdService::Core::MediationType;
using Velmo::AdService::Core::VelmoAdSettings;

class VelmoAdSettingsTest : public ad_service_test::AdServiceFixture {};

// AdMob's public sample units for Android, one for each format. They are spelled out here so that
// a wrong constant in the settings code cannot agree with itself.
constexpr char kSampleBanner[] = "ca-app-pub-3940256099942544/6300978111";
constexpr char kSampleInterstitial[] = "ca-app-pub-3940256099942544/1033173712";
constexpr char kSampleRewarded[] = "ca-app-pub-3940256099942544/5224354917";
constexpr char kSampleAppOpen[] = "ca-app-pub-3940256099942544/9257395921";

TEST_F(VelmoAdSettingsTest, IdsReadTrimmedAbsentOnesEmptyAndTestModeGivesTheSampleUnits) {
  // One document mixes the cases: ids padded with spaces or a tab, an explicit null, an id for iOS
  // only, and a use switch set to false. Ids left out altogether must read like the null one.
  auto settings = VelmoAdSettings::FromJson(R"({
    "_maxAndroidBannerAdUnitId": "  max-banner \t",
    "_maxAndroidInterstitialAdUnitId": null,
    "_maxIosRewardedAdUnitId": "ios-only",
    "_adMobAndroidMainBannerAdUnitId": " main-banner ",
    "_adMobAndroidBackfillInterstitialAdUnitId": "backfill-inter",
    "_adMobAndroidAppOpenAdUnitId": "app-open ",
    "_cloudXAndroidAppKEY": " key ",
    "_amazonAndroidRewardedVideoSlotId": "slot",
    "_isUseMaxAndroid": false,
    "_androidMediation": 2
  })");
  EXPECT_EQ(settings->MaxBannerAdUnitId(), "max-banner");
  EXPECT_EQ(settings->MaxInterstitialAdUnitId(), "");
  EXPECT_EQ(settings->MaxRewardedAdUnitId(), "");  // the iOS member is not read
  // Stored under the name of the main banner but read through the preload accessor; both mean the
  // same unit.
  EXPECT_EQ(settings->AdMobPreloadBannerAdUnitId(), "main-banner");
  EXPECT_EQ(settings->AdMobBackfillInterstitialAdUnitId(), "backfill-inter");
  EXPECT_EQ(settings->AdMobAppOpenAdUnitId(), "app-open");
  EXPECT_EQ(settings->CloudXAppKey(), "key");
  EXPECT_EQ(settings->AmazonRewardedVideoSlotId(), "slot");
  EXPECT_TRUE(settings->IsUseMax());  // the use switches are not stored
  EXPECT_EQ(settings->AndroidMediation(), MediationType::CloudXMaxAdmobMediation);
  // The two platforms have different defaults: an absent iOS field reads as MaxAndAdmob, an absent
  // Android field as AdmobMediation.
  EXPECT_EQ(settings->IosMediation(), MediationType::MaxAndAdmob);
  EXPECT_EQ(VelmoAdSettings::FromJson("{}")->AndroidMediation(), MediationType::AdmobMediation);

  auto testMode = VelmoAdSettings::FromJson(R"({
    "_isAdMobTestModeActive": true, "_adMobAndroidMainBannerAdUnitId": "main-banner",
    "_adMobAndroidBackfillRewardedAdUnitIds": ["a", "b"], "_maxAndroidBannerAdUnitId": "max"
  })");
  EXPECT_EQ(testMode->AdMobPreloadBannerAdUnitId(), kSampleBanner);
  // No backfill banner is stored here, so test mode supplies a sample unit even where the real id
  // is absent.
  EXPECT_EQ(testMode->AdMobBackfillBannerAdUnitId(), kSampleBanner);
  EXPECT_EQ(testMode->AdMobPreloadInterstitialAdUnitId(), kSampleInterstitial);
  EXPECT_EQ(testMode->AdMobBackfillInterstitialAdUnitId(), kSampleInterstitial);
  EXPECT_EQ(testMode->AdMobPreloadRewardedAdUnitId(), kSampleRewarded);
  EXPECT_EQ(testMode->AdMobAppOpenAdUnitId(), kSampleAppOpen);
  // The stored units a and b give way to a list with a single sample unit, not one sample for
  // each.
  EXPECT_EQ(testMode->AdMobBackfillRewardedAdUnitIds(), (std::vector<std::string>{kSampleRewarded}));
  EXPECT_EQ(testMode->MaxBannerAdUnitId(), "max");  // test mode is the ad network's only
}

TEST_F(VelmoAdSettingsTest, TheBackfillRewardedListIsNormalisedOnceAndKept) {
  auto settings = VelmoAdSettings::FromJson(
      R"({"_adMobAndroidBackfillRewardedAdUnitIds": [" id-1 ", "", null, "   ", "id-2", "id-1"]})");
  // Six entries become three. The first id is trimmed, the empty, null and blank entries are
  // dropped, and the order is kept. The second id-1 stays, because repeats are not removed.
  EXPECT_EQ(settings->AdMobBackfillRewardedAdUnitIds(), (std::vector<std::string>{"id-1", "id-2", "id-1"}));
  EXPECT_TRUE(VelmoAdSettings::FromJson("{}")->AdMobBackfillRewardedAdUnitIds().empty());
  EXPECT_TRUE(VelmoAdSettings::FromJson(R"({"_adMobAndroidBackfillRewardedAdUnitIds": null})")
                  ->AdMobBackfillRewardedAdUnitIds()
                  .empty());
}

TEST_F(VelmoAdSettingsTest, PartnerAndWaterfallSwitchesNeedTheirIds) {
  struct Case {
    const char* json;
    bool nefta, waterfall;
  };
  // The two switches treat blanks differently. An app id of three spaces still counts as filled
  // for Nefta, while a medium id of two spaces turns the waterfall off. The waterfall reads the
  // iOS high, medium and main ids and needs all three. Its own switch is on when absent, as the
  // fourth row shows, and when false it wins over complete ids, as in the last row.
  const std::vector<Case> cases = {
      {R"({"_isNeftaActive4Android": true, "_neftaAndroidAppId": "   ", "_maxAndroidInterstitialAdUnitIdB": "i",
           "_maxAndroidRewardedAdUnitIdB": "r"})", true, false},
      {R"({"_isNeftaActive4Android": true, "_neftaAndroidAppId": "", "_maxAndroidInterstitialAdUnitIdB": "i",
           "_maxAndroidRewardedAdUnitIdB": "r"})", false, false},
      {R"({"_isNeftaActive4Android": false, "_neftaAndroidAppId": "a", "_maxAndroidInterstitialAdUnitIdB": "i",
           "_maxAndroidRewardedAdUnitIdB": "r"})", false, false},
      {R"({"_maxIosInterstitialAdHighUnitId": "h", "_maxIosInterstitialAdMediumUnitId": "m",
           "_maxIosInterstitialAdMainUnitId": "x"})", false, true},
      {R"({"_maxIosInterstitialAdHighUnitId": "h", "_maxIosInterstitialAdMediumUnitId": "  ",
           "_maxIosInterstitialAdMainUnitId": "x"})", false, false},
      {R"({"_isWaterfall3Active": false, "_maxIosInterstitialAdHighUnitId": "h",
           "_maxIosInterstitialAdMediumUnitId": "m", "_maxIosInterstitialAdMainUnitId": "x"})", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto settings = VelmoAdSettings::FromJson(c.json);
    EXPECT_EQ(settings->IsNeftaActive(), c.nefta);
    EXPECT_EQ(settings->IsWaterfall3Active(), c.waterfall);
  }
}

TEST_F(VelmoAdSettingsTest, TheBuiltInAssetLoadsAndABadOneIsRefusedByName) {
  auto settings = VelmoAdSettings::Load();
  ASSERT_NE(settings, nullptr);
  // A missing asset is reported as null for the caller to test, whereas content that cannot be
  // used throws.
  EXPECT_EQ(VelmoAdSettings::Load("Settings/NoSuchAsset"), nullptr);
  // Valid JSON is not enough: the root has to be an object, so an array is refused.
  EXPECT_THROW(VelmoAdSettings::FromJson("[1]"), std::runtime_error);
  try {
    VelmoAdSettings::FromJson(R"({"_isAdMobTestModeActive": "yes"})");
    // Reached only if the load accepted the string, which would otherwise pass unnoticed because
    // the message check sits in the catch block.
    FAIL();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "The ad settings field _isAdMobTestModeActive has the wrong type.");
  }
}

TEST_F(VelmoAdSettingsTest, AStoredMediationIsA32BitWholeNumberOrTheLoadFailsNamingItsField) {
  struct Case {
    const char* value;
    std::optional<std::int32_t> read;  // none: the load fails
  };
  // Both limits of the 32-bit range are read, and one step past either fails. 1.0 is refused
  // although its value is whole, since a number written with a fraction does not count as an
  // integer. 18446744073709551615 is the largest unsigned 64-bit number; cut down to 32 bits it
  // would pass as -1. The lower limit is written as a subtraction because 2147483648 does not fit
  // a 32-bit int.
  const std::vector<Case> cases = {
      {"0", 0},
      {"1", 1},
      {"7", 7},  // a number past the three strategies still reads; the factory decides
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"1.5", std::nullopt},
      {"1.0", std::nullopt},
      {"3e9", std::nullopt},
      {"-1e300", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"18446744073709551615", std::nullopt},
      {"true", std::nullopt},
      {R"("1")", std::nullopt},
  };
  // Both platform fields run through the same table, so neither can accept a value the other
  // refuses, and the error must name the field that was set.
  for (const char* field : {"_androidMediation", "_iosMediation"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(field) + " = " + c.value);
      const std::string json = std::string("{\"") + field + "\": " + c.value + "}";
      if (!c.read) {
        try {
          VelmoAdSettings::FromJson(json);
          // Unlike FAIL, this records the failure without leaving the test, so the remaining
          // values are still tried.
          ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& error) {
          EXPECT_EQ(error.what(), "The ad settings field " + std::string(field) + " has the wrong type.");
        }
        continue;
      }
      auto settings = VelmoAdSettings::FromJson(json);
      const auto read = std::string(field) == "_androidMediation" ? settings->AndroidMediation() : settings->IosMediation();
      // Compared as numbers because values such as 7 or the range limits have no enumerator to
      // compare with.
      EXPECT_EQ(static_cast<std::int32_t>(read), *c.read);
    }
  }
}

}  // namespace
