#pragma once
#include <optional>
#include <string>

namespace admediation {

// Why the mediation SDK could not load or show an ad.
struct ErrorInfo {
  int code = 0;
  std::optional<std::string> message;
};

}  // namespace admediation
