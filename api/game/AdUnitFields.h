/*
 * Declares plain value models whose public fields can be read and changed directly, with
 * Describe() as the link between those fields and their wire keys. Constructors have a default for
 * every argument, so they also serve as default constructors. Models with a required member add a
 * DecodeKey constructor that sets nothing from arguments and runs no check. A new field needs a
 * member, a constructor parameter and an entry in Describe().
 */
#pragma once
#include <string>

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// The ad-unit values of one platform, one model per ad setup of the game-settings document.

// Banner, interstitial and rewarded ad units.
class AdUnitTriple : public Velmo::Client::ModelBase<AdUnitTriple> {
 public:
  // Being explicit, it also rules out "AdUnitTriple x = {}" and "return {}"; name the type
  // instead. No DecodeKey constructor is needed, since no field is required and the default one
  // already gives a usable blank.
  explicit AdUnitTriple(Velmo::Client::Text bannerAdUnitId = {},
                        Velmo::Client::Text interstitialAdUnitId = {},
                        Velmo::Client::Text rewardedAdUnitId = {});

  Velmo::Client::Text BannerAdUnitId;
  Velmo::Client::Text InterstitialAdUnitId;
  Velmo::Client::Text RewardedAdUnitId;

  static const Velmo::Client::ModelDescription<AdUnitTriple>& Describe();
};

// The three-tier interstitial waterfall.
class Waterfall3Fields : public Velmo::Client::ModelBase<Waterfall3Fields> {
 public:
  explicit Waterfall3Fields(bool enabled = false,
                            Velmo::Client::Text interstitialHighUnitId = {},
                            Velmo::Client::Text interstitialMediumUnitId = {},
                            Velmo::Client::Text interstitialMainUnitId = {});
  // Leaves the flag to its member initialiser and the tiers to their own default state.
  explicit Waterfall3Fields(Velmo::Client::DecodeKey) {}

  // The initialiser matters for the DecodeKey constructor, which does not set the flag; without it
  // the value would be indeterminate.
  bool Enabled{false};
  Velmo::Client::Text InterstitialHighUnitId;
  Velmo::Client::Text InterstitialMediumUnitId;
  Velmo::Client::Text InterstitialMainUnitId;

  static const Velmo::Client::ModelDescription<Waterfall3Fields>& Describe();
};

// The further network of the mediation setup.
class NeftaFields : public Velmo::Client::ModelBase<NeftaFields> {
 public:
  explicit NeftaFields(bool enabled = false,
                       Velmo::Client::Text appId = {},
                       Velmo::Client::Text interstitialBUnitId = {},
                       Velmo::Client::Text rewardedBUnitId = {});
  // Sets no field itself, so a new object is disabled until its flag is filled in.
  explicit NeftaFields(Velmo::Client::DecodeKey) {}

  bool Enabled{false};
  Velmo::Client::Text AppId;
  Velmo::Client::Text InterstitialBUnitId;
  Velmo::Client::Text RewardedBUnitId;

  static const Velmo::Client::ModelDescription<NeftaFields>& Describe();
};

// The three units of AdUnitTriple plus an app key. It is a separate type and not derived from the
// triple, so one cannot be passed where the other is expected.
class CloudXFields : public Velmo::Client::ModelBase<CloudXFields> {
 public:
  explicit CloudXFields(Velmo::Client::Text appKey = {},
                        Velmo::Client::Text bannerAdUnitId = {},
                        Velmo::Client::Text interstitialAdUnitId = {},
                        Velmo::Client::Text rewardedAdUnitId = {});

  Velmo::Client::Text AppKey;
  Velmo::Client::Text BannerAdUnitId;
  Velmo::Client::Text InterstitialAdUnitId;
  Velmo::Client::Text RewardedAdUnitId;

  static const Velmo::Client::ModelDescription<CloudXFields>& Describe();
};

// A single ad unit, kept as a model of its own so that it is described as an object with the key
// "adUnitId" and not as a bare string.
class AppOpenAdsFields : public Velmo::Client::ModelBase<AppOpenAdsFields> {
 public:
  // Explicit, so a text value does not turn into a model unnoticed.
  explicit AppOpenAdsFields(Velmo::Client::Text adUnitId = {});

  Velmo::Client::Text AdUnitId;

  static const Velmo::Client::ModelDescription<AppOpenAdsFields>& Describe();
};

// Holds slot ids beside an app id, where the sibling models hold ad-unit ids; all four are
// optional.
class AmazonApsFields : public Velmo::Client::ModelBase<AmazonApsFields> {
 public:
  explicit AmazonApsFields(Velmo::Client::Text appId = {},
                           Velmo::Client::Text bannerSlotId = {},
                           Velmo::Client::Text videoInterstitialSlotId = {},
                           Velmo::Client::Text rewardedVideoSlotId = {});

  Velmo::Client::Text AppId;
  Velmo::Client::Text BannerSlotId;
  Velmo::Client::Text VideoInterstitialSlotId;
  Velmo::Client::Text RewardedVideoSlotId;

  static const Velmo::Client::ModelDescription<AmazonApsFields>& Describe();
};

// Backfill units; the rewarded units form an ordered list that must be present.
class AdMobBackfillFields : public Velmo::Client::ModelBase<AdMobBackfillFields> {
 public:
  // Without arguments the list is in its default state when the constructor checks the required
  // members.
  explicit AdMobBackfillFields(Velmo::Client::Text bannerAdUnitId = {},
                               Velmo::Client::Text interstitialAdUnitId = {},
                               Velmo::Client::List<std::string> rewardedAdUnitIds = {});
  // Skips that check, so the list can still be unset in an object built this way.
  explicit AdMobBackfillFields(Velmo::Client::DecodeKey) {}

  Velmo::Client::Text BannerAdUnitId;
  Velmo::Client::Text InterstitialAdUnitId;
  Velmo::Client::List<std::string> RewardedAdUnitIds;

  static const Velmo::Client::ModelDescription<AdMobBackfillFields>& Describe();
};

}  // namespace Velmo::BGameApi::Model
