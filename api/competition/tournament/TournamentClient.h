#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "api/client/ClientCopy.h"
#include "api/client/model/AbstractOpenAPISchema.h"

namespace Velmo::BTournamentApi::Client {

// The tournament service's copy of the client runtime: the generation that sends
// "application/json" alone in Accept and form-encodes its user agent. Once the facade's JSON
// defaults leave nulls out, a JSON null for a value member keeps the member's default.
struct Traits {
  static constexpr std::string_view kName = "Velmo.BTournamentApi";
  static constexpr Velmo::Client::Generation kGeneration = Velmo::Client::Generation::A;
  static constexpr std::string_view kApiVersion = "88.0.0";
  static constexpr bool kNullRuleAppliesToReading = true;
  static std::string DefaultBasePath() { return "https://tournament.api.velmo.games"; }
  static std::vector<std::string> ExtraServerUrls() { return {"http://localhost:8080"}; }
};

VELMO_CLIENT_COPY_TYPES(Traits)

}  // namespace Velmo::BTournamentApi::Client

namespace Velmo::BTournamentApi::Model {
// Base of one-of/any-of bodies; no model of this client derives from it.
using AbstractOpenAPISchema = Velmo::Client::AbstractOpenAPISchema;
}  // namespace Velmo::BTournamentApi::Model

VELMO_CLIENT_COPY_EXTERN(Velmo::BTournamentApi::Client::Traits)
