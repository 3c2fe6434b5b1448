/*
 * Checks that the game settings models behave through JSON decoding, encoding, construction and
 * printing. Many cases start from one complete fixture document, sometimes with a member removed
 * or replaced, and pass it through Decode into a tree of linked model objects. From there they
 * read fields, encode the tree again or search its text form, while other cases build models
 * directly through their constructors. The cases share no mutable state, so they can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "api/client/JsonCodec.h"
#include "api/game/GameSettingsDocument.h"
#include "tests/api/game/SettingsFixtures.h"
#include "tests/support/ClientTestSupport.h"

namespace {

using namespace Velmo::BGameApi::Model;
using Velmo::Client::CustomJsonCodec;
using Velmo::Client::Json;
using Velmo::Client::JsonDecodeError;
using game_fixtures::kFullGameSettings;

// The explicit shared_ptr template argument makes the codec return an owning pointer to the root,
// which must outlive references taken into the tree. A missing required member surfaces as
// JsonDecodeError, which the rejection cases below depend on.
std::shared_ptr<GameSettingsEnvelope> Decode(std::string_view body) {
  return CustomJsonCodec().Deserialize<std::shared_ptr<GameSettingsEnvelope>>(body);
}

TEST(GameSettingsModels, FullDocumentDecodesEveryLevel) {
  auto envelope = Decode(kFullGameSettings);
  // ASSERT rather than EXPECT, because a null envelope has to end the test before the next line
  // dereferences it.
  ASSERT_NE(envelope, nullptr);
  const GameSettingsDocument& document = *envelope->GameSettings;

  const CommonSettings& common = *document.Common;
  EXPECT_EQ(common.GoogleMobileAds->IosAppId, "ca-app-pub-3940256099942544~1458002511");
  EXPECT_EQ(common.Facebook->ClientToken, "fb-client-token-5f2c");
  EXPECT_EQ(common.Applovin->SdkKey, "applovin-sdk-key-9a8b7c");
  EXPECT_EQ(common.Adjust->AppToken, "adjust-app-token-4d3e");
  EXPECT_EQ(common.EncryptionCustomKey, "custom-encryption-key-77");

  const AdsSettings& ads = *document.Ads;
  EXPECT_EQ(ads.MediationConfig->Android, "max-default");
  EXPECT_EQ(ads.MediationConfig->Ios, "max-ios");
  EXPECT_EQ(ads.Max->AdConfig->Ios->RewardedAdUnitId, "i-rewarded");
  EXPECT_TRUE(ads.Max->Waterfall3->Android->Enabled);
  EXPECT_EQ(ads.Max->Waterfall3->Android->InterstitialMainUnitId, "a-main");
  EXPECT_FALSE(ads.Max->Waterfall3->Ios->Enabled);
  // The fixture's iOS entry is just {"enabled": false}, so the object exists and its unit id is
  // nullopt. A platform that is absent altogether gives a null pointer instead, as AdMobMediation
  // shows below.
  EXPECT_EQ(ads.Max->Waterfall3->Ios->InterstitialHighUnitId, std::nullopt);
  EXPECT_EQ(ads.Max->Nefta->Android->RewardedBUnitId, "nefta-rewarded");
  EXPECT_EQ(ads.AdMobMediation->AdConfig->Android->BannerAdUnitId, "am-banner");
  EXPECT_EQ(ads.AdMobMediation->AdConfig->Ios, nullptr);
  EXPECT_EQ(ads.CloudX->AdConfig->Android->AppKey, "cloudx-key");
  EXPECT_EQ(ads.AppOpenAds->AdConfig->Ios->AdUnitId, "app-open-i");
  EXPECT_EQ(ads.AmazonAps->AdConfig->Android->VideoInterstitialSlotId, "aps-video");
  EXPECT_EQ(ads.AdMobBackfill->AdConfig->Android->RewardedAdUnitIds,
            (std::vector<std::string>{"bf-r1", "bf-r2", "bf-r3"}));
  // An empty JSON array must come back as an empty list, which is different from a missing one:
  // this member is required.
  EXPECT_EQ(ads.AdMobBackfill->AdConfig->Ios->RewardedAdUnitIds, std::vector<std::string>{});
}

TEST(GameSettingsModels, FullDocumentEncodesBackInSchemaOrder) {
  auto envelope = Decode(kFullGameSettings);
  // Both sides are compared as text, so member order, omitted optionals and empty lists must match
  // as well as the values. A null written for an unset member, such as the absent iOS half of
  // cloudX, would break equality.
  EXPECT_EQ(CustomJsonCodec().Serialize(*envelope), game_fixtures::Compact(kFullGameSettings));
}

TEST(GameSettingsModels, AdsWithOnlyTheMediationConfigLeavesEverySetupNull) {
  // The nested braces build an object, not an array: a single string and value pair becomes
  // {"mediationConfig": {}}. It replaces the whole ads section, so the setups present in the
  // fixture disappear.
  const std::string body = game_fixtures::With(kFullGameSettings, "/gameSettings/ads", Json{{"mediationConfig", Json::object()}});
  auto envelope = Decode(body);
  const AdsSettings& ads = *envelope->GameSettings->Ads;
  // Required means present, not filled: an empty object is accepted and leaves both platforms
  // unset.
  EXPECT_EQ(ads.MediationConfig->Android, std::nullopt);
  EXPECT_EQ(ads.MediationConfig->Ios, std::nullopt);
  EXPECT_EQ(ads.Max, nullptr);
  EXPECT_EQ(ads.AdMobMediation, nullptr);
  EXPECT_EQ(ads.CloudX, nullptr);
  EXPECT_EQ(ads.AppOpenAds, nullptr);
  EXPECT_EQ(ads.AmazonAps, nullptr);
  EXPECT_EQ(ads.AdMobBackfill, nullptr);
}

TEST(GameSettingsModels, OptionalMembersMayBeMissing) {
  // The pointers mix single strings with whole platform objects. Removing the android entry of
  // cloudX, for instance, leaves its adConfig as {}, which still has to decode.
  for (const char* pointer : {"/gameSettings/common/encryptionCustomKey", "/gameSettings/common/facebook/clientToken",
                              "/gameSettings/common/applovin/sdkKey", "/gameSettings/ads/max/adConfig/ios",
                              "/gameSettings/ads/max/nefta/android/appId", "/gameSettings/ads/cloudX/adConfig/android",
                              "/gameSettings/ads/adMobBackfill/adConfig/android/bannerAdUnitId"}) {
    SCOPED_TRACE(pointer);
    EXPECT_NE(Decode(game_fixtures::Without(kFullGameSettings, pointer)), nullptr);
  }
}

// Required members count inside optional parents too: ads may omit max entirely, but once max is
// present its nefta and waterfall3 must be there. Likewise, an iOS waterfall3 entry reduced from
// {"enabled": false} to {} is refused.
TEST(GameSettingsModels, AMissingRequiredMemberAtAnyDepthRejectsTheDocument) {
  struct Case {
    const char* pointer;
    const char* member;
  };
  for (const Case& c : {Case{"/gameSettings", "gameSettings"}, Case{"/gameSettings/common", "common"},
                        Case{"/gameSettings/ads", "ads"}, Case{"/gameSettings/common/facebook", "facebook"},
                        Case{"/gameSettings/common/adjust", "adjust"},
                        Case{"/gameSettings/ads/mediationConfig", "mediationConfig"},
                        Case{"/gameSettings/ads/max/nefta", "nefta"},
                        Case{"/gameSettings/ads/max/waterfall3", "waterfall3"},
                        Case{"/gameSettings/ads/amazonAps/adConfig", "adConfig"},
                        Case{"/gameSettings/ads/max/waterfall3/ios/enabled", "enabled"},
                        Case{"/gameSettings/ads/max/nefta/android/enabled", "enabled"},
                        Case{"/gameSettings/ads/adMobBackfill/adConfig/ios/rewardedAdUnitIds", "rewardedAdUnitIds"}}) {
    SCOPED_TRACE(c.pointer);
    const std::string body = game_fixtures::Without(kFullGameSettings, c.pointer);
    if (const auto error = testing_support::ErrorOf<JsonDecodeError>([&] { Decode(body); })) {
      // The name is searched together with its single quotes, so a short one such as ads cannot
      // match inside a longer word.
      EXPECT_NE(std::string(error->what()).find(std::string("'") + c.member + "'"), std::string::npos) << error->what();
    }
  }
}

TEST(GameSettingsModels, RequiredFlagsWithoutUnitIdsDecode) {
  // With replaces the entry instead of merging into it, so the fixture's a-high, a-medium and
  // a-main ids are gone.
  const std::string body = game_fixtures::With(kFullGameSettings, "/gameSettings/ads/max/waterfall3/android",
                                               Json{{"enabled", false}});
  auto envelope = Decode(body);
  const auto& entry = *envelope->GameSettings->Ads->Max->Waterfall3->Android;
  EXPECT_FALSE(entry.Enabled);
  EXPECT_EQ(entry.InterstitialHighUnitId, std::nullopt);
}

// Unset optionals are dropped, not written as null, so an empty platform pair encodes as {}. A
// false flag and an empty list are real values and stay in the output.
TEST(GameSettingsModels, EncodingLeavesOutEmptyOptionalsButKeepsRequiredFlags) {
  CustomJsonCodec codec;
  EXPECT_EQ(codec.Serialize(PlatformValuesString()), "{}");
  EXPECT_EQ(codec.Serialize(Waterfall3Fields(false)), R"({"enabled":false})");
  EXPECT_EQ(codec.Serialize(AdMobBackfillFields({}, {}, std::vector<std::string>{})), R"({"rewardedAdUnitIds":[]})");
}

TEST(GameSettingsModels, ConstructorsRefuseTheFirstNullRequiredMember) {
  // Default-constructed children are enough, since the constructors are tested for null pointers
  // and not for content. The lambdas below capture these locals by reference and run before the
  // test ends.
  auto gma = std::make_shared<GoogleMobileAdsSettings>();
  auto applovin = std::make_shared<ApplovinSettings>();
  auto triple = std::make_shared<PlatformValuesAdUnitTriple>();
  auto waterfall = std::make_shared<PlatformValuesWaterfall3Fields>();
  struct Case {
    // Wrapping the constructor call delays it until ErrorOf runs it, so the exception is not
    // thrown while the table is being built.
    std::function<void()> build;
    const char* message;
  };
  // The CommonSettings call passes two nulls, and the error must name facebook, the earlier one.
  // Messages use the JSON member name plus the class name and are compared whole.
  const Case cases[] = {
      {[&] { CommonSettings(gma, nullptr, applovin, nullptr); },
       "facebook is a required property for CommonSettings and cannot be null"},
      {[] { GameSettingsEnvelope(); }, "gameSettings is a required property for GameSettingsEnvelope and cannot be null"},
      {[] { GameSettingsDocument(); }, "common is a required property for GameSettingsDocument and cannot be null"},
      {[] { AdsSettings(); }, "mediationConfig is a required property for AdsSettings and cannot be null"},
      {[&] { MaxSettings(triple, waterfall, nullptr); }, "nefta is a required property for MaxSettings and cannot be null"},
      {[] { AmazonApsSettings(); }, "adConfig is a required property for AmazonApsSettings and cannot be null"},
      {[] { AdMobBackfillFields(); },
       "rewardedAdUnitIds is a required property for AdMobBackfillFields and cannot be null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    if (const auto error = testing_support::ErrorOf<std::invalid_argument>(c.build)) {
      EXPECT_STREQ(error->what(), c.message);
    }
  }
  // Required flags are values, so these never fail.
  EXPECT_NO_THROW(Waterfall3Fields());
  EXPECT_NO_THROW(NeftaFields());
  EXPECT_NO_THROW(PlatformValuesNeftaFields());
}

TEST(GameSettingsModels, TextFormMasksTokensAndKeysButJsonKeepsThem) {
  auto envelope = Decode(kFullGameSettings);
  const CommonSettings& common = *envelope->GameSettings->Common;
  const std::string text = common.ToString();
  for (const char* secret : {"fb-client-token-5f2c", "applovin-sdk-key-9a8b7c", "adjust-app-token-4d3e",
                             "custom-encryption-key-77"})
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
  // Absence of the raw values alone would also pass if the fields were dropped, so these lines
  // require each name to appear with its mask.
  EXPECT_NE(text.find("  ClientToken: ***\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  SdkKey: ***\n"), std::string::npos);
  EXPECT_NE(text.find("  AppToken: ***\n"), std::string::npos);
  EXPECT_NE(text.find("  EncryptionCustomKey: ***\n"), std::string::npos);
  // The app id is printed in full; masking applies to the tokens and keys.
  EXPECT_NE(text.find("  FacebookAppId: 1234567890123456\n"), std::string::npos);
  // An unset token prints as blank instead of ***, so the text still shows whether a value was
  // present.
  EXPECT_EQ(FacebookSettings("id").ToString(), "class FacebookSettings {\n  FacebookAppId: id\n  ClientToken: \n}\n");

  const std::string json = common.ToJson();
  // The space after the colon is part of the match: ToJson writes a spaced form, unlike the
  // codec's Serialize, which gives {"enabled":false}.
  EXPECT_NE(json.find("\"clientToken\": \"fb-client-token-5f2c\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"encryptionCustomKey\": \"custom-encryption-key-77\""), std::string::npos);
}

TEST(GameSettingsModels, FamilyMembersKeepTheirOwnNames) {
  EXPECT_EQ(PlatformValuesString("a").ToString(), "class PlatformValuesString {\n  Android: a\n  Ios: \n}\n");
  auto settings = AppOpenAdsSettings(std::make_shared<PlatformValuesAppOpenAdsFields>(
      std::make_shared<AppOpenAdsFields>("unit")));
  // Nested text is inserted as it is, without further indentation. A nested class ends with its
  // own newline and the field holding it adds another, which is why blank lines follow the inner
  // closing braces but not the outermost one.
  EXPECT_EQ(settings.ToString(),
            "class AppOpenAdsSettings {\n"
            "  AdConfig: class PlatformValuesAppOpenAdsFields {\n"
            "  Android: class AppOpenAdsFields {\n"
            "  AdUnitId: unit\n"
            "}\n\n"
            "  Ios: \n"
            "}\n\n"
            "}\n");
  // Leaving Ios unset is not a validation error.
  EXPECT_TRUE(settings.Validate().empty());
}

}  // namespace
