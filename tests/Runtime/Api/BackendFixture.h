#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Runtime/Core/AdjustEnvironment.h"
#include "Runtime/Core/IVelmoConfig.h"
#include "tests/support/ClientTestSupport.h"
#include "tests/support/ScriptedAttributionFetcher.h"

namespace runtime_api_testing {

// A valid access token (expires in 2100).
extern const char kAccessToken[];
// What the back end answers for the player's profile and user tag ("gold" of "acme").
extern const char kProfileBody[];
extern const char kTagBody[];
// The registration service's answer for a new device, carrying kAccessToken.
std::string RegistrationAnswer();

// The game's settings as a test gives them.
class TestConfig : public Velmo::Core::Config::IVelmoConfig {
 public:
  explicit TestConfig(std::string gameId) : gameId_(std::move(gameId)) {}
  std::string GameId() const override { return gameId_; }
  std::string AdjustAppToken() const override { return ""; }
  Velmo::Core::Config::AdjustEnvironment AdjustEnvironment() const override { return {}; }

 private:
  std::string gameId_;
};

// An engine on virtual time, a loopback back end (every service address points at it) that
// answers registration, progress, profile, user-tag and profiler calls, a configured runtime logging everything and a fresh back-end facade.
class BackendFixture : public testing_support::LoopbackEndpointTest {
 protected:
  BackendFixture();
  ~BackendFixture() override;

  // Applies a configuration with this game id.
  void Configure(const std::string& gameId);
  // Starts the facade with the fetcher and runs until its services are created and their first
  // fetches arrived (or the start stopped).
  void StartAndWait();
  // Runs the loop until the server got n requests.
  bool RunUntilRequests(std::size_t n);
  std::size_t CountRequests(const std::string& path) const;

  std::shared_ptr<testing_support::ScriptedAttributionFetcher> fetcher_ =
      std::make_shared<testing_support::ScriptedAttributionFetcher>();
  testing_support::FacadeJsonDefaults jsonDefaults_;
};

}  // namespace runtime_api_testing
