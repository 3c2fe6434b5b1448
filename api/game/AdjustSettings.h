#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_ADJUST_SETTINGS_MEMBERS(X)             \
  X(Text, AppToken, "appToken", Optional, .secret = true)

// The app token of the attribution SDK; it shows as "***" in text output.
class AdjustSettings : public Velmo::Client::ModelBase<AdjustSettings> {
 public:
  VELMO_MODEL(AdjustSettings, VELMO_GAME_ADJUST_SETTINGS_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
