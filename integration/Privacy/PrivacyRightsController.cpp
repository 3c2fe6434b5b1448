/*
 * Builds four screens in code and moves the player between them, with at most one shown at a time:
 * rights, explanation, confirmation and completion. OpenPrivacyRights is the way in. The delete
 * path runs through OpenConfirm and OnYesClicked to DeleteAsync, which ends on the completion
 * screen or back on the confirmation with an error. While a run is pending, the member deleting
 * refuses leaving; after a success the visible completion screen does the same through
 * IsCompleted. The static blocksNavigation_ carries the same state to the back-key guard.
 */
#include "integration/Privacy/PrivacyRightsController.h"

#include "Runtime/Privacy/VelmoPrivacy.h"
#include "app/Locale.h"
#include "app/LocalizeBase.h"
#include "app/AudioManager.h"
#include "app/SoundType.h"
#include "app/ThemeManager.h"
#include "integration/Ads/AdManagerInitializer.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/OperationCanceledException.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineWaits.h"
#include "screens/NavigationGuard.h"
#include "screens/SettingsScene.h"

namespace sudoku {

// OpenPrivacyRights asks for this value at each opening and shows or hides the delete row by it;
// no later step of the deletion looks at it again.
const Velmo::FirebaseService::RemoteConfig::Core::RemoteConfigParameter<bool>
    PrivacyRightsController::DeleteAccountEnabled("rc_privacy_delete_account_enabled", true, false);

namespace {
// Each screen starts inactive, so nothing is visible until Show picks one. IsCompleted relies on
// this too, as it takes an active completion screen as the sign of a finished deletion. The
// background goes into the caller's list, where ApplyTheme finds it.
engine::UiNode& Screen(engine::UiNode& parent, const char* name, std::vector<engine::UiImage*>& backgrounds) {
  auto& screen = parent.Add<engine::UiNode>(name);
  screen.SetActive(false);
  backgrounds.push_back(&screen.Add<engine::UiImage>("Background"));
  return screen;
}

bool IsIos() { return engine::Application::Facts().platform == "iOS"; }
}  // namespace

// Creates the tree under the layout's root and keeps plain pointers to the nodes needed later. No
// button reacts yet; Awake does the binding.
PrivacyRightsController::PrivacyRightsController(engine::UiNode* parent) : layout_(parent, "PrivacyRightsScreens") {
  auto& root = *layout_.get();
  // Labels made through this helper are recoloured by ApplyTheme. Button captions,
  // yesDeleteButtonText included, are made without it and stay out of the theme pass.
  auto text = [this](engine::UiNode& parent, const char* name, const std::string& content) -> engine::UiText& {
    auto& label = parent.Add<engine::UiText>(name, content);
    themeTexts.push_back(&label);
    return label;
  };

  auto& rights = Screen(root, "PrivacyRights", themeBgImages);
  privacyRightsScreen = &rights;
  text(rights, "Title", "Privacy Rights");
  text(rights, "PlayerIdTitle", "Your player ID");
  playerIdText = &text(rights, "PlayerId", "");
  copyIdButton = &rights.Add<engine::UiButton>("Copy ID");
  idCopiedLabel = &text(rights, "IdCopied", "Copied!");
  idCopiedLabel->SetActive(false);
  privacyPolicyButton = &rights.Add<engine::UiButton>("Privacy Policy");
  termsButton = &rights.Add<engine::UiButton>("Terms of Service");
  deleteAccountRow = &rights.Add<engine::UiNode>("DeleteRow");
  deleteAccountButton = &deleteAccountRow->Add<engine::UiButton>("Delete my data");
  privacyRightsCloseButton = &rights.Add<engine::UiButton>("Close");

  auto& explain = Screen(root, "DeleteAccount", themeBgImages);
  deleteAccountScreen = &explain;
  text(explain, "Info", "Deleting your data removes your progress, scores and profile from this device and our servers.");
  keepDataButton = &explain.Add<engine::UiButton>("Keep my data");
  continueButton = &explain.Add<engine::UiButton>("Continue");
  deleteAccountCloseButton = &explain.Add<engine::UiButton>("Close");

  auto& confirm = Screen(root, "Confirm", themeBgImages);
  confirmScreen = &confirm;
  text(confirm, "Question", "Delete all of your data? This cannot be undone.");
  errorLabel = &text(confirm, "Error", "Something went wrong. Please try again.");
  errorLabel->SetActive(false);
  noKeepButton = &confirm.Add<engine::UiButton>("No");
  yesDeleteButton = &confirm.Add<engine::UiButton>("YesDelete");
  // The caption is a node of its own so that SetConfirmInteractable can swap its text during a
  // deletion and put it back after a failure.
  yesDeleteButtonText = &yesDeleteButton->Add<engine::UiText>("Label", "Yes, delete");
  confirmCloseButton = &confirm.Add<engine::UiButton>("Close");

  auto& completed = Screen(root, "Completed", themeBgImages);
  completedScreen = &completed;
  // Both platform variants are built here; Awake activates exactly one of them.
  completedAndroidContent = &completed.Add<engine::UiNode>("AndroidContent");
  text(*completedAndroidContent, "Info", "Your data was deleted. Restart the game to start fresh.");
  completedAndroidButton = &completedAndroidContent->Add<engine::UiButton>("Restart");
  completedIosContent = &completed.Add<engine::UiNode>("IosContent");
  text(*completedIosContent, "Info", "Your data was deleted. Close and reopen the game to start fresh.");
  completedIosButton = &completedIosContent->Add<engine::UiButton>("Restart");
}

void PrivacyRightsController::Awake() {
  layout_.Attach();
  Bind(privacyRightsCloseButton, [this] { CloseAll(); }, false);
  Bind(privacyPolicyButton, [this] { if (settingsScene) settingsScene->OpenPrivacyPolicy(); }, true);
  Bind(termsButton, [this] { if (settingsScene) settingsScene->OpenTermsAndConditions(); }, true);
  Bind(deleteAccountButton, [this] { Show(deleteAccountScreen); }, false);
  Bind(copyIdButton, [this] { OnCopyIdClicked(); }, false);
  // All four ways back lead to the rights screen rather than closing everything, and
  // OpenPrivacyRights refuses them while a deletion runs.
  for (auto* back : {deleteAccountCloseButton, keepDataButton, confirmCloseButton, noKeepButton})
    Bind(back, [this] { OpenPrivacyRights(); }, false);
  Bind(continueButton, [this] { OpenConfirm(); }, false);
  Bind(yesDeleteButton, [this] { OnYesClicked(); }, false);
  for (auto* restart : {completedAndroidButton, completedIosButton}) Bind(restart, [] { Velmo::VelmoPrivacy::RestartApp(); }, false);
  if (completedAndroidContent) completedAndroidContent->SetActive(!IsIos());
  if (completedIosContent) completedIosContent->SetActive(IsIos());
  // The guard reads only the static flag and captures no object, so its answer does not depend on
  // this controller's state.
  backKeyGuard_ = NavigationGuard::Add([] { return BlocksNavigation(); }, "PrivacyRightsController.BlocksNavigation");
}

// Cancelling the token is what lets a pending DeleteAsync see that its screen was abandoned and
// leave the nodes alone.
void PrivacyRightsController::OnDestroy() {
  lifetime_.Cancel();
  layout_.Detach();
}

// Every click plays its sound before the action runs. The subscription is kept in clicks_, so the
// handler, which may capture this, is held by the controller itself. A missing button is skipped.
void PrivacyRightsController::Bind(engine::UiButton* button, std::function<void()> action, bool leavesApp) {
  if (!button) return;
  clicks_.push_back(button->onClick.Add(
      [action = std::move(action), leavesApp] {
        // Coming back from the web page is not a return that earns an app-open ad.
        if (leavesApp) AdManagerInitializer::EnableSafeResume();
        if (auto* audio = AudioManager::instance()) audio->PlaySound(SoundType::ButtonClick, 1);
        action();
      },
      "PrivacyRightsController.Click"));
}

// Compares each screen with the wanted one, so switching on one switches off the other three; a
// null argument hides all four.
void PrivacyRightsController::Show(engine::UiNode* screen) {
  for (auto* each : {privacyRightsScreen, deleteAccountScreen, confirmScreen, completedScreen})
    if (each) each->SetActive(each == screen);
}

// Refused during a deletion and after a successful one, which keeps the player on the confirmation
// or completion screen. Theme, delete row and player id are refreshed at each opening, so changes
// made since the last one show up. Without an id, a placeholder text appears and copying is
// disabled.
void PrivacyRightsController::OpenPrivacyRights() {
  if (deleting || IsCompleted()) return;
  ApplyTheme();
  Show(privacyRightsScreen);
  if (deleteAccountRow) deleteAccountRow->SetActive(DeleteAccountEnabled.Value());
  auto id = Velmo::VelmoPrivacy::UserId();
  if (playerIdText) playerIdText->SetText(id ? *id : Localized(KeyIdNotAvailable));
  if (copyIdButton) copyIdButton->SetInteractable(id.has_value());
  if (idCopiedLabel) idCopiedLabel->SetActive(false);
}

void PrivacyRightsController::CloseAll() {
  if (deleting || IsCompleted()) return;
  Show(nullptr);
}

// Clears what an earlier failed attempt may have left: the error label and disabled buttons.
void PrivacyRightsController::OpenConfirm() {
  Show(confirmScreen);
  if (errorLabel) errorLabel->SetActive(false);
  SetConfirmInteractable(true);
}

// Disabling saves the current caption before showing the progress text, and enabling restores it.
// On a first opening nothing has been saved yet, so the caption stays as built. Two disabling
// calls in a row would save the progress text as the caption.
void PrivacyRightsController::SetConfirmInteractable(bool interactable) {
  for (auto* button : {yesDeleteButton, noKeepButton, confirmCloseButton})
    if (button) button->SetInteractable(interactable);
  if (!yesDeleteButtonText) return;
  if (!interactable) {
    yesDeleteLabel = yesDeleteButtonText->text();
    yesDeleteButtonText->SetText(Localized(KeyDeleting));
  } else if (yesDeleteLabel) {
    yesDeleteButtonText->SetText(*yesDeleteLabel);
  }
}

void PrivacyRightsController::OnCopyIdClicked() {
  Velmo::VelmoPrivacy::CopyUserIdToClipboard();
  if (!idCopiedLabel) return;
  // Restarts the display time on a repeated click. With clicks at 0 s and 1 s the label goes at
  // 2.5 s; without the stop, the first routine would hide it at 1.5 s.
  if (idCopiedRoutine) StopCoroutine(idCopiedRoutine);
  // The controller is passed as a parameter, not captured: a coroutine copies its parameters into
  // its frame, while the captures of this temporary lambda would be gone after the first
  // suspension.
  idCopiedRoutine = StartCoroutine([](PrivacyRightsController* self) -> engine::Routine {
    self->idCopiedLabel->SetActive(true);
    co_yield engine::WaitForSecondsRealtime{IdCopiedSeconds};
    self->idCopiedLabel->SetActive(false);
    self->idCopiedRoutine = {};
  }(this));
}

// Refusing a second run also protects the saved button caption, which another disabling call would
// overwrite.
void PrivacyRightsController::OnYesClicked() {
  if (deleting) return;
  engine::Spawn(DeleteAsync(), "PrivacyRightsController.OnYesClicked");
}

engine::Task<void> PrivacyRightsController::DeleteAsync() {
  deleting = true;
  blocksNavigation_ = true;
  SetConfirmInteractable(false);
  if (errorLabel) errorLabel->SetActive(false);
  // The screen may go while the deletion runs: hold it weakly and stop waiting when it goes.
  auto self = weak_from_this();
  auto token = lifetime_.Token();
  bool result = false;
  bool abandoned = false;
  try {
    result = co_await Velmo::VelmoPrivacy::DeleteMyDataAsync(token);
  } catch (const engine::OperationCanceledException&) {
    // Only a cancellation of this screen's own token counts as abandoned. One raised for another
    // reason is logged and handled as a failed deletion.
    abandoned = token.IsCancellationRequested();
    if (!abandoned) engine::EngineLog::Exception(std::current_exception());
  } catch (...) {
    engine::EngineLog::Exception(std::current_exception());
  }
  // Runs before the check for a living screen because the flag is static and outlives it: left at
  // true after a failure or an abandoned wait, it would keep the back key blocked. After a success
  // it stays true on purpose of the restart screen.
  blocksNavigation_ = result;
  // Gone meanwhile: nothing of this screen may be touched. The run goes on by itself.
  auto alive = self.lock();
  if (abandoned || !alive || !alive->IsAlive()) co_return;
  // From here IsCompleted takes over from this flag: once the completion screen is active, opening
  // and closing remain refused.
  deleting = false;
  if (result) {
    Show(completedScreen);
    co_return;
  }
  // A failure leaves the player on the confirmation with working buttons, so the deletion can be
  // tried again or given up.
  SetConfirmInteractable(true);
  if (errorLabel) errorLabel->SetActive(true);
}

// Covers the backgrounds and labels of all four screens at once, so moving on from the rights
// screen needs no further theme pass.
void PrivacyRightsController::ApplyTheme() {
  bool dark = ThemeManager::SelectedTheme == ThemeManager::ThemeDark;
  auto background = dark ? ThemeManager::ThemeOtherGamesPage::DarkBackground() : ThemeManager::ThemeOtherGamesPage::LightBackground();
  auto textColor = dark ? ThemeManager::ThemeOtherGamesPage::DarkText() : ThemeManager::ThemeOtherGamesPage::LightText();
  for (auto* image : themeBgImages)
    if (image) image->SetColor(background);
  for (auto* label : themeTexts)
    if (label) label->SetColor(textColor);
}

// An empty text counts as missing at both lookups. The key itself is returned as it is, without
// the line-break conversion.
std::string PrivacyRightsController::Localized(const std::string& key) {
  auto text = LocalizeBase::GetLocalizedString(key);
  if (text.empty()) {
    const auto& fallback = Locale::FallbackLanguageStrings();
    if (fallback.Contains(key)) text = fallback[key];
  }
  if (text.empty()) return key;
  std::string shown;
  shown.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Turns the two characters backslash and n into one line break: the 8 characters of Bye\nnow
    // become 7. The length check comes first so that a backslash at the very end is kept and
    // nothing past the end is read.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      shown.push_back('\n');
      ++i;
    } else {
      shown.push_back(text[i]);
    }
  }
  return shown;
}

}  // namespace sudoku
