/*
 * Checks two components that connect game settings to the SDK services: one fills the user
 * segmentation config, the other forwards the do-not-sell choice to the Audience Network. Both
 * work through static service state, and the second answers requests only while it is enabled. The
 * fixture therefore resets that state, and each test creates its component before it calls the
 * service.
 */
#include <gtest/gtest.h>

#include "Runtime/AdjustService/VelmoUserSegmentationConfig.h"
#include "Runtime/FacebookService/FacebookService.h"
#include "integration/ServiceSettings/VelmoFacebookAudienceNetworkBehaviour.h"
#include "integration/ServiceSettings/VelmoUserSegmentationConfigBehaviour.h"
#include "platform/audiencenetwork/AdSettingsClass.h"
#include "tests/Runtime/FirebaseService/FirebaseFixture.h"

namespace {

using audiencenetwork::AdSettingsClass;
using firebase::FetchOutcome;
using Velmo::FacebookService;

class ServiceSettingsTest : public firebase_test::FirebaseFixture {
 protected:
  ServiceSettingsTest() { AdSettingsClass::ResetForTesting(); }
  ~ServiceSettingsTest() override {
    AdSettingsClass::ResetForTesting();
    Velmo::VelmoUserSegmentationConfig::ResetForTesting();
    // The flag is shared by the process. Clearing it here covers a test that ends before its own
    // reset.
    engine::Application::Facts().isEditor = false;
  }
};

TEST_F(ServiceSettingsTest, TheSegmentationGetsTheGamesKeysAndReadsThePropertyAtEachCall) {
  auto& behaviour = engine::GameObject::Create("Settings")->AddComponent<sudoku::VelmoUserSegmentationConfigBehaviour>();
  Velmo::VelmoUserSegmentationConfig::Configure(&behaviour);
  auto config = Velmo::VelmoUserSegmentationConfig::CreateInstance();
  EXPECT_EQ(config->AdjustAttributionLoggedPPKey, "IsUserPropertySetInClient");
  EXPECT_EQ(config->AttributionParametricEventName, "user_network");
  EXPECT_EQ(config->UserNetworkPropertyKey, "user_network");
  EXPECT_EQ(config->UserCampaignPropertyKey, "user_campaign");
  EXPECT_EQ(config->AttributionCustomEventNamePrefix, "c_adj_") << "the service's default stays";

  // The member is a callable and not a stored bool. Its presence is checked before the first call.
  ASSERT_TRUE(config->IsUserPropertySet);
  EXPECT_FALSE(config->IsUserPropertySet());
  // The answer has to be scripted before Start, which performs the fetch.
  ScriptFetch(FetchOutcome::Success, {{"IsUserPropertySet", "true"}});
  ASSERT_TRUE(Start());
  EXPECT_TRUE(config->IsUserPropertySet());
  // The same config object is asked again after a second fetch, so a value remembered from the
  // first would still be true and fail the check.
  ScriptFetch(FetchOutcome::Success, {{"IsUserPropertySet", "not yet"}});
  ASSERT_TRUE(Fetch());
  EXPECT_FALSE(config->IsUserPropertySet()) << "an unreadable value is false, not a failure";
}

TEST_F(ServiceSettingsTest, TheAudienceNetworkOptionsFollowDoNotSellWhileTheBehaviourIsEnabled) {
  auto& behaviour = engine::GameObject::Create("AudienceNetwork")->AddComponent<sudoku::VelmoFacebookAudienceNetworkBehaviour>();
  FacebookService::RequestAudienceNetworkLimitedDataUse(true);
  FacebookService::RequestAudienceNetworkLimitedDataUse(false);
  // Switching off is a call of its own with an empty option list, not the absence of a call.
  EXPECT_EQ(AdSettingsClass::Calls(), (std::vector<AdSettingsClass::Call>{{{"LDU"}, 0, 0}, {{}, 0, 0}}));
  EXPECT_EQ(AdSettingsClass::OpenHandles(), 0);
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Audience Network LDU: enabled=True"));

  AdSettingsClass::SetFailure("class not found");
  FacebookService::RequestAudienceNetworkLimitedDataUse(true);
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Audience Network LDU: failed error=class not found"));
  EXPECT_EQ(AdSettingsClass::OpenHandles(), 0) << "the bridge object is released after a failure too";
  // The failure would otherwise stay set for the requests that follow.
  AdSettingsClass::SetFailure(std::nullopt);

  engine::Application::Facts().isEditor = true;
  FacebookService::RequestAudienceNetworkLimitedDataUse(true);
  // Still the two calls from the start: neither the failed request nor the one in the editor was
  // added.
  EXPECT_EQ(AdSettingsClass::Calls().size(), 2u) << "the editor has no SDK to call";
  engine::Application::Facts().isEditor = false;

  // Disabling the component takes its handler away. The request is then logged as skipped and
  // makes no call.
  behaviour.SetEnabled(false);
  FacebookService::RequestAudienceNetworkLimitedDataUse(true);
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Audience Network LDU: skipped reason=no_handler"));
  EXPECT_EQ(AdSettingsClass::Calls().size(), 2u);
}

}  // namespace
