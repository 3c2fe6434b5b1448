#pragma once
#include <optional>
#include <string>
#include <vector>

namespace attribution {

// What the SDK may share with partners: the overall switch and per-partner options.
struct AdjustThirdPartySharing {
  struct GranularOption {
    std::string partner, key, value;
    bool operator==(const GranularOption&) const = default;
  };

  explicit AdjustThirdPartySharing(std::optional<bool> isEnabled) : isEnabled(isEnabled) {}
  void AddGranularOption(std::string partner, std::string key, std::string value) {
    granularOptions.push_back({std::move(partner), std::move(key), std::move(value)});
  }

  std::optional<bool> isEnabled;
  std::vector<GranularOption> granularOptions;
};

}  // namespace attribution
