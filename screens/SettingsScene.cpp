/*
 * Builds the menu hidden and binds its two buttons when it wakes. The close button works without a
 * privacy-rights controller; the privacy button is bound only when both it and the controller are
 * present.
 */
#include "screens/SettingsScene.h"

#include "Runtime/FirebaseService/VelmoFirebaseService.h"
#include "app/AudioManager.h"
#include "app/SoundType.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/UrlOpener.h"

namespace sudoku {

SettingsScene::SettingsScene(engine::UiNode* parent) : layout_(parent, "Settings") {
  canvas = layout_.get();
  canvas->SetShown(false);
  privacyRightsButton = &canvas->Add<engine::UiButton>("Privacy Rights");
  closeButton = &canvas->Add<engine::UiButton>("Close");
}

void SettingsScene::Awake() {
  layout_.Attach();
  // Bound before the check below, whose early return would otherwise leave the menu without a
  // working close button.
  if (closeButton) closeClick_ = closeButton->onClick.Add([this] { Close(); }, "SettingsScene.Close");
  if (!privacyRightsButton || !privacyRights) {
    engine::EngineLog::Error("[Settings] Privacy Rights is not wired in " + engine::SceneManager::Current().ActiveSceneName() +
                             ": " + "privacyRightsButton=" + (privacyRightsButton ? "True" : "False") +
                             " privacyRights=" + (privacyRights ? "True" : "False"));
    return;
  }
  privacyClick_ = privacyRightsButton->onClick.Add(
      [this] {
        // A missing audio manager only costs the click sound; the screens still open.
        if (auto* audio = AudioManager::instance()) audio->PlaySound(SoundType::ButtonClick, 1);
        // Reads the member at click time, so the controller must outlive this binding and must not
        // be reset to null.
        privacyRights->OpenPrivacyRights();
      },
      "SettingsScene.OpenPrivacyRights");
}

void SettingsScene::Close() {
  canvas->SetShown(false);
  // Checked here too, because the menu can be closed when no controller was set.
  if (privacyRights) privacyRights->CloseAll();
}

void SettingsScene::OpenPrivacyPolicy() {
  engine::UrlOpener::OpenURL(privacyPolicyUrl);
  Velmo::VelmoFirebaseService::LogEvent(PrivacyPolicyEvent);
}

void SettingsScene::OpenTermsAndConditions() {
  engine::UrlOpener::OpenURL(termsUrl);
  Velmo::VelmoFirebaseService::LogEvent(TermsEvent);
}

}  // namespace sudoku
