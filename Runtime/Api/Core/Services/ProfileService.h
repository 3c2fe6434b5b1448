#pragma once
#include <memory>
#include <optional>

#include "api/identity/profile/ProfileRestControllerApi.h"
#include "platform/engine/SubscriberList.h"
#include "platform/engine/Task.h"

namespace Velmo::Api::Core::Services {

// Keeps the player's profile as the profile service returns it, announces it and writes it back.
class ProfileService {
 public:
  // Takes a new profile endpoint (one slot shared by every instance) and starts the first fetch
  // in the background.
  void Init();
  // Sends the kept profile and keeps the answer; a failure reaches the caller and keeps the old one.
  engine::Task<void> UpdateProfile();

  std::optional<BProfileApi::Model::Profile> Profile;
  // Raised with each profile kept; no replay for late handlers.
  engine::SubscriberList<const BProfileApi::Model::Profile&> ProfileUpdated;

 private:
  engine::Task<void> FetchProfile();

  static std::shared_ptr<BProfileApi::Api::ProfileRestControllerApi> ProfileApi;
};

}  // namespace Velmo::Api::Core::Services
