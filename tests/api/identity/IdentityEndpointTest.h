#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>
#include <optional>
#include <string>
#include <utility>

#include "api/client/OrderedMap.h"
#include "platform/engine/Task.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackServer.h"

namespace identity_testing {

inline constexpr const char* kGameId = "game-1";
inline constexpr const char* kAccessToken = "access.token-1";

// An engine on virtual time with a loopback server standing in for an identity service.
class IdentityEndpointTest : public testing_support::EngineFixture {
 protected:
  // A configuration as the back-end session builds it (game-id prefix without a key, the access
  // token of the moment), pointed at the loopback server.
  template <class Configuration>
  std::shared_ptr<Configuration> SessionConfiguration(std::optional<std::string> accessToken = kAccessToken) const {
    auto configuration = std::make_shared<Configuration>();
    configuration->SetBasePath(server_.BaseUrl());
    configuration->SetAccessToken(std::move(accessToken));
    configuration->SetApiKeyPrefix(Velmo::Client::StringMap{{"X-GAME-ID", kGameId}});
    return configuration;
  }

  template <class T>
  static T Run(engine::Task<T> task) {
    return engine::RunToCompletion(std::move(task));
  }

  testing_support::LoopbackServer server_;
};

// The error of type E that the call throws; fails the test when it throws none.
template <class E, class Call>
std::optional<E> ErrorOf(Call&& call) {
  try {
    std::forward<Call>(call)();
  } catch (const E& error) {
    return error;
  }
  ADD_FAILURE() << "no error was thrown";
  return std::nullopt;
}

// The message of whatever the call throws; fails the test when it throws nothing.
template <class Call>
std::string MessageOf(Call&& call) {
  try {
    std::forward<Call>(call)();
  } catch (const std::exception& error) {
    return error.what();
  }
  ADD_FAILURE() << "no error was thrown";
  return {};
}

// A call with a missing required argument and the message it must fail with.
struct MissingArgument {
  std::function<void()> call;
  const char* message;
};

// Each call fails with the copy's ApiException 400 and its message, and nothing reaches the
// server.
template <class ApiException>
void ExpectRefusedBeforeSending(const std::vector<MissingArgument>& cases,
                                const testing_support::LoopbackServer& server) {
  const std::size_t before = server.Count();
  for (const auto& c : cases) {
    auto error = ErrorOf<ApiException>(c.call);
    ASSERT_TRUE(error) << c.message;
    EXPECT_EQ(error->ErrorCode(), 400);
    EXPECT_STREQ(error->what(), c.message);
  }
  EXPECT_EQ(server.Count(), before);
}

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
