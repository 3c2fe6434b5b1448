#pragma once
#include <string>

#include "Runtime/Privacy/VelmoGdprManager.h"
#include "platform/consent/ConsentForm.h"
#include "platform/consent/ConsentInformation.h"
#include "tests/Runtime/Privacy/ConsentFixture.h"

namespace consent_test {

using consent::ConsentAnswer;
using consent::ConsentOutcome;
using consent::ConsentScript;
using consent::ConsentStatus;
using consent::PrivacyOptionsRequirementStatus;
using Op = consent::ConsentScript::Operation;

// A consent fixture with the runtime's dispatcher running and the consent manager fresh.
class ConsentFlowFixture : public ConsentFixture {
 protected:
  ConsentFlowFixture();
  ~ConsentFlowFixture() override;

  ConsentScript& Script() { return ConsentScript::Shared(); }
  // What an update or a form leaves: the statuses and, when consent is gathered, the IAB keys.
  static ConsentOutcome Outcome(ConsentStatus status, bool canRequestAds,
                                PrivacyOptionsRequirementStatus privacy = PrivacyOptionsRequirementStatus::Required);
  // Starts the first flow; completions_ counts the completion action.
  void StartFlow();
  size_t Retries() const { return log_.Count("[VelmoSdkCheck] Consent flow retry: started"); }

  int completions_ = 0;
};

}  // namespace consent_test
