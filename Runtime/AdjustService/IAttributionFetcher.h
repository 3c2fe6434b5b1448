#pragma once
#include <optional>
#include <string>

#include "platform/engine/Task.h"

namespace Velmo {

// How the back-end side learns the device's ids and its attribution without knowing the
// attribution SDK.
class IAttributionFetcher {
 public:
  virtual ~IAttributionFetcher() = default;
  // Whether advertising ids may be shared (known consent that allows analytics).
  virtual bool AreAdIdsAllowed() const = 0;
  // The attribution id; the empty text when none could be obtained.
  virtual engine::Task<std::string> GetAdjustIdAsync() = 0;
  virtual engine::Task<std::string> GetAdjustIdfvAsync() = 0;
  // The advertising id, or null when ad ids are not allowed.
  virtual engine::Task<std::optional<std::string>> GetVendorIdAsync() = 0;
  virtual std::string GetNetworkInfo() = 0;
  virtual std::string GetCampaignInfo() = 0;
  virtual std::string GetChannelInfo() = 0;
  virtual std::string GetOfferIdInfo() = 0;
};

}  // namespace Velmo
