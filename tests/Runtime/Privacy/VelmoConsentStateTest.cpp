/*
 * Checks how the consent keys kept in the device's shared preferences become a snapshot, and how
 * that snapshot reaches the rest of the program. Some tests write keys through the fixture and
 * call Read, while others build a Snapshot by hand to try the permission rules without a device.
 * The later tests drive PublishFromDevice, which reads the keys again, replaces what Current
 * returns and calls subscribers if it is known whether GDPR applies. Keys must be written before
 * publishing, because Current keeps its first reading until the next publication.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/Runtime/Privacy/ConsentFixture.h"
#include "tests/Runtime/Privacy/GppTestEncoder.h"

namespace {

using consent::ConsentInformation;
using consent::ConsentStatus;
using Velmo::VelmoConsentState;
using Snapshot = VelmoConsentState::Snapshot;

// A vendor list with only the given 1-based vendor ids consented.
std::string Vendors(std::initializer_list<int> consented, size_t length = 800) {
  // Vendor id n sits at index n - 1, so id 755 sets bits[754]. Each id must lie between 1 and
  // length, because the index is not checked.
  std::string bits(length, '0');
  for (int id : consented) bits[size_t(id) - 1] = '1';
  return bits;
}

// The header names section 7 and the section follows after a tilde. The first value after the
// section type is the sale answer, and 1 there reads back as opted out.
std::string OptedOutNational() { return gpp_test::Header({7}) + "~" + gpp_test::UsCore(Velmo::GppUsPrivacy::UsNational, 1, 0, 0); }

class VelmoConsentStateTest : public consent_test::ConsentFixture {};

TEST_F(VelmoConsentStateTest, ReadsWhatAConsentFormLeftOnTheDevice) {
  Write("IABTCF_CmpSdkID", 300);
  Write("IABTCF_gdprApplies", 1);
  Write("IABTCF_TCString", "CPXxRfAPXxRfAAfKABENB-CgAAAAAAAAAAYgAAAAAAAA");
  Write("IABTCF_PurposeConsents", "1111111111");
  // Vendor 755 is the one behind google=True in the text expected below; without it the three ad
  // permissions would be denied even with all purposes granted.
  Write("IABTCF_VendorConsents", Vendors({1, 755}));
  // Provider 1301 stands in the list between the first and second tilde, which is what makes the
  // AppLovin answer true.
  Write("IABTCF_AddtlConsent", "2~1301.2822~dv.33");
  Write("IABGPP_HDR_GppString", "DBACMM~CPXxRfAPXxRfAAfKABENB-CgAAAAAAAAAAYgAAAAAAAA~BVQVAAAAAgA");
  Write("IABGPP_GppSID", "2_7");

  auto snapshot = VelmoConsentState::Read();
  EXPECT_EQ(snapshot->GdprApplies(), true);
  EXPECT_EQ(snapshot->TcString(), "CPXxRfAPXxRfAAfKABENB-CgAAAAAAAAAAYgAAAAAAAA");
  EXPECT_EQ(snapshot->PurposeConsents(), "1111111111");
  EXPECT_EQ(snapshot->AdditionalConsent(), "2~1301.2822~dv.33");
  EXPECT_EQ(snapshot->UsPrivacyOptOut(), true);
  EXPECT_TRUE(snapshot->AdPersonalizationAllowed());
  EXPECT_EQ(snapshot->AppLovinHasUserConsent(), true);
  EXPECT_EQ(snapshot->ToString(),
            "gdprApplies=True purposes=1111111111 google=True applovin=True analytics=True adStorage=True "
            "adUserData=True adPersonalization=True usOptOut=True");
}

TEST_F(VelmoConsentStateTest, VendorsBeyondTheListAreNotConsented) {
  Write("IABTCF_gdprApplies", 1);
  Write("IABTCF_PurposeConsents", "1111111111");
  // The list ends one short: vendor 755 would be index 754, and the last index here is 753. The
  // lookup must treat that as no consent and not read past the end. Analytics stays allowed
  // because it does not depend on the vendor.
  Write("IABTCF_VendorConsents", std::string(754, '1'));
  auto snapshot = VelmoConsentState::Read();
  EXPECT_TRUE(snapshot->AnalyticsAllowed());
  EXPECT_FALSE(snapshot->AdStorageAllowed());
  EXPECT_FALSE(snapshot->AdUserDataAllowed());
  EXPECT_FALSE(snapshot->AdPersonalizationAllowed());
}

// The key may be stored as a number or as text, and both must give the same answer. With GDPR not
// applying, every permission is granted although no purposes or vendors are stored.
TEST_F(VelmoConsentStateTest, GdprAppliesStoredAsTextIsRead) {
  Write("IABTCF_gdprApplies", "0");
  auto snapshot = VelmoConsentState::Read();
  EXPECT_EQ(snapshot->GdprApplies(), false);
  EXPECT_TRUE(snapshot->AnalyticsAllowed());
  EXPECT_TRUE(snapshot->AdStorageAllowed());
  EXPECT_TRUE(snapshot->AdUserDataAllowed());
  EXPECT_TRUE(snapshot->AdPersonalizationAllowed());
  EXPECT_EQ(snapshot->AppLovinHasUserConsent(), true);
  // Spaces around the digit are ignored, so this reads as 1.
  Write("IABTCF_gdprApplies", " 1 ");
  EXPECT_EQ(VelmoConsentState::Read()->GdprApplies(), true);
}

// When the key is missing, is a number other than 0 or 1, or is text that does not parse, the
// consent SDK's status answers instead. Required means GDPR applies and NotRequired means it does
// not, whatever the TC string. Obtained fits both, so a TC string decides: present gives true,
// empty gives false. Unknown stays unknown.
TEST_F(VelmoConsentStateTest, WithoutAUsableKeyTheConsentSdkDecides) {
  struct Case {
    std::optional<int> storedInt;
    std::optional<std::string> storedText;
    ConsentStatus status;
    std::string tcString;
    std::optional<bool> expected;
  };
  const std::vector<Case> cases = {
      {{}, {}, ConsentStatus::Obtained, "", false},
      {{}, {}, ConsentStatus::Obtained, "CPXxRfA", true},
      {{}, {}, ConsentStatus::NotRequired, "CPXxRfA", false},
      {{}, {}, ConsentStatus::Required, "", true},
      {{}, {}, ConsentStatus::Unknown, "CPXxRfA", std::nullopt},
      {2, {}, ConsentStatus::Required, "", true},         // not 0 or 1
      {{}, "yes", ConsentStatus::NotRequired, "", false},  // unparsable text
      {1, {}, ConsentStatus::NotRequired, "", true},       // the key wins
  };
  for (auto& c : cases) {
    // Keys of the previous row would otherwise remain, and a leftover gdprApplies value would win
    // over the status under test.
    Device().edit().clear().commit();
    if (c.storedInt) Write("IABTCF_gdprApplies", *c.storedInt);
    if (c.storedText) Write("IABTCF_gdprApplies", *c.storedText);
    if (!c.tcString.empty()) Write("IABTCF_TCString", c.tcString);
    ConsentInformation::SetConsentStatus(c.status);
    EXPECT_EQ(VelmoConsentState::Read()->GdprApplies(), c.expected) << int(c.status) << " tc=" << c.tcString;
  }
  Device().edit().clear().commit();
  // A status query that fails counts as unknown. It is not a failed device read, so the "could not
  // read" line must not appear.
  ConsentInformation::SetQueryFailure("not available");
  EXPECT_EQ(VelmoConsentState::Read()->GdprApplies(), std::nullopt);
  EXPECT_FALSE(log_.Contains("could not read"));
}

// The rows fit these rules: analytics needs purpose 1 alone; ad storage needs purpose 1 and
// Google's vendor bit; ad user data needs purposes 1 and 7 and that bit; personalization needs
// purposes 3 and 4 and that bit, but not purpose 1. An empty purpose string grants nothing.
TEST_F(VelmoConsentStateTest, PermissionsFollowThePurposesAndGooglesVendorId) {
  struct Case {
    std::string purposes;
    bool google;
    bool analytics, adStorage, adUserData, adPersonalization;
  };
  const std::vector<Case> cases = {
      {"1111111111", true, true, true, true, true},
      {"1111111111", false, true, false, false, false},
      {"1000001000", true, true, true, true, false},   // 1 and 7
      {"1000000000", true, true, true, false, false},  // 1 only
      {"0011000000", true, false, false, false, true}, // 3 and 4
      {"0000000000", true, false, false, false, false},
      {"", true, false, false, false, false},
  };
  for (auto& c : cases) {
    // Without Google's consent the two neighbours of 755 are set instead, so a lookup that is off
    // by one in either direction would wrongly find consent.
    Snapshot snapshot(true, "tc", c.purposes, c.google ? Vendors({755}) : Vendors({754, 756}), "", "", "");
    EXPECT_EQ(snapshot.AnalyticsAllowed(), c.analytics) << c.purposes;
    EXPECT_EQ(snapshot.AdStorageAllowed(), c.adStorage) << c.purposes;
    EXPECT_EQ(snapshot.AdUserDataAllowed(), c.adUserData) << c.purposes;
    EXPECT_EQ(snapshot.AdPersonalizationAllowed(), c.adPersonalization) << c.purposes;
  }
}

// Unknown must not be treated like "GDPR does not apply": even full purposes and vendor consent
// grant nothing here. The AppLovin answer is empty rather than false, so a caller can tell "not
// known" from "refused".
TEST_F(VelmoConsentStateTest, UnknownApplicabilityAllowsNothing) {
  Snapshot snapshot(std::nullopt, "tc", "1111111111", Vendors({755}), "2~1301", "", "");
  EXPECT_FALSE(snapshot.AnalyticsAllowed());
  EXPECT_FALSE(snapshot.AdStorageAllowed());
  EXPECT_FALSE(snapshot.AdUserDataAllowed());
  EXPECT_FALSE(snapshot.AdPersonalizationAllowed());
  EXPECT_EQ(snapshot.AppLovinHasUserConsent(), std::nullopt);
  // A default snapshot is also an unknown one. In the text, an unknown flag, empty purposes and a
  // missing US answer each have their own mark, while a missing AppLovin answer is printed as
  // False.
  EXPECT_EQ(Snapshot().ToString(),
            "gdprApplies=unknown purposes=- google=False applovin=False analytics=False adStorage=False "
            "adUserData=False adPersonalization=False usOptOut=n/a");
}

// Only the part between the first tilde and the next one counts, split at dots, and an entry must
// match whole. So 13010 and 01301 do not match 1301, and "2~45~1301" has it too late. The part
// before the tilde may be empty, but the tilde must be there; empty entries, as in ".1301.", are
// skipped.
TEST_F(VelmoConsentStateTest, AdditionalConsentListsProvidersAfterTheFirstTilde) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"2~1301.45~dv.33", true}, {"2~45.13010", false}, {"1301", false}, {"2~1301", true}, {"~1301", true},
      {"2~45~1301", false},      {"2~", false},         {"", false},     {"2~.1301.", true}, {"2~01301", false},
  };
  for (auto& [text, expected] : cases) {
    Snapshot snapshot(true, "", "1", "", text, "", "");
    EXPECT_EQ(snapshot.HasAdditionalConsent(1301), expected) << text;
    // Where GDPR applies, the AppLovin answer is simply whether provider 1301 is listed.
    EXPECT_EQ(snapshot.AppLovinHasUserConsent(), expected) << text;
  }
}

// Position 1 is the first character. Zero, negative positions and positions past the end give
// false instead of indexing the string, and a character other than '1' is not consent.
TEST_F(VelmoConsentStateTest, BitsAreOneBased) {
  EXPECT_TRUE(Snapshot::IsBitSet("10", 1));
  EXPECT_FALSE(Snapshot::IsBitSet("10", 2));
  EXPECT_FALSE(Snapshot::IsBitSet("10", 3));
  EXPECT_FALSE(Snapshot::IsBitSet("10", 0));
  EXPECT_FALSE(Snapshot::IsBitSet("10", -1));
  EXPECT_FALSE(Snapshot::IsBitSet("", 1));
  EXPECT_FALSE(Snapshot::IsBitSet("x", 1));
}

TEST_F(VelmoConsentStateTest, AFailedDeviceReadGivesTheEmptySnapshot) {
  // A good key is written first, so the empty result below comes from the broken file and not from
  // an empty device.
  Write("IABTCF_gdprApplies", 1);
  Engine().data().Write("shared_prefs/com.velmo.sudoku_preferences.json", "{broken");
  auto snapshot = VelmoConsentState::Read();
  EXPECT_EQ(snapshot->GdprApplies(), std::nullopt);
  EXPECT_EQ(snapshot->ToString(), Snapshot().ToString());
  EXPECT_EQ(log_.Count("VelmoConsentState could not read the TCF keys: shared preferences file is unreadable"), 1u);

  // The preferences file is named after the application identifier, so a slash in it would point
  // into another folder. The name is refused and the read again gives the empty snapshot.
  engine::Application::Facts().identifier = "com.velmo/sudoku";
  EXPECT_EQ(VelmoConsentState::Read()->GdprApplies(), std::nullopt);
  EXPECT_TRUE(log_.Contains("VelmoConsentState could not read the TCF keys: shared preferences name contains a path separator"));
}

TEST_F(VelmoConsentStateTest, CurrentReadsTheDeviceOnceUntilAPublication) {
  Write("IABTCF_gdprApplies", 0);
  auto first = VelmoConsentState::Current();
  EXPECT_EQ(first->GdprApplies(), false);
  Write("IABTCF_gdprApplies", 1);
  // Both calls must return the same object, not just equal values: the changed key on the device
  // is not looked at until a publication.
  EXPECT_EQ(VelmoConsentState::Current(), first);
  EXPECT_FALSE(VelmoConsentState::IsKnown());  // reading is not publishing

  VelmoConsentState::PublishFromDevice();
  EXPECT_EQ(VelmoConsentState::Current()->GdprApplies(), true);
}

TEST_F(VelmoConsentStateTest, PublicationTellsSubscribersInOrderAndSkipsOneThatThrows) {
  std::vector<std::string> calls;
  auto first = VelmoConsentState::OnConsentKnown().Add([&](const VelmoConsentState::SnapshotPtr& s) { calls.push_back("first " + s->TcString()); });
  // The second argument is the label under which the log names this subscriber when it throws.
  auto failing = VelmoConsentState::OnConsentKnown().Add([](const VelmoConsentState::SnapshotPtr&) { throw std::runtime_error("boom"); },
                                          "ConsentListener.OnConsent");
  auto third = VelmoConsentState::OnConsentKnown().Add([&](const VelmoConsentState::SnapshotPtr&) { calls.push_back("third"); });

  // The device is still empty, so this publication is logged with a reason but calls none of the
  // three subscribers.
  VelmoConsentState::PublishFromDevice();
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Consent state: known=False reason=no_consent_on_device"));
  EXPECT_FALSE(VelmoConsentState::IsKnown());
  EXPECT_TRUE(calls.empty());

  Write("IABTCF_gdprApplies", 1);
  Write("IABTCF_TCString", "tc1");
  VelmoConsentState::PublishFromDevice();
  EXPECT_TRUE(VelmoConsentState::IsKnown());
  // The throwing subscriber stands between these two. Its exception is caught on its own, so the
  // third is still called, in the order of subscription.
  EXPECT_EQ(calls, (std::vector<std::string>{"first tc1", "third"}));
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Consent state: known=True " + VelmoConsentState::Current()->ToString()));
  auto errors = log_.Texts(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "VelmoConsentState subscriber ConsentListener.OnConsent failed: boom");

  // Unchanged keys are still announced.
  VelmoConsentState::PublishFromDevice();
  // Two subscribers record a call at each of the two known publications, which makes 2 + 2 = 4.
  EXPECT_EQ(calls.size(), 4u);
}

// IsKnown tells that a known state has been published at some time, not that the current snapshot
// knows. After the keys are cleared, Current holds an unknown snapshot while IsKnown stays true,
// so code that needs the answer must ask the snapshot itself.
TEST_F(VelmoConsentStateTest, AnUnknownPublicationAfterAKnownOneKeepsIsKnownAndCallsNoOne) {
  int calls = 0;
  auto counting = VelmoConsentState::OnConsentKnown().Add([&](const VelmoConsentState::SnapshotPtr&) { ++calls; });
  Write("IABTCF_gdprApplies", 1);
  VelmoConsentState::PublishFromDevice();
  Device().edit().clear().commit();
  VelmoConsentState::PublishFromDevice();
  EXPECT_TRUE(VelmoConsentState::IsKnown());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(VelmoConsentState::Current()->GdprApplies(), std::nullopt);
}

TEST_F(VelmoConsentStateTest, SubscribeCallsAtOnceOnlyWhenConsentIsKnown) {
  int early = 0, late = 0;
  // A null callback is not registered, and 0 is returned as the id that stands for no
  // subscription.
  EXPECT_EQ(VelmoConsentState::Subscribe(nullptr), 0u);
  auto earlyId = VelmoConsentState::Subscribe([&](const VelmoConsentState::SnapshotPtr&) { ++early; });
  EXPECT_EQ(early, 0);

  Write("IABTCF_gdprApplies", 0);
  VelmoConsentState::PublishFromDevice();
  EXPECT_EQ(early, 1);

  // Consent is known by now, so the callback runs inside Subscribe and stays registered for later
  // publications: late goes 1, 2, 3 in this test.
  VelmoConsentState::Subscribe([&](const VelmoConsentState::SnapshotPtr& s) {
    // This also runs during publications, so it requires that the new snapshot is already in place
    // as Current before subscribers are called.
    EXPECT_EQ(s, VelmoConsentState::Current());
    ++late;
  });
  EXPECT_EQ(late, 1);
  VelmoConsentState::PublishFromDevice();
  EXPECT_EQ(late, 2);

  // The early subscriber has heard two publications. Removed before the third, it stays at 2.
  VelmoConsentState::Unsubscribe(earlyId);
  VelmoConsentState::PublishFromDevice();
  EXPECT_EQ(early, 2);
  EXPECT_EQ(late, 3);

  // In the immediate call an exception goes straight to the code that subscribes; only during a
  // publication is it caught and logged.
  EXPECT_THROW(VelmoConsentState::Subscribe([](const VelmoConsentState::SnapshotPtr&) { throw std::runtime_error("now"); }),
               std::runtime_error);
}

TEST_F(VelmoConsentStateTest, ReadersOnOtherThreadsSeeWholeSnapshots) {
  std::atomic<bool> stop{false};
  std::atomic<int> torn{0};
  std::thread reader([&] {
    while (!stop) {
      // The whole check runs on one snapshot held in s. Calling Current again for the second value
      // could fetch a newer snapshot and report a mismatch that is not there.
      auto s = VelmoConsentState::Current();
      // Each publication below writes a TC string and purposes that belong together.
      if (!s->TcString().empty() && s->TcString() != "tc" + s->PurposeConsents()) ++torn;
    }
  });
  for (int i = 0; i < 30; ++i) {
    // The length runs through 1 to 5, so i = 7 gives "111" and the TC string "tc111". Neighbouring
    // rounds always differ, which makes a mix of old and new values show up.
    auto purposes = std::string(size_t(i % 5 + 1), '1');
    // The three keys go in with one commit, so a matching set is on the device before it is
    // published.
    ASSERT_TRUE(Device().edit().putInt("IABTCF_gdprApplies", 1).putString("IABTCF_TCString", "tc" + purposes)
                    .putString("IABTCF_PurposeConsents", purposes).commit());
    VelmoConsentState::PublishFromDevice();
  }
  // The reader loops until this is set, so it must come before the join, or the join would never
  // return.
  stop = true;
  reader.join();
  EXPECT_EQ(torn.load(), 0);
}

// An unreadable header cannot say which section follows, so the separate id key decides. Under id
// 8 the California section gives its opt-out; under id 7 the same text gives no answer rather than
// a wrong one. With a readable header the answer comes back.
TEST_F(VelmoConsentStateTest, TheGppSectionIdKeyIsUsedWhenTheHeaderIsUnreadable) {
  Write("IABTCF_gdprApplies", 0);
  auto section = gpp_test::UsCore(Velmo::GppUsPrivacy::California, 1, 0, 0);
  Write("IABGPP_HDR_GppString", "!~" + section);
  Write("IABGPP_GppSID", "8");
  EXPECT_EQ(VelmoConsentState::Read()->UsPrivacyOptOut(), true);
  Write("IABGPP_GppSID", "7");
  EXPECT_EQ(VelmoConsentState::Read()->UsPrivacyOptOut(), std::nullopt);
  Write("IABGPP_HDR_GppString", OptedOutNational());
  EXPECT_EQ(VelmoConsentState::Read()->UsPrivacyOptOut(), true);
}

}  // namespace
