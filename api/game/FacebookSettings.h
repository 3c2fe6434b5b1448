#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_FACEBOOK_SETTINGS_MEMBERS(X)                 \
  X(Text, FacebookAppId, "facebookAppId", Optional)             \
  X(Text, ClientToken, "clientToken", Optional, .secret = true)

// The app id and client token of the social SDK; the token shows as "***" in text output.
class FacebookSettings : public Velmo::Client::ModelBase<FacebookSettings> {
 public:
  VELMO_MODEL(FacebookSettings, VELMO_GAME_FACEBOOK_SETTINGS_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
