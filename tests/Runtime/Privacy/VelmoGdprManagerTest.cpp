/*
 * Checks how the Do Not Sell answer is formed from the GPP string and an older local preference,
 * and when a change is announced. A test stores the consent keys and publishes them, after which
 * IsDoNotSell takes the GPP answer, or the preference if GPP has none. SubscribeDoNotSellSync ties
 * the two sides together: after it, a consent publication that changes the answer reaches the
 * DoNotSellChanged listeners.
 */
#include <gtest/gtest.h>

#include "tests/Runtime/Privacy/ConsentFixture.h"
#include "tests/Runtime/Privacy/GppTestEncoder.h"

namespace {

using Velmo::GppUsPrivacy;
using Velmo::VelmoConsentState;
using Velmo::VelmoGdprManager;

constexpr const char* kLegacy = VelmoGdprManager::LEGACY_DO_NOT_SELL_KEY;

// A sale value of 1 makes Do Not Sell true, 2 makes it false, and 0 leaves it to the legacy
// preference.
std::string National(int sale) { return gpp_test::Header({7}) + "~" + gpp_test::UsCore(GppUsPrivacy::UsNational, sale, 0, 0); }

class DoNotSellTest : public consent_test::ConsentFixture {
 protected:
  // The device as the consent form leaves it: GDPR does not apply, with the given GPP string.
  void Consent(const std::string& gpp) {
    // This key is needed for announcements: a publication that does not know whether GDPR applies
    // is not passed on.
    Write("IABTCF_gdprApplies", 0);
    Write("IABGPP_HDR_GppString", gpp);
  }
  // Announced values in order of arrival, so a test sees how often a change was raised as well as
  // its value.
  std::vector<bool> raised_;
  engine::Subscription listening_;
  void Listen() {
    listening_ = VelmoGdprManager::DoNotSellChanged().Add([this](bool v) { raised_.push_back(v); }, "Listener.OnDoNotSell");
  }
};

TEST_F(DoNotSellTest, TheGppAnswerWinsOverTheLegacyPreference) {
  struct Case {
    std::optional<int> legacy;
    std::string gpp;
    bool expected;
  };
  // Without a GPP answer only a legacy value of exactly 1 counts as true; a missing key, 0 and 2
  // all give false.
  const std::vector<Case> cases = {
      {{}, "", false}, {1, "", true}, {0, "", false}, {2, "", false},
      {0, National(1), true}, {1, National(2), false}, {1, National(0), true},  // 0: the section does not answer
  };
  for (auto& c : cases) {
    // The manager remembers the legacy preference after its first read, so without this reset each
    // row would see the value of an earlier one.
    VelmoGdprManager::ResetDoNotSellForTesting();
    engine::Prefs().DeleteAll();
    if (c.legacy) engine::Prefs().SetInt(kLegacy, *c.legacy);
    Consent(c.gpp);
    VelmoConsentState::PublishFromDevice();
    EXPECT_EQ(VelmoGdprManager::IsDoNotSell(), c.expected) << c.gpp << " legacy " << c.legacy.value_or(-1);
  }
}

TEST_F(DoNotSellTest, TheLegacyPreferenceIsReadOnce) {
  engine::Prefs().SetInt(kLegacy, 1);
  EXPECT_TRUE(VelmoGdprManager::LegacyDoNotSell());
  engine::Prefs().SetInt(kLegacy, 0);
  EXPECT_TRUE(VelmoGdprManager::IsDoNotSell());
}

TEST_F(DoNotSellTest, TheLegacyKeyIsRetiredOnceGppAnswers) {
  engine::Prefs().SetInt(kLegacy, 1);
  VelmoGdprManager::RetireLegacyDoNotSellIfAnswered();
  EXPECT_TRUE(engine::Prefs().HasKey(kLegacy));  // no GPP answer yet

  Consent(National(2));
  VelmoConsentState::PublishFromDevice();
  VelmoGdprManager::RetireLegacyDoNotSellIfAnswered();
  EXPECT_FALSE(engine::Prefs().HasKey(kLegacy));
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Do Not Sell legacy key retired: legacy=True gpp=False"));
  // Retiring clears the remembered value too, not just the stored key; otherwise the old answer
  // would live on until the next start.
  EXPECT_FALSE(VelmoGdprManager::LegacyDoNotSell());
  // The restart shows that the removal was saved and not only made in memory.
  Restart();
  EXPECT_FALSE(engine::Prefs().HasKey(kLegacy));
}

TEST_F(DoNotSellTest, ChangesAreAnnouncedOnlyThroughPublicationsAndOnlyWhenTheyChange) {
  Consent(National(2));
  VelmoGdprManager::SubscribeDoNotSellSync();
  // The second call must add nothing, or each change would be handled twice.
  VelmoGdprManager::SubscribeDoNotSellSync();
  EXPECT_EQ(VelmoConsentState::OnConsentKnown().Count(), 1u);
  Listen();
  int publications = 0;
  auto counting = VelmoConsentState::OnConsentKnown().Add([&](const VelmoConsentState::SnapshotPtr&) { ++publications; });

  VelmoConsentState::PublishFromDevice();
  VelmoConsentState::PublishFromDevice();
  EXPECT_EQ(publications, 2);
  EXPECT_TRUE(raised_.empty());  // the value at subscription counts as announced

  Consent(National(1));
  VelmoConsentState::PublishFromDevice();
  VelmoConsentState::PublishFromDevice();
  EXPECT_EQ(raised_, std::vector<bool>{true});
  EXPECT_EQ(log_.Count("[VelmoSdkCheck] Do Not Sell changed: value=True"), 1u);

  // A publication that does not know GDPR applicability announces nothing.
  Device().edit().clear().putString("IABGPP_HDR_GppString", National(2)).commit();
  VelmoConsentState::PublishFromDevice();
  EXPECT_EQ(raised_, std::vector<bool>{true});
  EXPECT_FALSE(VelmoGdprManager::IsDoNotSell());  // read directly, the new value shows
}

TEST_F(DoNotSellTest, AThrowingSubscriberIsLoggedAndTheNextStillHearsIt) {
  // The legacy value makes the answer true at subscription. The GPP answer below turns it to
  // false, and that is the change both listeners hear.
  engine::Prefs().SetInt(kLegacy, 1);
  VelmoGdprManager::SubscribeDoNotSellSync();
  auto failing = VelmoGdprManager::DoNotSellChanged().Add([](bool) { throw std::runtime_error("boom"); }, "AdLayer.OnDoNotSell");
  Listen();

  Consent(National(2));
  VelmoConsentState::PublishFromDevice();
  EXPECT_EQ(raised_, std::vector<bool>{false});
  EXPECT_TRUE(log_.Contains("Do Not Sell subscriber AdLayer.OnDoNotSell failed: boom"));
  // No test code retires the key here: the synced publication does it by itself once GPP has
  // answered, even though a listener threw.
  EXPECT_FALSE(engine::Prefs().HasKey(kLegacy));
}

}  // namespace
