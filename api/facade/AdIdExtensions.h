#pragma once
#include <optional>

#include "api/events/level/ProgressLogRequest.h"
#include "api/game/SessionCreateRequest.h"
#include "api/identity/auth/UserRegistrationRequest.h"

namespace Velmo::Api {

// Copies of request records with their advertising ids removed, for a user who does not allow
// tracking. The copies are whole values: they share nothing with the record given.
class AdIdExtensions {
 public:
  // Each: a null request fails with ArgumentNullError("request").
  static BAuthServer::Model::UserRegistrationRequest WithoutAdIds(
      const std::optional<BAuthServer::Model::UserRegistrationRequest>& request);
  static BGameApi::Model::SessionCreateRequest WithoutAdIds(
      const std::optional<BGameApi::Model::SessionCreateRequest>& request);
  static BLevelApi::Model::ProgressLogRequest WithoutAdIds(
      const std::optional<BLevelApi::Model::ProgressLogRequest>& request);
};

}  // namespace Velmo::Api
