#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "api/client/ClientCopy.h"

// The authorization server's copy of the REST client runtime.
namespace Velmo::BAuthServer::Client {

struct Traits {
  static constexpr std::string_view kName = "Velmo.BAuthServer";
  static constexpr Velmo::Client::Generation kGeneration = Velmo::Client::Generation::B;
  static constexpr std::string_view kApiVersion = "40.0.0";
  static std::string DefaultBasePath() { return "https://auth.api.velmo.games"; }
  // A local authorization server for development.
  static std::vector<std::string> ExtraServerUrls() { return {"http://localhost:8080"}; }
};

VELMO_CLIENT_COPY_TYPES(Traits)

}  // namespace Velmo::BAuthServer::Client

VELMO_CLIENT_COPY_EXTERN(Velmo::BAuthServer::Client::Traits)
