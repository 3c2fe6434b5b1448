#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/FirebaseService/RemoteConfig/Core/RemoteConfigParameter.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/CancellationTokenSource.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/Task.h"
#include "platform/engine/UiButton.h"
#include "platform/engine/UiImage.h"
#include "platform/engine/UiText.h"
#include "screens/IPrivacyRights.h"
#include "screens/ScreenLayout.h"

namespace sudoku {

class SettingsScene;

// The privacy-rights screens of the settings menu: the player's id and its copy, the policy and
// terms pages, and the deletion of the player's data through the runtime's privacy service,
// ending on a screen whose button restarts the app. While a deletion runs, and after one
// succeeded, the screens stay up and the back key is held. Any scene reference may be missing:
// what uses it is skipped. References are read when the object wakes.
class PrivacyRightsController final : public engine::Behaviour, public IPrivacyRights {
 public:
  static const Velmo::FirebaseService::RemoteConfig::Core::RemoteConfigParameter<bool> DeleteAccountEnabled;
  static constexpr const char* KeyIdNotAvailable = "VelmoPrivacy_id_not_available";
  static constexpr const char* KeyDeleting = "VelmoPrivacy_deleting";
  static constexpr float IdCopiedSeconds = 1.5f;

  static bool BlocksNavigation() { return blocksNavigation_; }

  explicit PrivacyRightsController(engine::UiNode* parent = nullptr);
  void Awake() override;
  void OnDestroy() override;

  void OpenPrivacyRights() override;
  void CloseAll() override;
  bool IsCompleted() const { return completedScreen && completedScreen->activeSelf(); }

  // The key's text in the current language, else in the fallback language, else the key; a
  // written "\n" becomes a line break.
  static std::string Localized(const std::string& key);

  engine::UiNode* privacyRightsScreen = nullptr;
  engine::UiNode* deleteAccountScreen = nullptr;
  engine::UiNode* confirmScreen = nullptr;
  engine::UiNode* completedScreen = nullptr;
  engine::UiNode* completedAndroidContent = nullptr;
  engine::UiNode* completedIosContent = nullptr;
  engine::UiButton* privacyRightsCloseButton = nullptr;
  engine::UiButton* privacyPolicyButton = nullptr;
  engine::UiButton* termsButton = nullptr;
  engine::UiNode* deleteAccountRow = nullptr;
  engine::UiButton* deleteAccountButton = nullptr;
  engine::UiText* playerIdText = nullptr;
  engine::UiButton* copyIdButton = nullptr;
  engine::UiNode* idCopiedLabel = nullptr;
  engine::UiButton* deleteAccountCloseButton = nullptr;
  engine::UiButton* keepDataButton = nullptr;
  engine::UiButton* continueButton = nullptr;
  engine::UiButton* confirmCloseButton = nullptr;
  engine::UiButton* noKeepButton = nullptr;
  engine::UiButton* yesDeleteButton = nullptr;
  engine::UiText* yesDeleteButtonText = nullptr;
  engine::UiNode* errorLabel = nullptr;
  engine::UiButton* completedAndroidButton = nullptr;
  engine::UiButton* completedIosButton = nullptr;
  SettingsScene* settingsScene = nullptr;
  std::vector<engine::UiImage*> themeBgImages;
  std::vector<engine::UiText*> themeTexts;

 private:
  void Show(engine::UiNode* screen);
  void OpenConfirm();
  void SetConfirmInteractable(bool interactable);
  void OnCopyIdClicked();
  void OnYesClicked();
  engine::Task<void> DeleteAsync();
  void ApplyTheme();
  void Bind(engine::UiButton* button, std::function<void()> action, bool leavesApp);

  static inline bool blocksNavigation_ = false;

  engine::RoutineHandle idCopiedRoutine;
  std::optional<std::string> yesDeleteLabel;
  bool deleting = false;
  ScreenLayout<engine::UiNode> layout_;
  std::vector<engine::Subscription> clicks_;
  engine::Subscription backKeyGuard_;
  // Ends this screen's wait for a deletion when it is destroyed; the deletion itself goes on.
  engine::CancellationTokenSource lifetime_;
};

}  // namespace sudoku
