/*
 * Reads the consent keys from the app's preferences into an immutable snapshot and shares it
 * through an atomic pointer. Current reads the device on first use without telling anyone, while
 * PublishFromDevice reads again, replaces the snapshot and, if GDPR applicability has a value,
 * sets the known flag and raises the event. A reading that fails becomes an empty snapshot, so
 * readers get a non-null pointer either way.
 */
#include "Runtime/Privacy/VelmoConsentState.h"

#include "Runtime/Privacy/DecimalInt.h"
#include "platform/android/AndroidBridge.h"
#include "platform/consent/ConsentInformation.h"
#include "platform/engine/EngineLog.h"

namespace Velmo {

std::atomic<std::shared_ptr<const VelmoConsentState::Snapshot>> VelmoConsentState::s_current;
std::atomic<bool> VelmoConsentState::s_isKnown{false};

VelmoConsentState::SnapshotPtr VelmoConsentState::Current() {
  auto current = s_current.load();
  if (current) return current;
  auto read = Read();
  // Two first readers may race; both then use whichever reading was kept.
  if (s_current.compare_exchange_strong(current, read)) return read;
  // A failed exchange has loaded the winner's snapshot into current, so this is no longer null.
  return current;
}

bool VelmoConsentState::IsKnown() { return s_isKnown.load(); }

VelmoConsentState::ConsentEvent& VelmoConsentState::OnConsentKnown() {
  static ConsentEvent event;
  return event;
}

VelmoConsentState::ConsentEvent::Id VelmoConsentState::Subscribe(ConsentEvent::Handler handler, std::string label) {
  if (!handler) return 0;
  // Added before the known check, so a publication that falls between the two steps is not missed;
  // at worst the handler hears it twice. Release keeps the registration alive until Unsubscribe.
  auto id = OnConsentKnown().Add(handler, std::move(label)).Release();
  if (IsKnown()) handler(Current());
  return id;
}

void VelmoConsentState::Unsubscribe(ConsentEvent::Id id) { OnConsentKnown().Remove(id); }

void VelmoConsentState::PublishFromDevice() {
  auto snapshot = Read();
  // Stored before the flag and the event, so whoever reacts to either finds this reading in
  // Current. A reading without an answer replaces the earlier one too, but does not take the known
  // flag back.
  s_current.store(snapshot);
  // Tests whether there is a value, not what it is: "GDPR does not apply" counts as known and is
  // published.
  if (!snapshot->GdprApplies()) {
    engine::EngineLog::Info("[VelmoSdkCheck] Consent state: known=False reason=no_consent_on_device");
    return;
  }
  s_isKnown.store(true);
  engine::EngineLog::Info("[VelmoSdkCheck] Consent state: known=True " + snapshot->ToString());
  OnConsentKnown().RaiseEach(
      [](const std::string& label, const std::string& message) {
        engine::EngineLog::Error("VelmoConsentState subscriber " + label + " failed: " + message);
      },
      snapshot);
}

VelmoConsentState::SnapshotPtr VelmoConsentState::Read() {
  try {
    auto activity = android::AndroidBridge::CurrentActivity();
    // Android names an app's default preferences file after its package, with "_preferences"
    // added.
    auto prefs = activity.getSharedPreferences(activity.getPackageName() + "_preferences", android::Activity::MODE_PRIVATE);
    // Read before the applicability, which may depend on whether this string is empty.
    auto tcString = ReadString(prefs, KeyTcString);
    auto gdprApplies = ReadGdprApplies(prefs, tcString.empty());
    auto purposes = ReadString(prefs, KeyPurposeConsents);
    auto vendors = ReadString(prefs, KeyVendorConsents);
    auto additional = ReadString(prefs, KeyAdditionalConsent);
    auto gpp = ReadString(prefs, KeyGppString);
    auto sectionIds = ReadString(prefs, KeyGppSectionIds);
    return std::make_shared<const Snapshot>(gdprApplies, std::move(tcString), std::move(purposes), std::move(vendors),
                                            std::move(additional), std::move(gpp), sectionIds);
  } catch (...) {
    engine::EngineLog::Error("VelmoConsentState could not read the TCF keys: " + engine::ExceptionMessage(std::current_exception()));
    return std::make_shared<const Snapshot>();
  }
}

std::optional<bool> VelmoConsentState::ReadGdprApplies(const android::SharedPreferences& prefs, bool tcStringEmpty) {
  // Only 0 and 1 count as answers. A stored 5, or text that is not a number, goes on to the SDK's
  // status.
  auto stored = ReadInt(prefs, KeyGdprApplies);
  if (stored == 1) return true;
  if (stored == 0) return false;
  // No usable key: the consent-form SDK's own status decides.
  try {
    switch (consent::ConsentInformation::GetConsentStatus()) {
      case consent::ConsentStatus::NotRequired:
        return false;
      case consent::ConsentStatus::Required:
        return true;
      case consent::ConsentStatus::Obtained:
        // Obtained says that an answer exists, not that GDPR applies; a stored TC string is taken
        // as the sign that it does.
        return !tcStringEmpty;
      case consent::ConsentStatus::Unknown:
        return std::nullopt;
    }
  } catch (...) {
  }
  return std::nullopt;
}

std::string VelmoConsentState::ReadString(const android::SharedPreferences& prefs, const char* key) {
  try {
    // Android throws when the key holds another type; such a value is treated as absent.
    return prefs.getString(key, "");
  } catch (...) {
    return {};
  }
}

std::optional<int> VelmoConsentState::ReadInt(const android::SharedPreferences& prefs, const char* key) {
  if (!prefs.contains(key)) return std::nullopt;
  try {
    return prefs.getInt(key, -1);
  } catch (...) {
    // Some consent forms store the number as text.
    return ParseDecimalInt(ReadString(prefs, key));
  }
}

void VelmoConsentState::ResetForTesting() {
  s_current.store(nullptr);
  s_isKnown.store(false);
  OnConsentKnown().Clear();
}

}  // namespace Velmo
