#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "api/client/ClientCopy.h"

// The profanity-check service's copy of the REST client runtime.
namespace Velmo::BProfanityCheckApi::Client {

struct Traits {
  static constexpr std::string_view kName = "Velmo.BProfanityCheckApi";
  static constexpr Velmo::Client::Generation kGeneration = Velmo::Client::Generation::A;
  static constexpr std::string_view kApiVersion = "1.0.0";
  static std::string DefaultBasePath() { return "https://profanity.api.velmo.games"; }
  // A local profanity-check service for development.
  static std::vector<std::string> ExtraServerUrls() { return {"http://localhost:8000"}; }
};

VELMO_CLIENT_COPY_TYPES(Traits)

}  // namespace Velmo::BProfanityCheckApi::Client

VELMO_CLIENT_COPY_EXTERN(Velmo::BProfanityCheckApi::Client::Traits)
