/*
 * Declares two test clients, one for each generation, plus a Profile model and a ProfilesApi on
 * the generation B side. Each Traits struct feeds VELMO_CLIENT_COPY_TYPES, which declares that
 * namespace's client types. The model and the endpoints are driven by list macros that the source
 * file expands again for the definitions.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/client/ClientCopy.h"
#include "api/client/model/ModelBase.h"
#include "platform/engine/Task.h"

// Two runtime copies of the two generations, and a small endpoint class written the way the
// runtime's README tells, for the runtime's own tests.
namespace Velmo::TestB::Client {
struct Traits {
  static constexpr std::string_view kName = "Velmo.TestB";
  static constexpr Velmo::Client::Generation kGeneration = Velmo::Client::Generation::B;
  static constexpr std::string_view kApiVersion = "2.0.0";
  static std::string DefaultBasePath() { return "https://b.example.test"; }
  static std::vector<std::string> ExtraServerUrls() { return {"http://localhost:8080"}; }
};
VELMO_CLIENT_COPY_TYPES(Traits)
}  // namespace Velmo::TestB::Client

namespace Velmo::TestA::Client {
// Has no ExtraServerUrls, unlike the generation B Traits, so code that takes either one cannot
// count on that function.
struct Traits {
  static constexpr std::string_view kName = "Velmo.TestA";
  static constexpr Velmo::Client::Generation kGeneration = Velmo::Client::Generation::A;
  static constexpr std::string_view kApiVersion = "1.0.0";
  static std::string DefaultBasePath() { return "https://a.example.test"; }
};
VELMO_CLIENT_COPY_TYPES(Traits)
}  // namespace Velmo::TestA::Client

namespace Velmo::TestB::Model {

// The class below and VELMO_MODEL_DEFINITION in the source file both expand this list, so a member
// changed here changes in both places.
#define VELMO_TESTB_PROFILE_MEMBERS(X)   \
  X(Text, Name, "name", Required)        \
  X(std::int32_t, Level, "level", Optional)

class Profile : public Velmo::Client::ModelBase<Profile> {
 public:
  VELMO_MODEL(Profile, VELMO_TESTB_PROFILE_MEMBERS)
};

}  // namespace Velmo::TestB::Model

namespace Velmo::TestB::Api {

// GET /v1/profiles/{userId}?fields=... and POST /v1/profiles, in all four forms.
#define VELMO_TESTB_PROFILES_OPERATIONS(X)                                                                   \
  X(Model::Profile, GetProfile, (Get, "/v1/profiles/{userId}"), (std::optional<std::string>, userId, Path), \
    (std::optional<std::string>, fields, Query, {}))                                                         \
  X(std::string, SaveProfile, (Post, "/v1/profiles"), (std::optional<Model::Profile>, profile, Body.Required()))
// userId is optional in its C++ type although it fills a path segment, while fields carries an
// empty default.
VELMO_ENDPOINT(ProfilesApi, VELMO_TESTB_PROFILES_OPERATIONS);

}  // namespace Velmo::TestB::Api

VELMO_CLIENT_COPY_EXTERN(Velmo::TestB::Client::Traits)
VELMO_CLIENT_COPY_EXTERN(Velmo::TestA::Client::Traits)
