#pragma once
#include <cstdint>
#include <optional>

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_TEAM_CREATE_REQUEST_MEMBERS(X)           \
  X(Text, Name, "name", Required)                           \
  X(Text, Description, "description", Required)             \
  X(Text, AvatarUrl, "avatarUrl", Required)                 \
  X(TypeEnum, Type, "type", Required)                       \
  X(std::int32_t, RequiredLevel, "requiredLevel", Required) \
  X(std::optional<RegionEnum>, Region, "region", Optional)

// A new team, the body of creating one. Without a region none is sent; a set region is sent, the
// first member included.
class TeamCreateRequest : public Velmo::Client::ModelBase<TeamCreateRequest> {
 public:
  enum class TypeEnum { PUBLIC = 0, PRIVATE = 1 };
  friend const Velmo::Client::EnumTable<TypeEnum>& DescribeEnum(TypeEnum);
  // The shared region list, numbered from 0; WORLDWIDE travels as "WORLD_WIDE".
  enum class RegionEnum { VELMO_REGION_ENUM_MEMBERS };
  friend const Velmo::Client::EnumTable<RegionEnum>& DescribeEnum(RegionEnum);

  VELMO_MODEL(TeamCreateRequest, VELMO_GAME_TEAM_CREATE_REQUEST_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
