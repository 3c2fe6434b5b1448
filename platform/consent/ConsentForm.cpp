/*
 * Runs the consent form calls against ConsentScript: each records itself and takes the next
 * scripted answer. When a form is due, the answer is a success and a presenter is set, Present
 * hands the form to a person; otherwise Deliver plays the answer, and a success applies the
 * scripted result. The callbacks capture the script by reference, which relies on Shared()
 * returning a static object.
 */
#include "platform/consent/ConsentForm.h"

#include <atomic>
#include <memory>

#include "platform/consent/ConsentScript.h"

namespace consent {

using Operation = ConsentScript::Operation;

namespace {
// Puts the form in front of the presenter on the main loop; the person's first answer stores
// the choice (none keeps what was stored) and then answers the callback as the script says.
void Present(ConsentScript& script, const ConsentAnswer& answer, bool privacyOptions,
             ConsentForm::FormCallback onDismissed) {
  auto presenter = script.FormPresenter();
  // Shared because copies of request.answer must agree on whether the person has already answered.
  auto answered = std::make_shared<std::atomic<bool>>(false);
  FormRequest request;
  request.privacyOptions = privacyOptions;
  request.answer = [answered, &script, thread = answer.thread,
                    onDismissed = std::move(onDismissed)](std::optional<ConsentOutcome> choice) {
    // exchange returns the old value: false on the first answer, true on later ones, which are
    // dropped, so onDismissed is scheduled at most once.
    if (answered->exchange(true)) return;
    // Stored before the callback is scheduled, so onDismissed can read the new status.
    if (choice) script.ApplyChoice(*choice);
    scripted::CallbackDelivery::After({}, thread, [onDismissed] { onDismissed(std::nullopt); });
  };
  scripted::CallbackDelivery::After(answer.delay, scripted::CallbackThread::MainLoop,
                                    [presenter = std::move(presenter), request = std::move(request)] { presenter(request); });
}

bool PresentedToPerson(const ConsentScript& script, const ConsentAnswer& answer) {
  return answer.kind == ConsentAnswer::Kind::Success && script.FormPresenter() != nullptr;
}
}  // namespace

void ConsentForm::LoadAndShowConsentFormIfRequired(FormCallback onDismissed) {
  auto& script = ConsentScript::Shared();
  script.Record("LoadAndShowConsentFormIfRequired");
  // Read once and captured, so a status change during the delay does not alter what this request
  // does. When no form is required the answer is still used up, and a success leaves the stored
  // consent alone.
  bool required = script.Status() == ConsentStatus::Required;
  auto answer = script.Next(Operation::LoadAndShowIfRequired);
  if (required && PresentedToPerson(script, answer)) {
    Present(script, answer, false, std::move(onDismissed));
    return;
  }
  ConsentScript::Deliver(answer, [onDismissed = std::move(onDismissed), &script, required](std::optional<std::string> error) {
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
  auto answer = script.Next(Operation::ShowPrivacyOptions);
  if (PresentedToPerson(script, answer)) {
    Present(script, answer, true, std::move(onDismissed));
    return;
  }
  ConsentScript::Deliver(answer, [onDismissed = std::move(onDismissed), &script](std::optional<std::string> error) {
    if (!error) script.ApplyAfter(false);
    onDismissed(std::move(error));
  });
}

}  // namespace consent
