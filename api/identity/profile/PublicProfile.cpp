#include "api/identity/profile/PublicProfile.h"

namespace Velmo::BProfileApi::Model {

PublicProfile::PublicProfile(Velmo::Client::Uuid userId, Velmo::Client::Text displayName,
                             Velmo::Client::Text avatarIconUrl, std::int32_t avatarIconIndex,
                             std::int32_t backgroundIndex, std::int32_t frameIndex, ProfileData data)
    : UserId(userId),
      DisplayName(std::move(displayName)),
      AvatarIconUrl(std::move(avatarIconUrl)),
      AvatarIconIndex(avatarIconIndex),
      BackgroundIndex(backgroundIndex),
      FrameIndex(frameIndex),
      Data(std::move(data)) {
  CheckRequired();
}

const Velmo::Client::ModelDescription<PublicProfile>& PublicProfile::Describe() {
  static const auto description = Velmo::Client::ModelDescription<PublicProfile>("PublicProfile")
      .Required("userId", &PublicProfile::UserId)
      .Required("displayName", &PublicProfile::DisplayName)
      .Required("avatarIconUrl", &PublicProfile::AvatarIconUrl)
      .Required("avatarIconIndex", &PublicProfile::AvatarIconIndex)
      .Required("backgroundIndex", &PublicProfile::BackgroundIndex)
      .Required("frameIndex", &PublicProfile::FrameIndex)
      .Required("data", &PublicProfile::Data);
  return description;
}

}  // namespace Velmo::BProfileApi::Model
