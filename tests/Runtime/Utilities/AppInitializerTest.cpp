#include <gtest/gtest.h>

#include "Runtime/AdjustService/AdjustAdapter.h"
#include "Runtime/Core/VelmoConfig.h"
#include "Runtime/Core/VelmoConfigAsset.h"
#include "Runtime/FacebookService/FacebookService.h"
#include "Runtime/Initialization/VelmoThirdPartyInitiator.h"
#include "Runtime/Privacy/VelmoConsentState.h"
#include "Runtime/Privacy/VelmoGdprManager.h"
#include "Runtime/Utilities/AppInitializer.h"
#include "Runtime/VelmoAdService.h"
#include "Runtime/VelmoApi.h"
#include "platform/consent/ConsentInformation.h"
#include "platform/engine/Application.h"
#include "tests/Runtime/AdService/MediationFixture.h"

namespace {

using Velmo::Utilities::AppInitializer;
using Velmo::ThirdPartyInitiator::VelmoThirdPartyInitiator;

struct FailingPreInitializer final : Velmo::Utilities::AppPreInitializerBehaviourBase {
  engine::Task<void> InitializeAsync() override { throw std::runtime_error("no save file"); }
};

class AppInitializerTest : public ad_service_test::MediationFixture {
 protected:
  AppInitializerTest() { Reset(); }
  ~AppInitializerTest() override { Reset(); }
  static void Reset() {
    AppInitializer::ResetForTesting();
    Velmo::Core::Config::VelmoConfig::ResetForTesting();
    Velmo::VelmoGdprManager::ResetForTesting();
    Velmo::VelmoConsentState::ResetForTesting();
    consent::ConsentInformation::ResetForTesting();
    Velmo::VelmoAdService::ResetForTesting();
    Velmo::VelmoApi::ResetForTesting();
    Velmo::FacebookService::ResetForTesting();
    Velmo::AdjustAdapter::ResetForTesting();
  }
  AppInitializer& Place(AppInitializer::SceneSettings settings = {}) {
    return engine::GameObject::Create("AppInitializer")->AddComponent<AppInitializer>(std::move(settings));
  }
  bool Summarized() { return log_.Contains("Some SDKs failed: ") || log_.Contains("All SDKs initialized successfully!"); }
};

TEST_F(AppInitializerTest, TheSessionLineTellsTheAppTheConsentAndTheAds) {
  auto& facts = engine::Application::Facts();
  facts.identifier = "com.velmo.sudoku";
  facts.version = "2.3.4";
  facts.platform = "Android";
  facts.operatingSystem = "Android OS 14 / API-34";
  facts.deviceModel = "Pixel 8";
  facts.isDevelopmentBuild = false;
  auto asset = std::make_shared<Velmo::Core::Config::VelmoConfigAsset>();
  asset->gameId = "sudoku-game";
  asset->adjustEnvironment = Velmo::Core::Config::AdjustEnvironment::Sandbox;
  auto& app = Place({asset, nullptr, nullptr, Settings(), {}});
  EXPECT_EQ(app.DescribeSession(),
            "gameId=sudoku-game sdk=4.2.2 app=com.velmo.sudoku appVersion=2.3.4 platform=Android "
            "os=Android OS 14 / API-34 device=Pixel 8 developmentBuild=False "
            "mediation=MaxAndAdmob adjustEnv=Sandbox defines=MAX_AMAZON_DISABLED|MAX_NEFTA_DISABLED "
            "debugGeography=EEA testDeviceIds=1 storedConsent=none doNotSellSaved=False cleanStart=True attBefore=n/a");
}

TEST_F(AppInitializerTest, ASecondInitializerIsDestroyedAndTheStartUpRunsOnce) {
  Place();
  Place();
  EXPECT_EQ(log_.Count("VelmoConfigAsset is not assigned on AppInitializer. Falling back to default/legacy VelmoConfig values."), 1u);
  RunFor(engine::seconds(90));
  EXPECT_EQ(log_.Count("[VelmoSdkCheck] Session: "), 1u);
  EXPECT_EQ(log_.Count("Some SDKs failed: "), 1u);
}

TEST_F(AppInitializerTest, AFailingPreInitializerEndsTheStartUpBeforeAnyStep) {
  auto holder = engine::GameObject::Create("PreInit");
  auto& failing = holder->AddComponent<FailingPreInitializer>();
  Place({nullptr, nullptr, nullptr, nullptr, {nullptr, &failing}});
  RunFor(engine::seconds(5));
  EXPECT_TRUE(log_.Contains("Failed to initialize SDKs: Pre-initializer '"));
  EXPECT_TRUE(log_.Contains("FailingPreInitializer' failed at index 1: no save file"));
  EXPECT_FALSE(log_.Contains("CmpAtt"));
  EXPECT_FALSE(Summarized());
}

TEST_F(AppInitializerTest, ASilentConsentSdkStillEndsTheStartUp) {
  consent::ConsentInformation::Script().SetDefault(consent::ConsentScript::Operation::Update,
                                                    consent::ConsentAnswer::Missing());
  Place();
  RunFor(engine::seconds(59));
  EXPECT_FALSE(Summarized());
  RunFor(engine::seconds(10));
  ASSERT_TRUE(log_.Contains("Some SDKs failed: ")) << testing::PrintToString(log_.Texts(engine::LogType::Warning));
  EXPECT_TRUE(log_.Contains("CmpAtt"));
  // The ad step still ran once the consent step had timed out.
  auto ads = VelmoThirdPartyInitiator::GetSdkResult("AdManager");
  ASSERT_TRUE(ads.has_value());
  EXPECT_EQ(ads->State(), Velmo::ThirdPartyInitiator::SdkInitializationState::Completed);
}

TEST_F(AppInitializerTest, AThrowingConsentStartFailsItsStepAndTheOthersGoOn) {
  consent::ConsentInformation::Script().SetDefault(consent::ConsentScript::Operation::Update,
                                                    consent::ConsentAnswer::Throw("cmp missing"));
  Place();
  RunFor(engine::seconds(90));
  ASSERT_TRUE(Summarized());
  auto cmp = VelmoThirdPartyInitiator::GetSdkResult("CmpAtt");
  ASSERT_TRUE(cmp.has_value());
  EXPECT_EQ(cmp->State(), Velmo::ThirdPartyInitiator::SdkInitializationState::Failed);
  for (const char* id : {"Facebook", "AdManager"}) {
    auto other = VelmoThirdPartyInitiator::GetSdkResult(id);
    ASSERT_TRUE(other.has_value()) << id;
    EXPECT_NE(other->State(), Velmo::ThirdPartyInitiator::SdkInitializationState::Pending) << id;
  }
}

}  // namespace
