/*
 * Describes the profile service to the shared client runtime through a Traits struct, and declares
 * the runtime types made from it.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "api/client/ClientCopy.h"

// The profile service's copy of the REST client runtime.
namespace Velmo::BProfileApi::Client {

struct Traits {
  static constexpr std::string_view kName = "Velmo.BProfileApi";
  static constexpr Velmo::Client::Generation kGeneration = Velmo::Client::Generation::A;
  static constexpr std::string_view kApiVersion = "30.0.0";
  static std::string DefaultBasePath() { return "https://profile.api.velmo.games"; }
};

VELMO_CLIENT_COPY_TYPES(Traits)

}  // namespace Velmo::BProfileApi::Client

// Pairs with the instantiation in ProfileClient.cpp; both stand outside the namespace and so name
// Traits in full.
VELMO_CLIENT_COPY_EXTERN(Velmo::BProfileApi::Client::Traits)
