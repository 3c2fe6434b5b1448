/*
 * Holds a single subscription to the consent state and passes each snapshot on to the controller
 * that exists at that moment.
 */
#include "online/NakamaConsentGate.h"

#include "online/NakamaController.h"
#include "platform/engine/LoadHooks.h"

namespace sudoku {

void NakamaConsentGate::Start() {
  if (s_started) return;
  // Set before subscribing, because a known consent runs OnConsent inside the Subscribe call.
  s_started = true;
  s_subscription = Velmo::VelmoConsentState::Subscribe(&NakamaConsentGate::OnConsent, "NakamaConsentGate.OnConsent");
}

void NakamaConsentGate::OnConsent(const Velmo::VelmoConsentState::SnapshotPtr& snapshot) {
  auto* controller = NakamaController::Instance();
  if (!controller || !snapshot) return;
  if (!snapshot->AnalyticsAllowed()) {
    controller->Withdraw();
  } else if (!controller->Client || !controller->CurrentSession()) {
    controller->StartInitialize();
  }
}

void NakamaConsentGate::ResetStatics() {
  if (s_started) Velmo::VelmoConsentState::Unsubscribe(s_subscription);
  s_subscription = 0;
  s_started = false;
}

void NakamaConsentGate::RegisterLoadHook() {
  engine::LoadHooks::Register(engine::LoadStage::SubsystemRegistration, LoadHookName, &NakamaConsentGate::ResetStatics);
}

}  // namespace sudoku
