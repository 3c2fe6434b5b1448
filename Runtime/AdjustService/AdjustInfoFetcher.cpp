/*
 * Forwards each question about ids and attribution without keeping any state: the consent check
 * goes straight to AdjustAdapter, the rest through VelmoAdjustService.
 */
#include "Runtime/AdjustService/AdjustInfoFetcher.h"

#include "Runtime/AdjustService/VelmoAdjustService.h"

namespace Velmo {

bool AdjustInfoFetcher::AreAdIdsAllowed() const { return AdjustAdapter::AreDeviceIdentifiersAllowed(); }

engine::Task<std::string> AdjustInfoFetcher::GetAdjustIdAsync() {
  // Despite the shared name, the service maps this to the adapter's GetCachedOrFetchAdjustIdAsync,
  // so a stored id is returned and the slow repeated SDK requests are made when none is stored.
  auto id = co_await VelmoAdjustService::GetAdjustIdAsync();
  co_return id;
}

engine::Task<std::string> AdjustInfoFetcher::GetAdjustIdfvAsync() {
  auto id = co_await VelmoAdjustService::GetAdjustIdfvAsync();
  co_return id;
}

engine::Task<std::optional<std::string>> AdjustInfoFetcher::GetVendorIdAsync() {
  auto id = co_await VelmoAdjustService::GetVendorIdAsync();
  co_return id;
}

std::string AdjustInfoFetcher::GetNetworkInfo() { return VelmoAdjustService::NetworkInfo(); }
std::string AdjustInfoFetcher::GetCampaignInfo() { return VelmoAdjustService::CampaignInfo(); }
std::string AdjustInfoFetcher::GetChannelInfo() { return VelmoAdjustService::TrackerNameInfo(); }
std::string AdjustInfoFetcher::GetOfferIdInfo() { return VelmoAdjustService::OfferIdInfo(); }

}  // namespace Velmo
