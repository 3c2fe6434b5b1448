#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BCrossPromotionApi::Model {

#define VELMO_CROSS_PROMOTION_PROFILE_MEMBERS(X) \
  X(Text, DisplayName, "displayName", Required)  \
  X(Text, AvatarIconUrl, "avatarIconUrl", Required)

// The displayed identity of a cross-promotion user; decoded through the full constructor.
class Profile : public Velmo::Client::ModelBase<Profile> {
 public:
  VELMO_MODEL_WITH_PARAMETERLESS_CONSTRUCTOR(Profile, VELMO_CROSS_PROMOTION_PROFILE_MEMBERS)
};

}  // namespace Velmo::BCrossPromotionApi::Model
