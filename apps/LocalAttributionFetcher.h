#pragma once
#include <optional>
#include <string>

#include "Runtime/AdjustService/IAttributionFetcher.h"

namespace sudoku {

// The attribution ids the app gives the back-end services on this machine: fixed stand-in ids
// of an organic install that allows advertising ids, answered at once.
class LocalAttributionFetcher final : public Velmo::IAttributionFetcher {
 public:
  static constexpr const char* AdjustId = "5c1d0e2f4a6b8c9d0e1f2a3b4c5d6e7f";
  static constexpr const char* AdvertisingId = "6a1b7c2d-3e4f-4a5b-8c6d-7e8f9a0b1c2d";

  bool AreAdIdsAllowed() const override { return true; }
  engine::Task<std::string> GetAdjustIdAsync() override;
  engine::Task<std::string> GetAdjustIdfvAsync() override;
  engine::Task<std::optional<std::string>> GetVendorIdAsync() override;
  std::string GetNetworkInfo() override { return "Organic"; }
  std::string GetCampaignInfo() override { return ""; }
  std::string GetChannelInfo() override { return ""; }
  std::string GetOfferIdInfo() override { return ""; }
};

}  // namespace sudoku
