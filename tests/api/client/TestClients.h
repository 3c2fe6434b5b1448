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
struct Traits {
  static constexpr std::string_view kName = "Velmo.TestA";
  static constexpr Velmo::Client::Generation kGeneration = Velmo::Client::Generation::A;
  static constexpr std::string_view kApiVersion = "1.0.0";
  static std::string DefaultBasePath() { return "https://a.example.test"; }
};
VELMO_CLIENT_COPY_TYPES(Traits)
}  // namespace Velmo::TestA::Client

namespace Velmo::TestB::Model {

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
class IProfilesApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::optional<Model::Profile> GetProfile(std::optional<std::string> userId,
                                                   std::optional<std::string> fields = {}) = 0;
  virtual Client::ApiResponse<Model::Profile> GetProfileWithHttpInfo(std::optional<std::string> userId,
                                                                     std::optional<std::string> fields = {}) = 0;
  virtual std::string SaveProfile(std::optional<Model::Profile> profile) = 0;
  virtual Client::ApiResponse<std::string> SaveProfileWithHttpInfo(std::optional<Model::Profile> profile) = 0;
};

class IProfilesApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::optional<Model::Profile>> GetProfileAsync(std::optional<std::string> userId,
                                                                      std::optional<std::string> fields = {},
                                                                      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::Profile>> GetProfileWithHttpInfoAsync(
      std::optional<std::string> userId, std::optional<std::string> fields = {},
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::string> SaveProfileAsync(std::optional<Model::Profile> profile,
                                                     engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::string>> SaveProfileWithHttpInfoAsync(
      std::optional<Model::Profile> profile, engine::CancellationToken token = {}) = 0;
};

class IProfilesApi : public IProfilesApiSync, public IProfilesApiAsync {};

class ProfilesApi : public Client::ApiAccessor, public IProfilesApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::optional<Model::Profile> GetProfile(std::optional<std::string> userId,
                                           std::optional<std::string> fields = {}) override;
  Client::ApiResponse<Model::Profile> GetProfileWithHttpInfo(std::optional<std::string> userId,
                                                             std::optional<std::string> fields = {}) override;
  engine::Task<std::optional<Model::Profile>> GetProfileAsync(std::optional<std::string> userId,
                                                              std::optional<std::string> fields = {},
                                                              engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::Profile>> GetProfileWithHttpInfoAsync(
      std::optional<std::string> userId, std::optional<std::string> fields = {},
      engine::CancellationToken token = {}) override;

  std::string SaveProfile(std::optional<Model::Profile> profile) override;
  Client::ApiResponse<std::string> SaveProfileWithHttpInfo(std::optional<Model::Profile> profile) override;
  engine::Task<std::string> SaveProfileAsync(std::optional<Model::Profile> profile,
                                             engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::string>> SaveProfileWithHttpInfoAsync(
      std::optional<Model::Profile> profile, engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::TestB::Api

VELMO_CLIENT_COPY_EXTERN(Velmo::TestB::Client::Traits)
VELMO_CLIENT_COPY_EXTERN(Velmo::TestA::Client::Traits)
