#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"
#include "api/identity/profile/ProfileData.h"

namespace Velmo::BProfileApi::Model {

// The part of a user's profile that other users may see.
class PublicProfile : public Velmo::Client::ModelBase<PublicProfile> {
 public:
  explicit PublicProfile(Velmo::Client::Uuid userId = {}, Velmo::Client::Text displayName = {},
                         Velmo::Client::Text avatarIconUrl = {}, std::int32_t avatarIconIndex = 0,
                         std::int32_t backgroundIndex = 0, std::int32_t frameIndex = 0, ProfileData data = {});
  // Decoding starts from here: every member at its default, nothing checked.
  explicit PublicProfile(Velmo::Client::DecodeKey) {}

  Velmo::Client::Uuid UserId;
  Velmo::Client::Text DisplayName;
  Velmo::Client::Text AvatarIconUrl;
  std::int32_t AvatarIconIndex{0};
  std::int32_t BackgroundIndex{0};
  std::int32_t FrameIndex{0};
  ProfileData Data;

  static const Velmo::Client::ModelDescription<PublicProfile>& Describe();
};

}  // namespace Velmo::BProfileApi::Model
