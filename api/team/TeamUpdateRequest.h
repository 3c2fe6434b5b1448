#pragma once
#include <cstdint>
#include <optional>

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_TEAM_UPDATE_REQUEST_MEMBERS(X)    \
  X(Text, Description, "description", Required)      \
  X(std::optional<TypeEnum>, Type, "type", Optional) \
  X(std::int32_t, RequiredLevel, "requiredLevel", Optional)

// The changes to a team. The description always goes out; the type only when set and the required
// level only when not 0.
class TeamUpdateRequest : public Velmo::Client::ModelBase<TeamUpdateRequest> {
 public:
  enum class TypeEnum { PUBLIC = 0, PRIVATE = 1 };
  friend const Velmo::Client::EnumTable<TypeEnum>& DescribeEnum(TypeEnum);

  VELMO_MODEL(TeamUpdateRequest, VELMO_GAME_TEAM_UPDATE_REQUEST_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
