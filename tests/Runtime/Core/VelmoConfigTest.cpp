/*
 * Checks how the configuration singleton takes its values from a provider and how it picks its log
 * level. The level comes from an ordered list of resolvers: the first one that gives a value
 * decides, and Error remains when none does. The list is consulted when the instance is created
 * and again on Apply, not when a resolver is registered. A build flag therefore has to be set
 * before the first Instance() call to shape the starting level.
 */
#include <optional>
#include <stdexcept>

#include "Runtime/Core/VelmoConfig.h"
#include "Runtime/Core/VelmoConfigAsset.h"
#include "Runtime/Core/VelmoVersions.h"
#include "tests/support/EngineFixture.h"

using testing_support::EngineFixture;
using Velmo::Core::Config::AdjustEnvironment;
using Velmo::Core::Config::VelmoConfig;
using Velmo::Core::Config::VelmoConfigAsset;
using LogLevel = VelmoConfig::LogLevel;

namespace {

class VelmoConfigTest : public EngineFixture {
 protected:
  // The state is static, so it is reset on both sides: here to drop what an earlier test
  // registered, and in the destructor to keep this test's resolvers from reaching the next.
  VelmoConfigTest() { VelmoConfig::ResetForTesting(); }
  ~VelmoConfigTest() override { VelmoConfig::ResetForTesting(); }

  static void SetDevelopmentBuild(bool development) { engine::Application::Facts().isDevelopmentBuild = development; }
};

TEST_F(VelmoConfigTest, AReleaseBuildStartsWithTheConstructionDefaults) {
  auto& config = VelmoConfig::Instance();
  EXPECT_TRUE(config.IsInitialized());
  EXPECT_EQ(config.GameId(), "");
  EXPECT_EQ(config.AdjustAppToken(), "");
  EXPECT_EQ(config.AdjustEnvironment(), AdjustEnvironment::Production);
  EXPECT_EQ(config.VelmoLoggerLogLevel(), LogLevel::Error);
  EXPECT_EQ(&VelmoConfig::Instance(), &config);
  EXPECT_EQ(Velmo::Core::Versioning::VelmoVersions::SdkVersion, "4.2.2");
  EXPECT_TRUE(Velmo::Core::Versioning::VelmoVersions::Modules().empty());
}

TEST_F(VelmoConfigTest, ADevelopmentBuildLogsAtDebug) {
  SetDevelopmentBuild(true);
  EXPECT_EQ(VelmoConfig::Instance().VelmoLoggerLogLevel(), LogLevel::Debug);
}

TEST_F(VelmoConfigTest, ApplyCopiesTheProvidersValues) {
  VelmoConfigAsset asset;
  asset.gameId = "game-42";
  asset.adjustAppToken = "tok";
  asset.adjustEnvironment = AdjustEnvironment::Sandbox;
  auto& config = VelmoConfig::Instance();
  config.Apply(&asset);
  EXPECT_EQ(config.GameId(), "game-42");
  EXPECT_EQ(config.AdjustAppToken(), "tok");
  EXPECT_EQ(config.AdjustEnvironment(), AdjustEnvironment::Sandbox);

  // The provider dies at the end of this statement, so Apply has to copy the values during the
  // call; a pointer kept for later would dangle.
  config.Apply(std::make_unique<VelmoConfigAsset>().get());  // nothing set: empty texts again
  EXPECT_EQ(config.GameId(), "");
  EXPECT_EQ(config.AdjustAppToken(), "");
  EXPECT_EQ(config.AdjustEnvironment(), AdjustEnvironment::Production);
}

TEST_F(VelmoConfigTest, ApplyWithoutProviderIsAnArgumentErrorAndChangesNothing) {
  VelmoConfigAsset asset;
  asset.gameId = "kept";
  auto& config = VelmoConfig::Instance();
  config.Apply(&asset);
  // This resolver would expose a partial Apply: if the level were resolved before the null check,
  // Error would turn into Info.
  VelmoConfig::RegisterLogLevelResolver([] { return std::optional(LogLevel::Info); }, true);
  try {
    config.Apply(nullptr);
    FAIL() << "expected an argument error";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "provider");
  }
  EXPECT_EQ(config.GameId(), "kept");
  EXPECT_EQ(config.VelmoLoggerLogLevel(), LogLevel::Error);
}

TEST_F(VelmoConfigTest, ResolversDecideInListOrderAtTheNextApply) {
  struct Case {
    bool development;
    bool prepend;
    LogLevel expected;
  };
  // A Warning resolver: in front it beats the development-build resolver; behind it only
  // decides when that one gives nothing.
  for (auto [development, prepend, expected] : {Case{true, true, LogLevel::Warning}, Case{true, false, LogLevel::Debug},
                                                Case{false, false, LogLevel::Warning}}) {
    // Without the reset, the Warning resolver put in front in the first round would still decide
    // the second one and give Warning instead of Debug.
    VelmoConfig::ResetForTesting();
    SetDevelopmentBuild(development);
    auto& config = VelmoConfig::Instance();
    LogLevel before = config.VelmoLoggerLogLevel();
    VelmoConfig::RegisterLogLevelResolver([] { return std::optional(LogLevel::Warning); }, prepend);
    EXPECT_EQ(config.VelmoLoggerLogLevel(), before) << "registering alone changes nothing";
    VelmoConfigAsset asset;
    config.Apply(&asset);
    EXPECT_EQ(config.VelmoLoggerLogLevel(), expected) << development << prepend;
  }
}

TEST_F(VelmoConfigTest, APolicyWhereNoResolverAnswersGivesError) {
  // An empty answer passes the decision on. In a release build the development resolver gives
  // nothing either, so the search runs out.
  VelmoConfig::RegisterLogLevelResolver([] { return std::optional<LogLevel>(); }, true);
  VelmoConfig::RegisterLogLevelResolver(nullptr);  // ignored
  EXPECT_EQ(VelmoConfig::ResolveLogLevelFromPolicy(), LogLevel::Error);
}

}  // namespace
