#pragma once
#include <string>
#include <string_view>

#include "api/client/ClientCopy.h"
#include "api/client/model/AbstractOpenAPISchema.h"

namespace Velmo::BLeaderboardApi::Client {

// The leaderboard service's copy of the client runtime: the generation that puts JSON types first
// in Accept and keeps its user agent as it is. Once the facade's JSON defaults leave nulls out, a
// JSON null for a value member keeps the member's default.
struct Traits {
  static constexpr std::string_view kName = "Velmo.BLeaderboardApi";
  static constexpr Velmo::Client::Generation kGeneration = Velmo::Client::Generation::B;
  static constexpr std::string_view kApiVersion = "1.4.7";
  static constexpr bool kNullRuleAppliesToReading = true;
  static std::string DefaultBasePath() { return "https://leaderboard.api.velmo.games"; }
};

VELMO_CLIENT_COPY_TYPES(Traits)

}  // namespace Velmo::BLeaderboardApi::Client

namespace Velmo::BLeaderboardApi::Model {
// Base of one-of/any-of bodies; no model of this client derives from it.
using AbstractOpenAPISchema = Velmo::Client::AbstractOpenAPISchema;
}  // namespace Velmo::BLeaderboardApi::Model

VELMO_CLIENT_COPY_EXTERN(Velmo::BLeaderboardApi::Client::Traits)
