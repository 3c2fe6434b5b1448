#include "api/identity/profile/Profile.h"

namespace Velmo::BProfileApi::Model {

const Velmo::Client::EnumTable<Profile::GenderEnum>& DescribeEnum(Profile::GenderEnum) {
  using enum Profile::GenderEnum;
  static const Velmo::Client::EnumTable<Profile::GenderEnum> table(
      "GenderEnum", {{MALE, "MALE"}, {FEMALE, "FEMALE"}, {UNKNOWN, "UNKNOWN"}});
  return table;
}

const Velmo::Client::EnumTable<Profile::RegionEnum>& DescribeEnum(Profile::RegionEnum) {
  static const auto table = Velmo::Client::EnumTable<Profile::RegionEnum>::Numbered(
      "RegionEnum", 0, Velmo::Client::kRegionWireTexts);
  return table;
}

const Velmo::Client::EnumTable<Profile::PlatformEnum>& DescribeEnum(Profile::PlatformEnum) {
  using enum Profile::PlatformEnum;
  static const Velmo::Client::EnumTable<Profile::PlatformEnum> table("PlatformEnum",
                                                                     {{IOS, "IOS"}, {ANDROID, "ANDROID"}});
  return table;
}

Profile::Profile(Velmo::Client::Text displayName, Velmo::Client::Text avatarIconUrl, GenderEnum gender,
                 std::int32_t age, RegionEnum region, PlatformEnum platform, std::int32_t avatarIconIndex,
                 std::int32_t backgroundIndex, std::int32_t frameIndex, ProfileData data)
    : DisplayName(std::move(displayName)),
      AvatarIconUrl(std::move(avatarIconUrl)),
      Gender(gender),
      Age(age),
      Region(region),
      Platform(platform),
      AvatarIconIndex(avatarIconIndex),
      BackgroundIndex(backgroundIndex),
      FrameIndex(frameIndex),
      Data(std::move(data)) {
  CheckRequired();
}

const Velmo::Client::ModelDescription<Profile>& Profile::Describe() {
  static const auto description = Velmo::Client::ModelDescription<Profile>("Profile")
      .Required("displayName", &Profile::DisplayName)
      .Required("avatarIconUrl", &Profile::AvatarIconUrl)
      .Required("gender", &Profile::Gender)
      .Required("age", &Profile::Age)
      .Required("region", &Profile::Region)
      .Required("platform", &Profile::Platform)
      .Required("avatarIconIndex", &Profile::AvatarIconIndex)
      .Required("backgroundIndex", &Profile::BackgroundIndex)
      .Required("frameIndex", &Profile::FrameIndex)
      .Required("data", &Profile::Data);
  return description;
}

}  // namespace Velmo::BProfileApi::Model
