/*
 * Describes a player's profile as one macro list, which the class declaration and its definitions
 * both expand.
 */
#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::BLeaderboardApi::Model {

// Each row holds the type, member name, JSON name and presence rule; editing a row changes the
// declaration and the definitions together.
#define VELMO_LEADERBOARD_PROFILE_MEMBERS(X)                    \
  X(Uuid, UserId, "userId", Required)                           \
  X(Text, DisplayName, "displayName", Required)                 \
  X(Text, AvatarIconUrl, "avatarIconUrl", Required)             \
  X(std::int32_t, AvatarIconIndex, "avatarIconIndex", Required) \
  X(std::int32_t, BackgroundIndex, "backgroundIndex", Required) \
  X(std::int32_t, FrameIndex, "frameIndex", Required)

// The public profile of the player in one ranking row.
class Profile : public Velmo::Client::ModelBase<Profile> {
 public:
  VELMO_MODEL(Profile, VELMO_LEADERBOARD_PROFILE_MEMBERS)
};

}  // namespace Velmo::BLeaderboardApi::Model
