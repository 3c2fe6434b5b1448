#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "api/client/ClientCopy.h"
#include "api/client/model/AbstractOpenAPISchema.h"

namespace Velmo::BLevelApi::Client {

// The level-progress service's copy of the client runtime (the generation with JSON-first
// Accept and the plain user agent).
struct Traits {
  static constexpr std::string_view kName = "Velmo.BLevelApi";
  static constexpr Velmo::Client::Generation kGeneration = Velmo::Client::Generation::B;
  static constexpr std::string_view kApiVersion = "114.0.0";
  static std::string DefaultBasePath() { return "https://level.api.velmo.games"; }
  static std::vector<std::string> ExtraServerUrls() { return {"http://localhost:8080"}; }
};

VELMO_CLIENT_COPY_TYPES(Traits)

}  // namespace Velmo::BLevelApi::Client

namespace Velmo::BLevelApi::Model {
// Base of one-of/any-of bodies; no record of this client derives from it.
using AbstractOpenAPISchema = Velmo::Client::AbstractOpenAPISchema;
}  // namespace Velmo::BLevelApi::Model

VELMO_CLIENT_COPY_EXTERN(Velmo::BLevelApi::Client::Traits)
