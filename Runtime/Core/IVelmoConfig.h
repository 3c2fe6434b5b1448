#pragma once
#include <string>

#include "Runtime/Core/AdjustEnvironment.h"

namespace Velmo::Core::Config {

// Where the runtime's per-game settings come from.
class IVelmoConfig {
 public:
  virtual ~IVelmoConfig() = default;
  // The game's id at the back end.
  virtual std::string GameId() const = 0;
  // The attribution SDK's app token.
  virtual std::string AdjustAppToken() const = 0;
  virtual Config::AdjustEnvironment AdjustEnvironment() const = 0;
};

}  // namespace Velmo::Core::Config
