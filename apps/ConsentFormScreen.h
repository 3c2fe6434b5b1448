#pragma once
#include <functional>
#include <optional>
#include <string>

namespace sudoku {

// The consent form as a person sees it: a canvas at the end of the scene tree with a short text
// and "Consent", "Do not consent" and "Manage options", the last listing the ten purposes as
// toggles with "Confirm choices". The answer is the purpose consents, one '0' or '1' per
// purpose, purpose 1 first, or none for a form closed without a choice. A form asked for while
// one is up joins it: the one answer goes to both. Main thread.
class ConsentFormScreen {
 public:
  static constexpr char kNodeName[] = "Consent form";
  static constexpr char kConsentButton[] = "Consent";
  static constexpr char kRefuseButton[] = "Do not consent";
  static constexpr char kManageButton[] = "Manage options";
  static constexpr char kConfirmButton[] = "Confirm choices";
  static constexpr int PurposeCount = 10;
  using Answer = std::function<void(std::optional<std::string> purposes)>;

  // privacyOptions: the form the player opened to change an earlier choice.
  static void Show(bool privacyOptions, Answer answer);
  // Closes the form without a choice.
  static void Dismiss();
  static bool IsShown();
  // Takes the form down without answering, as at the start of a test.
  static void Reset();

 private:
  static void Finish(std::optional<std::string> purposes);
  static void ShowOptions();
};

}  // namespace sudoku
