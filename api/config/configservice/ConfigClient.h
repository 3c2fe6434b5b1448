#pragma once
#include <string>
#include <string_view>

#include "api/client/ClientCopy.h"
#include "api/client/model/AbstractOpenAPISchema.h"

namespace Velmo::BConfigApi::Client {

// The configuration service's copy of the client runtime (the generation with
// "application/json" alone in Accept and the form-URL-encoded user agent); one server entry,
// the service's address.
struct Traits {
  static constexpr std::string_view kName = "Velmo.BConfigApi";
  static constexpr Velmo::Client::Generation kGeneration = Velmo::Client::Generation::A;
  static constexpr std::string_view kApiVersion = "21.0.0";
  static std::string DefaultBasePath() { return "https://config.api.velmo.games"; }
};

VELMO_CLIENT_COPY_TYPES(Traits)

}  // namespace Velmo::BConfigApi::Client

namespace Velmo::BConfigApi::Model {
// Base of one-of/any-of bodies; no model of this client derives from it.
using AbstractOpenAPISchema = Velmo::Client::AbstractOpenAPISchema;
}  // namespace Velmo::BConfigApi::Model

VELMO_CLIENT_COPY_EXTERN(Velmo::BConfigApi::Client::Traits)
