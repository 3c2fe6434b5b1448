/*
 * Checks how one ad strategy is chosen from the settings and then kept for the process. The call
 * that chooses writes a log line and stores the strategy, and later calls return it whatever
 * settings they bring. Creating by type alone neither logs nor stores. Strategies are singletons,
 * so the tests compare addresses, and a test that needs a second choice must reset the factory
 * first.
 */
#include "Runtime/AdService/Core/AdMediationFactory.h"

#include <gtest/gtest.h>

#include "Runtime/AdService/Mediation/AdmobOnlyAdMediation.h"
#include "Runtime/AdService/Mediation/MaxAdmobAdMediation.h"
#include "tests/Runtime/AdService/AdMobFixture.h"

namespace {
using Velmo::AdService::Core::AbstractAdMediation;
using Velmo::AdService::Core::AdMediationFactory;
using Velmo::AdService::Core::MediationType;
using Velmo::AdService::Mediation::AdmobOnlyAdMediation;
using Velmo::AdService::Mediation::MaxAdmobAdMediation;

class AdMediationFactoryTest : public ad_service_test::AdMobFixture {};

TEST_F(AdMediationFactoryTest, WithoutSettingsNothingIsKeptAndALaterCallChooses) {
  EXPECT_EQ(AdMediationFactory::GetAdManager(nullptr), nullptr);
  EXPECT_TRUE(log_.Contains("VelmoAdSettings cannot be null!"));
  AbstractAdMediation* chosen = AdMediationFactory::GetAdManager(AdMobSettings());
  EXPECT_EQ(chosen, &AdmobOnlyAdMediation::Instance());
  EXPECT_EQ(log_.Count("Setting Selected AdManager for Android platform"), 1u);
  // Kept: other settings later change nothing.
  EXPECT_EQ(AdMediationFactory::GetAdManager(Settings()), chosen);
  // Null settings are refused only while nothing is kept; after a choice the argument no longer
  // matters.
  EXPECT_EQ(AdMediationFactory::GetAdManager(nullptr), chosen);
  // A count still at 1 shows that both later calls returned the kept strategy instead of choosing
  // the same one again.
  EXPECT_EQ(log_.Count("Setting Selected AdManager for Android platform"), 1u);
}

TEST_F(AdMediationFactoryTest, EveryMediationButAdMobOnlyGetsTheMaxFirstStrategy) {
  struct Case {
    const char* json;
    AbstractAdMediation* expected;
  };
  const std::vector<Case> cases = {{R"("_androidMediation": 0)", &MaxAdmobAdMediation::Instance()},
                                   {R"("_androidMediation": 1)", &AdmobOnlyAdMediation::Instance()},
                                   {R"("_androidMediation": 2)", &MaxAdmobAdMediation::Instance()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // Without the reset, the strategy of the first row would be kept and the row for 1 would
    // receive the Max-first one.
    AdMediationFactory::ResetForTesting();
    EXPECT_EQ(AdMediationFactory::GetAdManager(Settings(c.json)), c.expected);
  }
}

TEST_F(AdMediationFactoryTest, CreateAdManagerChoosesByTypeAloneWithoutLoggingOrKeeping) {
  EXPECT_EQ(AdMediationFactory::CreateAdManager(MediationType::AdmobMediation), &AdmobOnlyAdMediation::Instance());
  EXPECT_EQ(AdMediationFactory::CreateAdManager(MediationType::MaxAndAdmob), &MaxAdmobAdMediation::Instance());
  EXPECT_EQ(AdMediationFactory::CreateAdManager(MediationType::CloudXMaxAdmobMediation),
            &MaxAdmobAdMediation::Instance());
  EXPECT_FALSE(log_.Contains("Setting Selected AdManager"));
  // Null settings can only return a kept strategy, so null here shows that the three creations
  // above stored nothing.
  EXPECT_EQ(AdMediationFactory::GetAdManager(nullptr), nullptr);
  EXPECT_EQ(AdMediationFactory::s_isCloudXActive().Key, "rc_is_cloudx_active");
  EXPECT_FALSE(AdMediationFactory::s_isCloudXActive().Value());
}

}  // namespace
