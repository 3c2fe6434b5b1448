#pragma once
#include <memory>
#include <optional>
#include <string>

#include "api/game/UserTagRestControllerApi.h"
#include "platform/engine/SubscriberList.h"
#include "platform/engine/Task.h"

namespace Velmo::Api::Core::Services {

// Keeps the user's tag and company as the game service returns them, announces them and saves
// new ones.
class UserTagService {
 public:
  using UserTag = BGameApi::Model::UserTag;

  // Takes a new user-tag endpoint and starts the first fetch in the background.
  void Init();
  // Saves the tag (and the company when one is given), then keeps the new tag with the given
  // company, else the kept one. A missing tag is refused with ArgumentNullError ("tag") before
  // anything is sent; a failed save reaches the caller and keeps the old tag.
  engine::Task<void> UpdateUserTag(std::optional<std::string> tag, std::optional<std::string> company);

  const std::optional<UserTag>& KeptUserTag() const { return userTag_; }
  bool HasTag() const { return userTag_.has_value(); }
  // "" without a kept tag or value.
  std::string Tag() const;
  std::string Company() const;

  // Raised with each tag kept; no replay for late handlers.
  engine::SubscriberList<const UserTag&> UserTagUpdated;

 private:
  engine::Task<void> FetchUserTag();

  std::shared_ptr<BGameApi::Api::UserTagRestControllerApi> userTagApi_;
  std::optional<UserTag> userTag_;
};

}  // namespace Velmo::Api::Core::Services
