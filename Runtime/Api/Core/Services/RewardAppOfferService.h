#pragma once
#include <optional>
#include <string>

#include "Runtime/Api/Core/Services/IRewardAppOfferService.h"

namespace Velmo::Api::Core::Services {

// Opens the current player's reward-offer claim page in the system browser. Holds no state.
class RewardAppOfferService : public IRewardAppOfferService {
 public:
  // The page is the same for every offer spec: the argument is not read. Without a session
  // user the facade's InvalidOperationError reaches the caller and nothing is opened.
  void OpenOfferUrl(const std::optional<std::string>& offerSpecId) override;
};

}  // namespace Velmo::Api::Core::Services
