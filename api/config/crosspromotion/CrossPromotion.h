#pragma once
#include <memory>

#include "api/client/model/ModelBase.h"
#include "api/client/model/Uuid.h"
#include "api/config/crosspromotion/Game.h"
#include "api/config/crosspromotion/User.h"

namespace Velmo::BCrossPromotionApi::Model {

#define VELMO_CROSS_PROMOTION_CROSS_PROMOTION_MEMBERS(X)                                   \
  X(Uuid, Id, "id", Required)                                                              \
  X(std::shared_ptr<::Velmo::BCrossPromotionApi::Model::Game>, Source, "source", Required) \
  X(std::shared_ptr<::Velmo::BCrossPromotionApi::Model::Game>, Game, "game", Required)     \
  X(std::shared_ptr<::Velmo::BCrossPromotionApi::Model::User>, User, "user", Required)     \
  X(StatusEnum, Status, "status", Required)                                                \
  X(TypeEnum, Type, "type", Required)

// One cross-promotion of a target game to a user from a source game. Decoded through the full
// constructor, so a null or absent source, game or user fails the decode.
class CrossPromotion : public Velmo::Client::ModelBase<CrossPromotion> {
 public:
  enum class StatusEnum { PENDING = 0, LAUNCHED = 1, REWARDED = 2, DEFAULT = 3 };
  friend const Velmo::Client::EnumTable<StatusEnum>& DescribeEnum(StatusEnum);
  enum class TypeEnum { TYPE1 = 0, TYPE2 = 1 };
  friend const Velmo::Client::EnumTable<TypeEnum>& DescribeEnum(TypeEnum);

  VELMO_MODEL_WITH_PARAMETERLESS_CONSTRUCTOR(CrossPromotion, VELMO_CROSS_PROMOTION_CROSS_PROMOTION_MEMBERS)
};

}  // namespace Velmo::BCrossPromotionApi::Model
