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

class Profile : public Velmo::Client::ModelBase<Profile> {
 public:
  explicit Profile(Velmo::Client::Text name = {}, std::int32_t level = 0);
  explicit Profile(Velmo::Client::DecodeKey) {}

  Velmo::Client::Text Name;
  std::int32_t Level{0};

  static const Velmo::Client::ModelDescription<Profile>& Describe();
};

}  // namespace Velmo::TestB::Model

namespace Velmo::TestB::Api {

// GET /v1/profiles/{userId}?fields=... and POST /v1/profiles, in all four forms.
class ProfilesApi : public ::Velmo::TestB::Client::ApiAccessor {
 public:
  using ApiAccessor::ApiAccessor;

  Model::Profile GetProfile(std::optional<std::string> userId, std::optional<std::string> fields = {});
  Velmo::Client::ApiResponse<Model::Profile> GetProfileWithHttpInfo(std::optional<std::string> userId,
                                                                    std::optional<std::string> fields = {});
  engine::Task<Model::Profile> GetProfileAsync(std::optional<std::string> userId,
                                               std::optional<std::string> fields = {},
                                               engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Model::Profile>> GetProfileWithHttpInfoAsync(
      std::optional<std::string> userId, std::optional<std::string> fields = {}, engine::CancellationToken token = {});

  std::string SaveProfile(std::optional<Model::Profile> profile);
  Velmo::Client::ApiResponse<std::string> SaveProfileWithHttpInfo(std::optional<Model::Profile> profile);
  engine::Task<std::string> SaveProfileAsync(std::optional<Model::Profile> profile, engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<std::string>> SaveProfileWithHttpInfoAsync(
      std::optional<Model::Profile> profile, engine::CancellationToken token = {});

 private:
  Velmo::Client::RequestOptions GetProfileOptions(const std::optional<std::string>& userId,
                                                  const std::optional<std::string>& fields) const;
  Velmo::Client::RequestOptions SaveProfileOptions(const std::optional<Model::Profile>& profile) const;
};

}  // namespace Velmo::TestB::Api
