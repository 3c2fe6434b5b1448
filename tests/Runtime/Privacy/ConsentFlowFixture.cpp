/*
 * Scripts what a consent answer leaves behind and starts the first flow on a reset manager.
 */
#include "tests/Runtime/Privacy/ConsentFlowFixture.h"

#include "Runtime/Utilities/ThreadDispatcher.h"

namespace consent_test {

ConsentFlowFixture::ConsentFlowFixture() {
  Velmo::VelmoGdprManager::ResetForTesting();
  Velmo::Utilities::ThreadDispatcher::Init();
}

ConsentFlowFixture::~ConsentFlowFixture() { Velmo::VelmoGdprManager::ResetForTesting(); }

ConsentOutcome ConsentFlowFixture::Outcome(ConsentStatus status, bool canRequestAds,
                                           PrivacyOptionsRequirementStatus privacy) {
  ConsentOutcome outcome{status, privacy, canRequestAds, {}};
  // Without ad permission iabKeys stays empty. With it, the ten ones grant purposes 1 to 10, so
  // HasPurposeConsent(1) turns true once published.
  if (canRequestAds) outcome.iabKeys = {{"IABTCF_gdprApplies", 1}, {"IABTCF_TCString", "CPtest"},
                                        {"IABTCF_PurposeConsents", "1111111111"}};
  return outcome;
}

void ConsentFlowFixture::StartFlow() {
  // The callback captures this fixture, so it must not run after the fixture is gone.
  Velmo::VelmoGdprManager::Instance().Init([this] { ++completions_; });
}

}  // namespace consent_test
