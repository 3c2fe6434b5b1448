#pragma once
#include <string>

#include "Runtime/Core/IVelmoConfig.h"

namespace Velmo::Core::Config {

// The game's settings asset for the runtime: the values the start-up applies to VelmoConfig.
class VelmoConfigAsset final : public IVelmoConfig {
 public:
  std::string gameId;
  std::string adjustAppToken;
  Config::AdjustEnvironment adjustEnvironment = Config::AdjustEnvironment::Production;

  std::string GameId() const override;
  std::string AdjustAppToken() const override;
  Config::AdjustEnvironment AdjustEnvironment() const override;
};

}  // namespace Velmo::Core::Config
