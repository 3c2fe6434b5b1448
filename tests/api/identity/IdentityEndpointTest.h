#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "tests/support/ClientTestSupport.h"

namespace identity_testing {

inline constexpr const char* kGameId = "game-1";
inline constexpr const char* kAccessToken = "access.token-1";

// An engine on virtual time with a loopback server standing in for an identity service.
class IdentityEndpointTest : public testing_support::LoopbackEndpointTest {
 protected:
  // A configuration as the back-end session builds it (game-id prefix without a key, the access
  // token of the moment), pointed at the loopback server.
  template <class Configuration>
  std::shared_ptr<Configuration> SessionConfiguration(std::optional<std::string> accessToken = kAccessToken) const {
    return ServerConfiguration<Configuration>(std::move(accessToken), kGameId);
  }
};

// Points a copy's global configuration at the loopback server while it lives, as the app's
// settings point it at the real service.
template <class GlobalConfiguration, class Configuration>
class GlobalBasePath {
 public:
  explicit GlobalBasePath(const std::string& basePath) : saved_(GlobalConfiguration::Instance()) {
    auto configuration = std::make_shared<Configuration>();
    configuration->SetBasePath(basePath);
    GlobalConfiguration::SetInstance(std::move(configuration));
  }
  ~GlobalBasePath() { GlobalConfiguration::SetInstance(saved_); }
  GlobalBasePath(const GlobalBasePath&) = delete;
  GlobalBasePath& operator=(const GlobalBasePath&) = delete;

 private:
  std::shared_ptr<const Configuration> saved_;
};

}  // namespace identity_testing
