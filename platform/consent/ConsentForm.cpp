#include "platform/consent/ConsentForm.h"

#include "platform/consent/ConsentScript.h"

namespace consent {

using Operation = ConsentScript::Operation;

void ConsentForm::LoadAndShowConsentFormIfRequired(FormCallback onDismissed) {
  auto& script = ConsentScript::Shared();
  script.Record("LoadAndShowConsentFormIfRequired");
  bool required = script.Status() == ConsentStatus::Required;
  ConsentScript::Deliver(script.Next(Operation::LoadAndShowIfRequired),
                         [onDismissed = std::move(onDismissed), &script, required](std::optional<std::string> error) {
                           if (!error && required) script.ApplyAfter(false);
                           onDismissed(std::move(error));
                         });
}

void ConsentForm::LoadConsentForm(FormCallback onLoaded) {
  auto& script = ConsentScript::Shared();
  script.Record("LoadConsentForm");
  ConsentScript::Deliver(script.Next(Operation::LoadForm), [onLoaded = std::move(onLoaded), &script](std::optional<std::string> error) {
    if (!error) script.SetFormAvailable(true);
    onLoaded(std::move(error));
  });
}

void ConsentForm::ShowPrivacyOptionsForm(FormCallback onDismissed) {
  auto& script = ConsentScript::Shared();
  script.Record("ShowPrivacyOptionsForm");
  ConsentScript::Deliver(script.Next(Operation::ShowPrivacyOptions),
                         [onDismissed = std::move(onDismissed), &script](std::optional<std::string> error) {
                           if (!error) script.ApplyAfter(false);
                           onDismissed(std::move(error));
                         });
}

}  // namespace consent
