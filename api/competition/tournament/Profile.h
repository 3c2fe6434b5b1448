#pragma once

#include "api/client/model/ModelBase.h"

namespace Velmo::BTournamentApi::Model {

#define VELMO_TOURNAMENT_PROFILE_MEMBERS(X)       \
  X(Text, DisplayName, "displayName", Required)   \
  X(Text, AvatarIconUrl, "avatarIconUrl", Required)

// A user's public name and avatar as the tournament service shows them.
class Profile : public Velmo::Client::ModelBase<Profile> {
 public:
  VELMO_MODEL(Profile, VELMO_TOURNAMENT_PROFILE_MEMBERS)
};

}  // namespace Velmo::BTournamentApi::Model
