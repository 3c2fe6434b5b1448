#pragma once
#include <memory>

#include "api/client/model/ModelBase.h"
#include "api/game/PlatformValues.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_MAX_SETTINGS_MEMBERS(X)                                               \
  X(std::shared_ptr<PlatformValuesAdUnitTriple>, AdConfig, "adConfig", Required)         \
  X(std::shared_ptr<PlatformValuesWaterfall3Fields>, Waterfall3, "waterfall3", Required) \
  X(std::shared_ptr<PlatformValuesNeftaFields>, Nefta, "nefta", Required)

// The ad-mediation SDK's setup: its ad units, its three-tier interstitial waterfall and one
// further network, each per platform and each required.
class MaxSettings : public Velmo::Client::ModelBase<MaxSettings> {
 public:
  VELMO_MODEL(MaxSettings, VELMO_GAME_MAX_SETTINGS_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
