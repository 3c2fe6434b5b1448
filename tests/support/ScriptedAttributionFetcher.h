#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/AdjustService/IAttributionFetcher.h"

namespace testing_support {

// An attribution fetcher whose answers a test sets: the ids, whether advertising ids are allowed,
// a failure of the asynchronous calls and a (virtual) delay before they answer. Records which
// asynchronous calls were made, in order.
class ScriptedAttributionFetcher : public Velmo::IAttributionFetcher {
 public:
  bool adIdsAllowed = true;
  std::string adjustId = "adjust-1";
  std::string idfv;
  std::optional<std::string> vendorId = std::string("gaid-1");
  std::string network = "Organic";
  std::string campaign = "campaign-1";
  std::string channel = "tracker-1";
  std::string offerId;
  // When set, every asynchronous call fails with this message.
  std::optional<std::string> failure;
  // Virtual time each asynchronous call takes.
  std::chrono::milliseconds delay{0};

  std::vector<std::string> calls;

  bool AreAdIdsAllowed() const override { return adIdsAllowed; }
  engine::Task<std::string> GetAdjustIdAsync() override;
  engine::Task<std::string> GetAdjustIdfvAsync() override;
  engine::Task<std::optional<std::string>> GetVendorIdAsync() override;
  std::string GetNetworkInfo() override { return network; }
  std::string GetCampaignInfo() override { return campaign; }
  std::string GetChannelInfo() override { return channel; }
  std::string GetOfferIdInfo() override { return offerId; }

 private:
  engine::Task<void> Answer(std::string call);
};

}  // namespace testing_support
