#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "api/client/ClientCopy.h"
#include "api/client/model/AbstractOpenAPISchema.h"

namespace Velmo::BAdEventService::Client {

// The ad-event service's copy of the client runtime (the generation with "application/json"
// alone in Accept and the form-URL-encoded user agent). The service lives under "/ad-events"
// of the general API address.
struct Traits {
  static constexpr std::string_view kName = "Velmo.BAdEventService";
  static constexpr Velmo::Client::Generation kGeneration = Velmo::Client::Generation::A;
  static constexpr std::string_view kApiVersion = "11.0.0";
  // The general API address followed by "/ad-events".
  static std::string DefaultBasePath() { return "https://api.velmo.games/ad-events"; }
  static std::vector<std::string> ExtraServerUrls() { return {"http://localhost:8080"}; }
};

VELMO_CLIENT_COPY_TYPES(Traits)

}  // namespace Velmo::BAdEventService::Client

namespace Velmo::BAdEventService::Model {
// Base of one-of/any-of bodies; AdEvent does not derive from it.
using AbstractOpenAPISchema = Velmo::Client::AbstractOpenAPISchema;
}  // namespace Velmo::BAdEventService::Model

VELMO_CLIENT_COPY_EXTERN(Velmo::BAdEventService::Client::Traits)
