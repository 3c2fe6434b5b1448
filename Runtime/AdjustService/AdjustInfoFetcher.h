#pragma once
#include "Runtime/AdjustService/IAttributionFetcher.h"

namespace Velmo {

// The attribution fetcher over the attribution adapter. It keeps nothing: every answer is the
// adapter's, read at the moment of the call.
class AdjustInfoFetcher final : public IAttributionFetcher {
 public:
  bool AreAdIdsAllowed() const override;
  engine::Task<std::string> GetAdjustIdAsync() override;
  engine::Task<std::string> GetAdjustIdfvAsync() override;
  engine::Task<std::optional<std::string>> GetVendorIdAsync() override;
  std::string GetNetworkInfo() override;
  std::string GetCampaignInfo() override;
  // The channel is the tracker name.
  std::string GetChannelInfo() override;
  std::string GetOfferIdInfo() override;
};

}  // namespace Velmo
