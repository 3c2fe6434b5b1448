#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/SubscriberList.h"

namespace android {
class SharedPreferences;
}

namespace Velmo {

// The player's privacy choices as the consent form left them on the device (the IAB TCF v2 and
// GPP keys of the app's default shared preferences), with one permission per purpose, published
// to every service that must follow them. Process-wide; publications run on the main thread,
// readers may be on any thread.
class VelmoConsentState {
 public:
  // One reading of the device, never changed after it is made.
  class Snapshot {
   public:
    // The empty snapshot: nothing known.
    Snapshot() = default;
    // The values as read; the GPP US opt-out is decoded from the last two at once.
    Snapshot(std::optional<bool> gdprApplies, std::string tcString, std::string purposeConsents,
             std::string vendorConsents, std::string additionalConsent, std::string gppString,
             std::string_view gppSectionIds);

    std::optional<bool> GdprApplies() const { return gdprApplies_; }
    const std::string& TcString() const { return tcString_; }
    const std::string& PurposeConsents() const { return purposeConsents_; }
    const std::string& VendorConsents() const { return vendorConsents_; }
    const std::string& AdditionalConsent() const { return additionalConsent_; }
    const std::string& GppString() const { return gppString_; }
    std::optional<bool> UsPrivacyOptOut() const { return usPrivacyOptOut_; }

    bool HasPurposeConsent(int purpose) const { return IsBitSet(purposeConsents_, purpose); }
    bool HasVendorConsent(int vendorId) const { return IsBitSet(vendorConsents_, vendorId); }
    // The character at the 1-based index is '1'.
    static bool IsBitSet(std::string_view bits, int index);
    // The provider is among the consented ids of the Additional Consent string.
    bool HasAdditionalConsent(int providerId) const;

    bool AnalyticsAllowed() const;
    bool AdStorageAllowed() const;
    bool AdUserDataAllowed() const;
    bool AdPersonalizationAllowed() const;
    // The mediation SDK's user-consent flag; no value while GDPR applicability is unknown.
    std::optional<bool> AppLovinHasUserConsent() const;

    // One line for the log.
    std::string ToString() const;

   private:
    // The permission when GDPR does not apply, applies (from the purposes), or is unknown.
    bool Permission(bool whenApplies) const { return gdprApplies_ ? (*gdprApplies_ ? whenApplies : true) : false; }

    std::optional<bool> gdprApplies_;
    std::string tcString_, purposeConsents_, vendorConsents_, additionalConsent_, gppString_;
    std::optional<bool> usPrivacyOptOut_;
  };

  using SnapshotPtr = std::shared_ptr<const Snapshot>;
  using ConsentEvent = engine::SubscriberList<const SnapshotPtr&>;

  static constexpr int GoogleVendorId = 755;
  static constexpr int AppLovinAtpId = 1301;
  static constexpr char KeyTcString[] = "IABTCF_TCString";
  static constexpr char KeyGdprApplies[] = "IABTCF_gdprApplies";
  static constexpr char KeyPurposeConsents[] = "IABTCF_PurposeConsents";
  static constexpr char KeyVendorConsents[] = "IABTCF_VendorConsents";
  static constexpr char KeyAdditionalConsent[] = "IABTCF_AddtlConsent";
  static constexpr char KeyGppString[] = "IABGPP_HDR_GppString";
  static constexpr char KeyGppSectionIds[] = "IABGPP_GppSID";

  // The snapshot of the last publication; before the first one, the device read on first use.
  static SnapshotPtr Current();
  // Some publication has found GDPR applicability known; stays true for the process.
  static bool IsKnown();
  // Raised at every publication that knows GDPR applicability. Subscribers pass a label
  // ("Type.Method") that names them in the line logged when they throw.
  static ConsentEvent& OnConsentKnown();
  // Adds the handler and, when consent is already known, calls it at once with Current (an
  // exception from that call reaches the caller). An empty handler is ignored (id 0).
  static ConsentEvent::Id Subscribe(ConsentEvent::Handler handler, std::string label = {});
  static void Unsubscribe(ConsentEvent::Id id);
  // Reads the device again, makes it Current and, when GDPR applicability is known, tells the
  // subscribers. Main thread.
  static void PublishFromDevice();
  // Reads the device keys; a failure is logged and gives the empty snapshot. Never throws.
  static SnapshotPtr Read();

  // Back to the state of a fresh process (tests).
  static void ResetForTesting();

 private:
  static std::optional<bool> ReadGdprApplies(const android::SharedPreferences& prefs, bool tcStringEmpty);
  static std::string ReadString(const android::SharedPreferences& prefs, const char* key);
  static std::optional<int> ReadInt(const android::SharedPreferences& prefs, const char* key);

  static std::atomic<std::shared_ptr<const Snapshot>> s_current;
  static std::atomic<bool> s_isKnown;
};

}  // namespace Velmo
