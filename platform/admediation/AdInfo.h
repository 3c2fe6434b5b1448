#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace admediation {

// What the mediation SDK tells about one ad: where it came from and what it earned. Any text
// may be missing.
struct AdInfo {
  std::optional<std::string> adUnitIdentifier, adFormat, networkName, placement;
  double revenue = 0;
  std::optional<std::string> revenuePrecision;
  std::int64_t latencyMillis = 0;
  std::optional<std::string> creativeIdentifier;
};

}  // namespace admediation
