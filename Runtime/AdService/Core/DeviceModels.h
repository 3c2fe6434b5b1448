#pragma once
#include <optional>
#include <string>

namespace Velmo::AdService::Core {

// The device models one network is blocked for, per ad type: each a text of model names
// separated by commas.
struct DeviceModels {
  std::optional<std::string> All, Banner, Inter, Rewarded;
};

}  // namespace Velmo::AdService::Core
