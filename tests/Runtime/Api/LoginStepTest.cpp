#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Runtime/Api/Core/Services/ApiModuleInfo.h"
#include "Runtime/VelmoApi.h"
#include "api/facade/ApiUtil.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "tests/Runtime/Api/BackendFixture.h"

namespace {

using nlohmann::json;
using Velmo::VelmoApi;

class LoginStepTest : public runtime_api_testing::BackendFixture {};

TEST_F(LoginStepTest, RegistersWithOrWithoutAdIdsAsTheFetcherAllows) {
  struct Case {
    bool allowed;
    const char* path;
    const char* infoLine;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {true, "/v1/users", "name=registration adIds=included",
       {"GetAdjustIdAsync", "GetVendorIdAsync", "GetAdjustIdfvAsync"}},
      {false, "/v1/users/without-ad-ids", "name=registration adIds=excluded", {"GetAdjustIdAsync"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Restart();
    VelmoApi::ResetForTesting();
    fetcher_ = std::make_shared<testing_support::ScriptedAttributionFetcher>();
    fetcher_->adIdsAllowed = c.allowed;
    engine::Application::Facts().deviceModel = "Pixel 8";
    engine::Application::Facts().operatingSystem = "Android OS 14 / API-34";
    const auto before = CountRequests(c.path);
    StartAndWait();
    ASSERT_TRUE(VelmoApi::IsServicesCreated());
    ASSERT_EQ(CountRequests(c.path), before + 1);
    testing_support::ReceivedRequest request;
    for (const auto& received : server_.Received())
      if (received.Path == c.path) request = received;
    EXPECT_EQ(request.Path, c.path);
    json expected = {{"brand", "Pixel 8"},       {"model", "Pixel 8"}, {"osVersion", "Android OS 14 / API-34"},
                     {"deviceId", "adjust-1"}, {"platform", "ANDROID"}};
    if (c.allowed) {
      expected["vendorAdId"] = "gaid-1";
      expected["idfv"] = "";
    }
    EXPECT_EQ(json::parse(request.Body), expected);
    EXPECT_EQ(fetcher_->calls, c.calls);
    EXPECT_TRUE(log_.Contains(std::string("[VelmoSdkCheck] Backend request: ") + c.infoLine));
    EXPECT_FALSE(log_.Contains("reason=user_exists"));
    EXPECT_EQ(log_.Count("AuthService → Raising Authenticated event..."), 1u);
    EXPECT_TRUE(log_.Contains("Authenticated : True"));
    EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] VelmoApi: User authenticated successfully."));
    EXPECT_TRUE(VelmoApi::AuthenticationService().IsAuthenticated());
    EXPECT_TRUE(VelmoApi::IsInitialized());
    log_.Clear();
    // The next run of the app starts the files afresh.
    std::filesystem::remove_all(data_.Path());
    std::filesystem::create_directories(data_.Path());
  }
}

TEST_F(LoginStepTest, AStoredValidTokenSendsNothingAndTheMigrationKeyRegistersAgain) {
  StartAndWait();
  ASSERT_EQ(CountRequests("/v1/users"), 1u);

  // Next start: the stored session is reused without any traffic.
  VelmoApi::ResetForTesting();
  log_.Clear();
  StartAndWait();
  EXPECT_TRUE(VelmoApi::AuthenticationService().IsAuthenticated());
  EXPECT_EQ(CountRequests("/v1/users"), 1u);
  EXPECT_EQ(CountRequests("/v1/users/without-ad-ids"), 0u);
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Backend request: name=registration skipped reason=user_exists"));
  EXPECT_FALSE(log_.Contains("adIds=included"));
  EXPECT_EQ(log_.Count("AuthService → Raising Authenticated event..."), 1u);
  EXPECT_TRUE(log_.Contains("Authenticated : True"));

  // With the migration key the session is dropped first and the device registers again.
  VelmoApi::ResetForTesting();
  log_.Clear();
  engine::Prefs().SetString("migrate_authentication_fix", "1");
  StartAndWait();
  EXPECT_FALSE(engine::Prefs().HasKey("migrate_authentication_fix"));
  EXPECT_EQ(CountRequests("/v1/users"), 2u);
  EXPECT_FALSE(log_.Contains("reason=user_exists"));
  EXPECT_TRUE(log_.Contains("name=registration adIds=included"));
  EXPECT_TRUE(VelmoApi::AuthenticationService().IsAuthenticated());
}

TEST_F(LoginStepTest, AuthenticatedRunsEarlyHandlersOnLoginAndLateOnesAtOnce) {
  auto& auth = VelmoApi::AuthenticationService();
  std::vector<std::string> order;
  auth.AddAuthenticated([&] { order.push_back("early"); });
  const auto removed = auth.AddAuthenticated([&] { order.push_back("removed"); });
  auth.RemoveAuthenticated(removed);
  EXPECT_EQ(auth.AddAuthenticated(nullptr), 0u);
  EXPECT_TRUE(order.empty());
  StartAndWait();
  EXPECT_EQ(order, std::vector<std::string>{"early"});
  EXPECT_EQ(auth.AddAuthenticated([&] { order.push_back("late"); }), 0u);
  EXPECT_EQ(order, (std::vector<std::string>{"early", "late"}));
}

TEST_F(LoginStepTest, AnEmptyAttributionIdGoesOutAsAnEmptyDeviceId) {
  fetcher_->adjustId = "";
  StartAndWait();
  EXPECT_EQ(json::parse(server_.Received().at(0).Body).at("deviceId"), "");
}

TEST_F(LoginStepTest, FailuresEndTheStartAndNothingIsInitialized) {
  struct Case {
    const char* name;
    std::function<void(BackendFixture&)> arrange;
    std::size_t requests;
  };
  const std::vector<Case> cases = {
      {"fetcher fails", [](BackendFixture&) {}, 0},
      {"registration fails five times", [](BackendFixture&) {}, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(data_.Path());
    std::filesystem::create_directories(data_.Path());
    Restart();
    VelmoApi::ResetForTesting();
    fetcher_ = std::make_shared<testing_support::ScriptedAttributionFetcher>();
    if (c.requests == 0) fetcher_->failure = "no attribution";
    server_.Route("POST", "/v1/users", testing_support::Reply::Json(500, R"({"message":"down"})"));
    const auto before = server_.Count();
    int initialized = 0, created = 0;
    auto a = VelmoApi::OnInitialized().Add([&] { ++initialized; });
    auto b = VelmoApi::ServicesCreated().Add([&] { ++created; });
    VelmoApi::Init(fetcher_);
    Loop().RunUntil([&] { return !log_.Texts(engine::LogType::Exception).empty(); }, std::chrono::minutes(5));
    EXPECT_EQ(server_.Count() - before, c.requests);
    EXPECT_FALSE(VelmoApi::IsInitialized());
    EXPECT_FALSE(VelmoApi::IsServicesCreated());
    EXPECT_FALSE(VelmoApi::AuthenticationService().IsAuthenticated());
    EXPECT_EQ(initialized + created, 0);
    EXPECT_FALSE(log_.Contains("User authenticated successfully"));
    EXPECT_FALSE(log_.Texts(engine::LogType::Exception).empty());
    // A second start in the same process does nothing.
    fetcher_->failure.reset();
    server_.Route("POST", "/v1/users", testing_support::Reply::Json(200, runtime_api_testing::RegistrationAnswer()));
    VelmoApi::Init(fetcher_);
    (void)RunUntilIdle();
    EXPECT_EQ(server_.Count() - before, c.requests);
    EXPECT_FALSE(VelmoApi::IsInitialized());
    log_.Clear();
  }
}

TEST_F(LoginStepTest, TwoInitCallsStartOneLoginAndRaiseEachEventOnce) {
  int initialized = 0, created = 0;
  auto a = VelmoApi::OnInitialized().Add([&] { ++initialized; });
  auto b = VelmoApi::ServicesCreated().Add([&] {
    EXPECT_EQ(initialized, 0);
    ++created;
  });
  fetcher_->delay = std::chrono::milliseconds(500);
  VelmoApi::Init(fetcher_);
  VelmoApi::Init(fetcher_);
  (void)RunUntilIdle();
  VelmoApi::Init(fetcher_);
  (void)RunUntilIdle();
  EXPECT_EQ(CountRequests("/v1/users"), 1u);
  EXPECT_EQ(initialized, 1);
  EXPECT_EQ(created, 1);
  EXPECT_TRUE(VelmoApi::IsInitialized());
}

TEST_F(LoginStepTest, ConfigurationAndArgumentErrorsStartNothing) {
  Configure("  ");
  try {
    VelmoApi::Init(fetcher_);
    FAIL() << "no error";
  } catch (const Velmo::Client::ArgumentError& error) {
    EXPECT_EQ(std::string(error.what()), "GameId is required");
    EXPECT_EQ(error.ParamName(), "GameId");
  }
  EXPECT_TRUE(log_.Contains("GameId is required but was not set."));
  Configure("game-1");
  EXPECT_THROW(VelmoApi::Init(nullptr), Velmo::Client::ArgumentNullError);
  (void)RunUntilIdle();
  EXPECT_EQ(server_.Count(), 0u);
  EXPECT_EQ(fetcher_->calls.size(), 0u);
  // A correct call afterwards still starts.
  StartAndWait();
  EXPECT_TRUE(VelmoApi::IsServicesCreated());
}

TEST(ApiModuleInfoTest, DescribesTheApiModule) {
  Velmo::Api::Core::Services::ApiModuleInfo info;
  EXPECT_EQ(info.ModuleName(), "Api");
  EXPECT_EQ(info.ModuleVersion(), "25.11.0");
  EXPECT_EQ(info.ApiBasePath(), "");
}

}  // namespace
