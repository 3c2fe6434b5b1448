/*
 * Answers permission questions from the strings of one reading. Purpose and vendor consents are
 * looked up by position and additional providers by searching an id list; each permission combines
 * such lookups and passes the result through Permission, which grants everything where GDPR does
 * not apply and nothing while that is unknown. The US opt-out is decoded once, in the constructor,
 * and does not enter these permissions.
 */
#include "Runtime/Privacy/GppUsPrivacy.h"
#include "Runtime/Privacy/PrivacyLogText.h"
#include "Runtime/Privacy/VelmoConsentState.h"

namespace Velmo {

using PrivacyLogText::TrueFalse;
using PrivacyLogText::TrueFalseOr;

// The opt-out is decoded from the member gppString_, because the parameter has been moved from by
// then. This relies on usPrivacyOptOut_ being declared after gppString_, since members are
// initialized in declaration order.
VelmoConsentState::Snapshot::Snapshot(std::optional<bool> gdprApplies, std::string tcString, std::string purposeConsents,
                                      std::string vendorConsents, std::string additionalConsent, std::string gppString,
                                      std::string_view gppSectionIds)
    : gdprApplies_(gdprApplies),
      tcString_(std::move(tcString)),
      purposeConsents_(std::move(purposeConsents)),
      vendorConsents_(std::move(vendorConsents)),
      additionalConsent_(std::move(additionalConsent)),
      gppString_(std::move(gppString)),
      usPrivacyOptOut_(GppUsPrivacy::TryGetOptOut(gppString_, gppSectionIds)) {}

bool VelmoConsentState::Snapshot::IsBitSet(std::string_view bits, int index) {
  // With "101", index 3 reads the last character and gives true; index 4 is past the end and index
  // 0 is below the range, so both give false.
  return index >= 1 && bits.size() >= size_t(index) && bits[size_t(index) - 1] == '1';
}

bool VelmoConsentState::Snapshot::HasAdditionalConsent(int providerId) const {
  // "version~id.id.id~more": only the part after the first '~' lists consented providers.
  auto first = additionalConsent_.find('~');
  if (first == std::string::npos) return false;
  std::string_view ids(additionalConsent_);
  ids = ids.substr(first + 1);
  // Without a second '~', find gives npos and substr keeps the whole rest.
  ids = ids.substr(0, ids.find('~'));
  const std::string wanted = std::to_string(providerId);
  size_t start = 0;
  // Whole ids are compared, so 1301 does not match "13010". For "2~70.1301~9" the list is
  // "70.1301": the first piece is "70", start moves to 3, and the second piece matches 1301.
  for (;;) {
    size_t dot = ids.find('.', start);
    if (ids.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start) == wanted) return true;
    if (dot == std::string_view::npos) return false;
    start = dot + 1;
  }
}

bool VelmoConsentState::Snapshot::AnalyticsAllowed() const { return Permission(HasPurposeConsent(1)); }

bool VelmoConsentState::Snapshot::AdStorageAllowed() const {
  return Permission(HasPurposeConsent(1) && HasVendorConsent(GoogleVendorId));
}

bool VelmoConsentState::Snapshot::AdUserDataAllowed() const {
  return Permission(HasPurposeConsent(1) && HasPurposeConsent(7) && HasVendorConsent(GoogleVendorId));
}

bool VelmoConsentState::Snapshot::AdPersonalizationAllowed() const {
  return Permission(HasPurposeConsent(3) && HasPurposeConsent(4) && HasVendorConsent(GoogleVendorId));
}

std::optional<bool> VelmoConsentState::Snapshot::AppLovinHasUserConsent() const {
  // Checked first because Permission would turn an unknown applicability into a plain refusal.
  if (!gdprApplies_) return std::nullopt;
  return Permission(HasPurposeConsent(1) && HasAdditionalConsent(AppLovinAtpId));
}

std::string VelmoConsentState::Snapshot::ToString() const {
  std::string text = "gdprApplies=";
  text += TrueFalseOr(gdprApplies_, "unknown");
  text += " purposes=" + (purposeConsents_.empty() ? std::string("-") : purposeConsents_) + " ";
  // google and applovin show the stored consents without the GDPR rule, so they can read False
  // next to analytics=True where GDPR does not apply.
  text += std::string("google=") + TrueFalse(HasVendorConsent(GoogleVendorId)) +
          " applovin=" + TrueFalse(HasAdditionalConsent(AppLovinAtpId)) + " analytics=" + TrueFalse(AnalyticsAllowed()) + " ";
  text += std::string("adStorage=") + TrueFalse(AdStorageAllowed()) + " adUserData=" + TrueFalse(AdUserDataAllowed()) +
          " adPersonalization=" + TrueFalse(AdPersonalizationAllowed()) + " ";
  text += std::string("usOptOut=") + TrueFalseOr(usPrivacyOptOut_, "n/a");
  return text;
}

}  // namespace Velmo
