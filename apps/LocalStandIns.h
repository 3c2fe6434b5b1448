#pragma once
#include <chrono>
#include <string>

#include "platform/consent/ConsentScript.h"

namespace sudoku {

// The SDK stand-ins as the app scripts them on this machine: a device in a regulated region
// whose player answers the consent form (a person at the terminal in the drawn form, else the
// script gives consent after a moment); remote-configuration fetches that succeed with the same
// values; an attribution a few seconds in; a social SDK and ad SDKs that start and fill; the
// analytics SDK writing each event to the log. The consent and attribution SDKs answer from
// threads of their own, as on a device. The consent SDK keeps the player's choice on the
// device, as the real one does, so a later run ends its flow with the stored choice.
class LocalStandIns {
 public:
  // Who answers the consent forms.
  enum class FormAnswer { Script, Person };

  static constexpr auto ConsentUpdateDelay = std::chrono::milliseconds(300);
  static constexpr auto ConsentFormDelay = std::chrono::milliseconds(1200);
  static constexpr auto FirstFetchDelay = std::chrono::milliseconds(800);
  static constexpr auto AttributionDelay = std::chrono::seconds(3);
  static constexpr auto SocialStartDelay = std::chrono::milliseconds(200);
  static constexpr auto PermissionAnswerDelay = std::chrono::milliseconds(1500);
  static constexpr char AdjustId[] = "5c1d0e2f4a6b8c9d0e1f2a3b4c5d6e7f";
  static constexpr char AdvertisingId[] = "6a1b7c2d-3e4f-4a5b-8c6d-7e8f9a0b1c2d";
  static constexpr char TcString[] = "CPlocal";

  // Scripts every stand-in. Call after the app's load hooks are registered: the consent SDK
  // recalls the stored choice in a hook of its own before the first scene, after a pending wipe
  // has run.
  static void Script(FormAnswer forms = FormAnswer::Script);
  // What the form leaves for a choice of purposes (one '0' or '1' each, purpose 1 first): the
  // choice is obtained and ads may be requested whatever it is (without consent they are not
  // personalised); the IAB keys of a regulated region with the choice's purpose consents.
  static consent::ConsentOutcome Choice(const std::string& purposes);

 private:
  static void RecallStoredConsent();
  static void PresentForm(const consent::FormRequest& request);
};

}  // namespace sudoku
