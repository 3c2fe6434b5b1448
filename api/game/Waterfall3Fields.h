/*
 * Holds a switch and the ad unit ids for the high, medium and main tiers. Only Enabled is
 * Required, so it can be true while some or all ids are missing; check each id separately.
 */
#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_WATERFALL3_FIELDS_MEMBERS(X)                           \
  X(bool, Enabled, "enabled", Required)                                   \
  X(Text, InterstitialHighUnitId, "interstitialHighUnitId", Optional)     \
  X(Text, InterstitialMediumUnitId, "interstitialMediumUnitId", Optional) \
  X(Text, InterstitialMainUnitId, "interstitialMainUnitId", Optional)

// The three-tier interstitial waterfall of one platform.
class Waterfall3Fields : public Velmo::Client::ModelBase<Waterfall3Fields> {
 public:
  VELMO_MODEL(Waterfall3Fields, VELMO_GAME_WATERFALL3_FIELDS_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
