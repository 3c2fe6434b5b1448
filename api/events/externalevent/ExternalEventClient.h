#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "api/client/ClientCopy.h"
#include "api/client/model/AbstractOpenAPISchema.h"

namespace Velmo::BExternalEventApi::Client {

// The external-event service's copy of the client runtime (the generation with
// "application/json" alone in Accept and the form-URL-encoded user agent).
struct Traits {
  static constexpr std::string_view kName = "Velmo.BExternalEventApi";
  static constexpr Velmo::Client::Generation kGeneration = Velmo::Client::Generation::A;
  static constexpr std::string_view kApiVersion = "1.0";
  static std::string DefaultBasePath() { return "https://external-events.api.velmo.games"; }
  static std::vector<std::string> ExtraServerUrls() { return {"http://localhost:8080"}; }
};

VELMO_CLIENT_COPY_TYPES(Traits)

}  // namespace Velmo::BExternalEventApi::Client

namespace Velmo::BExternalEventApi::Model {
// Base of one-of/any-of bodies; no record of this client derives from it.
using AbstractOpenAPISchema = Velmo::Client::AbstractOpenAPISchema;
}  // namespace Velmo::BExternalEventApi::Model

VELMO_CLIENT_COPY_EXTERN(Velmo::BExternalEventApi::Client::Traits)
