#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "api/client/ClientCopy.h"
#include "api/client/model/AbstractOpenAPISchema.h"

namespace Velmo::BActivityApi::Client {

// The activity service's copy of the client runtime (the generation with "application/json"
// alone in Accept and the form-URL-encoded user agent). Its second server entry is the base
// address again.
struct Traits {
  static constexpr std::string_view kName = "Velmo.BActivityApi";
  static constexpr Velmo::Client::Generation kGeneration = Velmo::Client::Generation::A;
  static constexpr std::string_view kApiVersion = "19.0.0";
  static std::string DefaultBasePath() { return "https://activity.api.velmo.games"; }
  static std::vector<std::string> ExtraServerUrls() { return {DefaultBasePath()}; }
};

VELMO_CLIENT_COPY_TYPES(Traits)

}  // namespace Velmo::BActivityApi::Client

namespace Velmo::BActivityApi::Model {
// Base of one-of/any-of bodies; this client has no records at all.
using AbstractOpenAPISchema = Velmo::Client::AbstractOpenAPISchema;
}  // namespace Velmo::BActivityApi::Model

VELMO_CLIENT_COPY_EXTERN(Velmo::BActivityApi::Client::Traits)
