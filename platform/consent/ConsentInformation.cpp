/*
 * Forwards the consent queries and the update request to the shared ConsentScript, which holds the
 * state and does the locking. Queries first let the script throw its scripted failure; an update
 * records itself, takes an answer and applies the scripted outcome once that answer succeeds.
 */
#include "platform/consent/ConsentInformation.h"

namespace consent {

using Operation = ConsentScript::Operation;

void ConsentInformation::Update(const ConsentRequestParameters& parameters, UpdateCallback onUpdated) {
  auto& script = Script();
  script.Record("Update");
  script.RecordParameters(parameters);
  auto answer = script.Next(Operation::Update);
  // The outcome is applied before onUpdated runs, so the callback can read the new status. A Throw
  // answer leaves Deliver as an exception from Update itself, after the call was recorded.
  ConsentScript::Deliver(answer, [onUpdated = std::move(onUpdated), &script](std::optional<std::string> error) {
    if (!error) script.ApplyAfter(true);
    onUpdated(std::move(error));
  });
}

ConsentStatus ConsentInformation::GetConsentStatus() {
  Script().ThrowIfQueryFails();
  return Script().Status();
}

bool ConsentInformation::CanRequestAds() {
  Script().ThrowIfQueryFails();
  return Script().CanRequestAds();
}

PrivacyOptionsRequirementStatus ConsentInformation::GetPrivacyOptionsRequirementStatus() {
  Script().ThrowIfQueryFails();
  return Script().PrivacyOptions();
}

bool ConsentInformation::IsConsentFormAvailable() {
  Script().ThrowIfQueryFails();
  return Script().FormAvailable();
}

void ConsentInformation::Reset() {
  Script().Record("Reset");
  // Clears only the consent state; the scripted answers and outcomes stay, unlike in
  // ResetForTesting.
  Script().ForgetConsent();
}

void ConsentInformation::SetConsentStatus(ConsentStatus status) {
  auto& script = Script();
  // SetState writes all three values, so the other two are read back to keep them.
  script.SetState(status, script.PrivacyOptions(), script.CanRequestAds());
}

void ConsentInformation::SetQueryFailure(std::optional<std::string> message) { Script().SetQueryFailure(std::move(message)); }

void ConsentInformation::ResetForTesting() { Script().Reset(); }

const char* ToString(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown: return "Unknown";
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
  }
  return "Unknown";
}

const char* ToString(PrivacyOptionsRequirementStatus status) {
  switch (status) {
    case PrivacyOptionsRequirementStatus::Unknown: return "Unknown";
    case PrivacyOptionsRequirementStatus::NotRequired: return "NotRequired";
    case PrivacyOptionsRequirementStatus::Required: return "Required";
  }
  return "Unknown";
}

}  // namespace consent
