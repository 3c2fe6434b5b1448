#pragma once
#include <string>
#include <string_view>

#include "api/client/ClientCopy.h"
#include "api/client/model/AbstractOpenAPISchema.h"

namespace Velmo::BCrossPromotionApi::Client {

// The cross-promotion service's copy of the client runtime (the older form of the generation
// with "application/json" alone in Accept and the form-URL-encoded user agent); one server
// entry, the service's address.
struct Traits {
  static constexpr std::string_view kName = "Velmo.BCrossPromotionApi";
  static constexpr Velmo::Client::Generation kGeneration = Velmo::Client::Generation::A;
  static constexpr std::string_view kApiVersion = "1.2.5";
  static std::string DefaultBasePath() { return "https://cross-promotion.api.velmo.games"; }
};

VELMO_CLIENT_COPY_TYPES(Traits)

}  // namespace Velmo::BCrossPromotionApi::Client

namespace Velmo::BCrossPromotionApi::Model {
// Base of one-of/any-of bodies; no record of this client derives from it.
using AbstractOpenAPISchema = Velmo::Client::AbstractOpenAPISchema;
}  // namespace Velmo::BCrossPromotionApi::Model

VELMO_CLIENT_COPY_EXTERN(Velmo::BCrossPromotionApi::Client::Traits)
