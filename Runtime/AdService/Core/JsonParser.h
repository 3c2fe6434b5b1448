#pragma once
#include <optional>
#include <string>

#include "Runtime/AdService/Core/NetworkRules.h"

namespace Velmo::AdService::Core {

// Reads the two block-list documents. Member names (the networks and "all", "banner", "inter",
// "rewarded") match without regard to ASCII case, the last of equal names winning, and members
// outside the model are ignored; the keys inside "inter" and "rewarded" are kept exactly.
// Text that is not JSON, or a member of the wrong JSON type, throws std::runtime_error. A
// document that is JSON null gives none.
class JsonParser {
 public:
  static std::optional<DeviceBlocked> ParseDeviceBlocked(const std::string& text);
  static std::optional<RamBlocked> ParseRamBlocked(const std::string& text);
};

}  // namespace Velmo::AdService::Core
