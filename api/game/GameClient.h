/*
 * Configures the shared REST client runtime for the game service through one traits type, which
 * the endpoint classes then build on.
 */
#pragma once
#include <string>
#include <string_view>

#include "api/client/ClientCopy.h"

// The game service's copy of the REST client runtime.
namespace Velmo::BGameApi::Client {

struct Traits {
  static constexpr std::string_view kName = "Velmo.BGameApi";
  static constexpr Velmo::Client::Generation kGeneration = Velmo::Client::Generation::B;
  static constexpr std::string_view kApiVersion = "11.1.0";
  static std::string DefaultBasePath() { return "https://game.api.velmo.games"; }
};

VELMO_CLIENT_COPY_TYPES(Traits)

}  // namespace Velmo::BGameApi::Client

// Must name the same Traits as the instantiation in GameClient.cpp.
VELMO_CLIENT_COPY_EXTERN(Velmo::BGameApi::Client::Traits)
