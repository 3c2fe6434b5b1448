/*
 * Builds the per-platform ad-unit models and ties their fields to wire keys. Constructors take
 * their arguments by value and move them into the fields, while the Describe methods pair a key
 * with a member pointer and mark it required or optional. Those descriptions are function-local
 * statics, shared by all objects of a type and built on the first call. A field missing from its
 * chain stays an ordinary C++ member that the description knows nothing about.
 */
#include "api/game/AdUnitFields.h"

namespace Velmo::BGameApi::Model {

using Velmo::Client::ModelDescription;
using Velmo::Client::Text;

// All three parameters have the same type, so swapped arguments still compile; the order is
// banner, interstitial, rewarded.
AdUnitTriple::AdUnitTriple(Text bannerAdUnitId, Text interstitialAdUnitId, Text rewardedAdUnitId)
    : BannerAdUnitId(std::move(bannerAdUnitId)),
      InterstitialAdUnitId(std::move(interstitialAdUnitId)),
      RewardedAdUnitId(std::move(rewardedAdUnitId)) {}

const ModelDescription<AdUnitTriple>& AdUnitTriple::Describe() {
  // The chain starts from a temporary that is gone after this statement, so auto must hold the
  // result by value; a reference could dangle. Initialisation happens once even when threads race
  // to the first call. The member pointers share one type, so a key paired with the wrong field
  // would compile and carry the wrong unit.
  static const auto description = ModelDescription<AdUnitTriple>("AdUnitTriple")
      .Optional("bannerAdUnitId", &AdUnitTriple::BannerAdUnitId)
      .Optional("interstitialAdUnitId", &AdUnitTriple::InterstitialAdUnitId)
      .Optional("rewardedAdUnitId", &AdUnitTriple::RewardedAdUnitId);
  return description;
}

// Needs no CheckRequired call: the one required member is a bool, which this constructor sets in
// any case. Nothing ties the flag to the ids, so enabled may be true with all three tiers left
// out.
Waterfall3Fields::Waterfall3Fields(bool enabled, Text interstitialHighUnitId, Text interstitialMediumUnitId,
                                   Text interstitialMainUnitId)
    : Enabled(enabled),
      InterstitialHighUnitId(std::move(interstitialHighUnitId)),
      InterstitialMediumUnitId(std::move(interstitialMediumUnitId)),
      InterstitialMainUnitId(std::move(interstitialMainUnitId)) {}

const ModelDescription<Waterfall3Fields>& Waterfall3Fields::Describe() {
  // "enabled" is required because a plain bool cannot show that it was left out: false looks the
  // same either way. The tiers are optional one by one.
  static const auto description = ModelDescription<Waterfall3Fields>("Waterfall3Fields")
      .Required("enabled", &Waterfall3Fields::Enabled)
      .Optional("interstitialHighUnitId", &Waterfall3Fields::InterstitialHighUnitId)
      .Optional("interstitialMediumUnitId", &Waterfall3Fields::InterstitialMediumUnitId)
      .Optional("interstitialMainUnitId", &Waterfall3Fields::InterstitialMainUnitId);
  return description;
}

// The flag comes first: NeftaFields(true, id) fills AppId and leaves both unit ids at their
// defaults.
NeftaFields::NeftaFields(bool enabled, Text appId, Text interstitialBUnitId, Text rewardedBUnitId)
    : Enabled(enabled),
      AppId(std::move(appId)),
      InterstitialBUnitId(std::move(interstitialBUnitId)),
      RewardedBUnitId(std::move(rewardedBUnitId)) {}

const ModelDescription<NeftaFields>& NeftaFields::Describe() {
  // Only the flag is required, so a setup that is switched off can leave out its ids.
  static const auto description = ModelDescription<NeftaFields>("NeftaFields")
      .Required("enabled", &NeftaFields::Enabled)
      .Optional("appId", &NeftaFields::AppId)
      .Optional("interstitialBUnitId", &NeftaFields::InterstitialBUnitId)
      .Optional("rewardedBUnitId", &NeftaFields::RewardedBUnitId);
  return description;
}

// The app key comes before the units, so the first argument is not the banner unit as it is in
// AdUnitTriple.
CloudXFields::CloudXFields(Text appKey, Text bannerAdUnitId, Text interstitialAdUnitId, Text rewardedAdUnitId)
    : AppKey(std::move(appKey)),
      BannerAdUnitId(std::move(bannerAdUnitId)),
      InterstitialAdUnitId(std::move(interstitialAdUnitId)),
      RewardedAdUnitId(std::move(rewardedAdUnitId)) {}

const ModelDescription<CloudXFields>& CloudXFields::Describe() {
  // Uses the same three unit keys as AdUnitTriple and adds "appKey"; with nothing required, an
  // object without any of them still fits the description.
  static const auto description = ModelDescription<CloudXFields>("CloudXFields")
      .Optional("appKey", &CloudXFields::AppKey)
      .Optional("bannerAdUnitId", &CloudXFields::BannerAdUnitId)
      .Optional("interstitialAdUnitId", &CloudXFields::InterstitialAdUnitId)
      .Optional("rewardedAdUnitId", &CloudXFields::RewardedAdUnitId);
  return description;
}

AppOpenAdsFields::AppOpenAdsFields(Text adUnitId) : AdUnitId(std::move(adUnitId)) {}

const ModelDescription<AppOpenAdsFields>& AppOpenAdsFields::Describe() {
  static const auto description =
      ModelDescription<AppOpenAdsFields>("AppOpenAdsFields").Optional("adUnitId", &AppOpenAdsFields::AdUnitId);
  return description;
}

AmazonApsFields::AmazonApsFields(Text appId, Text bannerSlotId, Text videoInterstitialSlotId, Text rewardedVideoSlotId)
    : AppId(std::move(appId)),
      BannerSlotId(std::move(bannerSlotId)),
      VideoInterstitialSlotId(std::move(videoInterstitialSlotId)),
      RewardedVideoSlotId(std::move(rewardedVideoSlotId)) {}

const ModelDescription<AmazonApsFields>& AmazonApsFields::Describe() {
  // The keys place the word "video" differently, "videoInterstitialSlotId" but
  // "rewardedVideoSlotId", and have to keep that spelling to match the document.
  static const auto description = ModelDescription<AmazonApsFields>("AmazonApsFields")
      .Optional("appId", &AmazonApsFields::AppId)
      .Optional("bannerSlotId", &AmazonApsFields::BannerSlotId)
      .Optional("videoInterstitialSlotId", &AmazonApsFields::VideoInterstitialSlotId)
      .Optional("rewardedVideoSlotId", &AmazonApsFields::RewardedVideoSlotId);
  return description;
}

AdMobBackfillFields::AdMobBackfillFields(Text bannerAdUnitId, Text interstitialAdUnitId,
                                         Velmo::Client::List<std::string> rewardedAdUnitIds)
    : BannerAdUnitId(std::move(bannerAdUnitId)),
      InterstitialAdUnitId(std::move(interstitialAdUnitId)),
      RewardedAdUnitIds(std::move(rewardedAdUnitIds)) {
  // Has to come after the initialisers, so that the check looks at the list moved in and not at an
  // unset one.
  CheckRequired();
}

const ModelDescription<AdMobBackfillFields>& AdMobBackfillFields::Describe() {
  // Here the list is the required member, while the two single units may be missing.
  static const auto description = ModelDescription<AdMobBackfillFields>("AdMobBackfillFields")
      .Optional("bannerAdUnitId", &AdMobBackfillFields::BannerAdUnitId)
      .Optional("interstitialAdUnitId", &AdMobBackfillFields::InterstitialAdUnitId)
      .Required("rewardedAdUnitIds", &AdMobBackfillFields::RewardedAdUnitIds);
  return description;
}

}  // namespace Velmo::BGameApi::Model
