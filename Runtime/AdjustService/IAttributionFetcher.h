#pragma once
#include <optional>
#include <string>

#include "platform/engine/Task.h"

namespace Velmo::AdjustService {

// The device's identifiers and attribution as the back-end services need them, without knowing
// the attribution SDK behind them.
class IAttributionFetcher {
 public:
  virtual ~IAttributionFetcher() = default;
  // True when advertising ids may be sent.
  virtual bool AreAdIdsAllowed() const = 0;
  // The attribution id; the empty text when none could be obtained.
  virtual engine::Task<std::string> GetAdjustIdAsync() = 0;
  // The vendor id; the empty text on Android.
  virtual engine::Task<std::string> GetAdjustIdfvAsync() = 0;
  // The advertising id, or none when advertising ids are not allowed.
  virtual engine::Task<std::optional<std::string>> GetVendorIdAsync() = 0;
  virtual std::string GetNetworkInfo() = 0;
  virtual std::string GetCampaignInfo() = 0;
  virtual std::string GetChannelInfo() = 0;
  virtual std::string GetOfferIdInfo() = 0;
};

}  // namespace Velmo::AdjustService
