#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_TEAM_RESPONSE_MEMBERS(X)                 \
  X(Uuid, Id, "id", Optional)                               \
  X(Text, Name, "name", Required)                           \
  X(Text, Code, "code", Required)                           \
  X(Text, Description, "description", Required)             \
  X(Text, AvatarUrl, "avatarUrl", Required)                 \
  X(std::int32_t, TotalScore, "totalScore", Required)       \
  X(std::int32_t, RequiredLevel, "requiredLevel", Required) \
  X(std::int32_t, MemberCount, "memberCount", Required)     \
  X(Uuid, OwnerUserId, "ownerUserId", Required)             \
  X(TypeEnum, Type, "type", Required)                       \
  X(RegionEnum, Region, "region", Required)                 \
  X(Uuid, RoomId, "roomId", Required)

// A team as the game service keeps it, with the id of its chat room.
class TeamResponse : public Velmo::Client::ModelBase<TeamResponse> {
 public:
  enum class TypeEnum { PUBLIC = 0, PRIVATE = 1 };
  friend const Velmo::Client::EnumTable<TypeEnum>& DescribeEnum(TypeEnum);
  // The shared region list, numbered from 0; WORLDWIDE travels as "WORLD_WIDE".
  enum class RegionEnum { VELMO_REGION_ENUM_MEMBERS };
  friend const Velmo::Client::EnumTable<RegionEnum>& DescribeEnum(RegionEnum);

  VELMO_MODEL(TeamResponse, VELMO_GAME_TEAM_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
