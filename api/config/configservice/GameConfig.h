#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BConfigApi::Model {

#define VELMO_CONFIG_GAME_CONFIG_MEMBERS(X) \
  X(Text, Tag, "tag", Required)             \
  X(Map, Data, "data", Required)

// One configuration document of a game, addressed by its tag; the data keeps any JSON values
// as they came.
class GameConfig : public Velmo::Client::ModelBase<GameConfig> {
 public:
  VELMO_MODEL(GameConfig, VELMO_CONFIG_GAME_CONFIG_MEMBERS)
};

}  // namespace Velmo::BConfigApi::Model
