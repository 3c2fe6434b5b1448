/*
 * Declares the public view of a profile through one member list, expanded by the class and its
 * source file.
 */
#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"
#include "api/identity/profile/ProfileData.h"

namespace Velmo::BProfileApi::Model {

// Unlike Profile's list, this one has the user's id and leaves out gender, age, region and
// platform. The two lists are independent, so a field wanted in both is added twice.
#define VELMO_PROFILE_PUBLIC_PROFILE_MEMBERS(X)                 \
  X(Uuid, UserId, "userId", Required)                           \
  X(Text, DisplayName, "displayName", Required)                 \
  X(Text, AvatarIconUrl, "avatarIconUrl", Required)             \
  X(std::int32_t, AvatarIconIndex, "avatarIconIndex", Required) \
  X(std::int32_t, BackgroundIndex, "backgroundIndex", Required) \
  X(std::int32_t, FrameIndex, "frameIndex", Required)           \
  X(ProfileData, Data, "data", Required)

// The part of a user's profile that other users may see.
class PublicProfile : public Velmo::Client::ModelBase<PublicProfile> {
 public:
  VELMO_MODEL(PublicProfile, VELMO_PROFILE_PUBLIC_PROFILE_MEMBERS)
};

}  // namespace Velmo::BProfileApi::Model
