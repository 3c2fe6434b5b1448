#pragma once
#include <optional>
#include <string>

namespace Velmo::Api::Core::Services {

// Shows the player the reward-offer claim page.
class IRewardAppOfferService {
 public:
  virtual ~IRewardAppOfferService() = default;
  virtual void OpenOfferUrl(const std::optional<std::string>& offerSpecId) = 0;
};

}  // namespace Velmo::Api::Core::Services
