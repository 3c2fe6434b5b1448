#pragma once
#include <optional>
#include <string>

namespace attribution {

// The install's attribution as the SDK delivers it; any field may be missing.
struct AdjustAttribution {
  std::optional<std::string> trackerToken, trackerName, network, campaign, adgroup, creative, clickLabel, costType;
  std::optional<double> costAmount;
  std::optional<std::string> costCurrency, fbInstallReferrer, jsonResponse;
};

}  // namespace attribution
