#pragma once
#include "api/client/model/ModelBase.h"
#include "api/client/model/Uuid.h"

namespace Velmo::BCrossPromotionApi::Model {

#define VELMO_CROSS_PROMOTION_GAME_MEMBERS(X) \
  X(Uuid, Id, "id", Required)                 \
  X(Text, Name, "name", Required)             \
  X(Text, Description, "description", Required)

// A game known to the cross-promotion service. Decoding runs the full constructor's checks, so
// a null or absent name or description fails the decode.
class Game : public Velmo::Client::ModelBase<Game> {
 public:
  VELMO_MODEL_WITH_PARAMETERLESS_CONSTRUCTOR(Game, VELMO_CROSS_PROMOTION_GAME_MEMBERS)
};

}  // namespace Velmo::BCrossPromotionApi::Model
