/*
 * Asks the API facade for the claim address at each call and hands it straight to the engine's
 * opener.
 */
#include "Runtime/Api/Core/Services/RewardAppOfferService.h"

#include "api/facade/ApiUtil.h"
#include "platform/engine/UrlOpener.h"

namespace Velmo::Api::Core::Services {

void RewardAppOfferService::OpenOfferUrl(const std::optional<std::string>& /*offerSpecId*/) {
  engine::UrlOpener::OpenURL(ApiUtil::GetClaimOfferUrl());
}

}  // namespace Velmo::Api::Core::Services
