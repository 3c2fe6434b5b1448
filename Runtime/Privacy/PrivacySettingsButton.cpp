/*
 * Keeps a button hidden until the consent SDK's state calls for privacy options, and opens the
 * options form on a click. Awake finds the label, hides the button and makes three subscriptions;
 * the end of the first flow and each later consent publication both lead to RefreshVisibility,
 * which asks the manager again instead of keeping an answer. The handlers capture this, so
 * OnDestroy has to drop them.
 */
#include "Runtime/Privacy/PrivacySettingsButton.h"

#include <map>

#include "Runtime/Privacy/PrivacyLogText.h"
#include "Runtime/Privacy/VelmoConsentState.h"
#include "Runtime/Privacy/VelmoGdprManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"

namespace Velmo {

PrivacySettingsButton::PrivacySettingsButton(engine::UiButton& button, bool autoLocalization)
    : _showConsentButton(&button), autoLocalization(autoLocalization) {}

std::string PrivacySettingsButton::LabelFor(const std::string& systemLanguage) {
  static const std::map<std::string, std::string> labels{
      {"Czech", "Vaše volby ochrany soukromí"},
      {"French", "Vos choix de confidentialité"},
      {"German", "Deine Datenschutzoptionen"},
      {"Indonesian", "Pilihan Privasi Anda"},
      {"Italian", "Le tue scelte sulla privacy"},
      {"Polish", "Twoje wybory dotyczące prywatności"},
      {"Portuguese", "Suas opções de privacidade"},
      {"Russian", "Ваш выбор конфиденциальности"},
      {"Spanish", "Tus opciones de privacidad"},
      {"Vietnamese", "Lựa chọn quyền riêng tư của bạn"},
  };
  auto found = labels.find(systemLanguage);
  // A language missing from the table, English included, gets the English label.
  return found == labels.end() ? "Your Privacy Choices" : found->second;
}

void PrivacySettingsButton::Awake() {
  // Looks at direct children only and takes the first text node. With none, _buttonText stays null
  // and LocalizeTexts does nothing.
  for (const auto& child : _showConsentButton->children())
    if (auto* text = dynamic_cast<engine::UiText*>(child.get())) {
      _buttonText = text;
      break;
    }
  // Hidden before subscribing: SubscribeOnInitialize calls its handler at once when the first flow
  // is already over, and hiding afterwards would undo that result.
  _showConsentButton->SetActive(false);
  clickSubscription_ = _showConsentButton->onClick.Add([this] { OnClick(); }, "PrivacySettingsButton.OnClick");
  VelmoGdprManager::Instance();
  initializedSubscription_ =
      VelmoGdprManager::SubscribeOnInitialize([this] { RefreshVisibility(); }, "PrivacySettingsButton.RefreshVisibility");
  // Added, not Subscribe: a consent already known is shown once the first flow ends.
  consentSubscription_ = VelmoConsentState::OnConsentKnown().Add(
      [this](const VelmoConsentState::SnapshotPtr&) { RefreshVisibility(); }, "PrivacySettingsButton.OnConsentKnown");
  LocalizeTexts();
}

void PrivacySettingsButton::OnDestroy() {
  clickSubscription_ = {};
  initializedSubscription_ = {};
  consentSubscription_ = {};
}

void PrivacySettingsButton::RefreshVisibility() {
  auto type = VelmoGdprManager::GetGdprType();
  bool visible = type == VelmoGdprType::Default;
  engine::EngineLog::Info(std::string("[VelmoSdkCheck] Privacy settings button: gdprType=") + ToString(type) +
                          " visible=" + PrivacyLogText::TrueFalse(visible));
  _showConsentButton->SetActive(visible);
}

void PrivacySettingsButton::OnClick() {
  // The type is asked again because it may have changed since the button was last shown.
  if (VelmoGdprManager::GetGdprType() == VelmoGdprType::Default) VelmoGdprManager::ShowPrivacyOptionsForm();
}

void PrivacySettingsButton::LocalizeTexts() {
  if (!autoLocalization || !_buttonText) return;
  _buttonText->SetText(LabelFor(engine::Application::Facts().systemLanguage));
}

}  // namespace Velmo
