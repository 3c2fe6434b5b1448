/*
 * Clicks through the privacy-rights screens and checks which one shows, what is locked and what
 * reaches the clipboard, the opened URLs and the process. Create builds and wires the settings
 * object while it is inactive, and ToConfirm walks on to the confirmation. A confirmed deletion
 * then waits on backEnd_ until AnswerBackEnd or FailBackEnd settles it, so a test can look at the
 * state in between. Much of the state is static and outlives a test, which is why the fixture
 * resets it in both its constructor and its destructor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Runtime/AdService/AppOpen/AppOpenAdAdapter.h"
#include "Runtime/Privacy/LocalDataWiper.h"
#include "Runtime/Privacy/VelmoPrivacy.h"
#include "api/client/model/Uuid.h"
#include "app/AudioManager.h"
#include "app/Locale.h"
#include "app/SoundManager.h"
#include "app/ThemeManager.h"
#include "integration/Privacy/PrivacyRightsController.h"
#include "platform/analytics/FirebaseRemoteConfig.h"
#include "platform/android/ClipboardManager.h"
#include "platform/android/Process.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/engine/UrlOpener.h"
#include "screens/NavigationGuard.h"
#include "screens/SettingsScene.h"
#include "tests/support/EngineFixture.h"

namespace {

using sudoku::PrivacyRightsController;
using Velmo::VelmoPrivacy;

constexpr char kPlayerId[] = "6f1c2a4e-9b3d-4c8e-a1f2-3d4e5f6a7b8c";

class PrivacyRightsTest : public testing_support::EngineFixture {
 protected:
  PrivacyRightsTest() {
    Reset();
    // Set after Reset, so that these values are laid over the reset state and not the other way
    // round.
    VelmoPrivacy::UserIdOverride = kPlayerId;
    VelmoPrivacy::DataRoot = data_.Path() / "wiped";
    // The back end answers when the test says so.
    VelmoPrivacy::CreateDeletionRequest = [this]() -> engine::Task<Velmo::Client::Uuid> {
      // backEnd_ is read when the request is made, so a test may replace it between two deletions.
      // The local copy keeps the source alive in the coroutine while it waits, even if the member
      // is replaced or released meanwhile.
      auto answer = backEnd_;
      co_return co_await answer->GetTask();
    };
  }
  ~PrivacyRightsTest() override { Reset(); }
  static void Reset() {
    VelmoPrivacy::ResetForTesting();
    firebase::FirebaseRemoteConfig::ResetForTesting();
    android::ClipboardManager::ResetForTesting();
    android::Process::ResetForTesting();
    engine::UrlOpener::Clear();
    sudoku::SoundManager::ClearPlayed();
    Velmo::AdService::AppOpen::AppOpenAdAdapter::ResetForTesting();
  }

  // The settings screen with its privacy-rights screens, wired as the scene does.
  PrivacyRightsController& Create(const std::function<void(PrivacyRightsController&)>& unassign = {}) {
    // A test may call Create more than once, and the manager of an earlier call is used again.
    if (!sudoku::AudioManager::instance()) engine::GameObject::Create("AudioManager")->AddComponent<sudoku::AudioManager>();
    // Created inactive so that the components come to life only at SetActive(true), when both
    // references between them are set. Activated earlier, they would start up with null
    // references.
    object_ = engine::GameObject::Create("Settings", false);
    settings_ = &object_->AddComponent<sudoku::SettingsScene>();
    auto& rights = object_->AddComponent<PrivacyRightsController>();
    settings_->privacyRights = &rights;
    rights.settingsScene = settings_;
    // Runs before activation, so the controller meets the cleared references from its very start
    // and not only later.
    if (unassign) unassign(rights);
    object_->SetActive(true);
    Frame();
    settings_->Open();
    return rights;
  }
  enum class Screen { None, Rights, Explain, Confirm, Completed };
  // Two visible screens give None, so an expected Rights also proves that the other three are
  // hidden. With Rights and Confirm both visible the count is 2 and the comparison with either
  // fails. None therefore means no screen or more than one.
  Screen Shown(const PrivacyRightsController& c) const {
    auto on = [](engine::UiNode* n) { return n && n->IsVisible(); };
    int count = on(c.privacyRightsScreen) + on(c.deleteAccountScreen) + on(c.confirmScreen) + on(c.completedScreen);
    if (count > 1) return Screen::None;
    if (on(c.privacyRightsScreen)) return Screen::Rights;
    if (on(c.deleteAccountScreen)) return Screen::Explain;
    if (on(c.confirmScreen)) return Screen::Confirm;
    if (on(c.completedScreen)) return Screen::Completed;
    return Screen::None;
  }
  // The assertion returns from this helper only. After a failed click the test is marked as failed
  // but carries on with its next line.
  static void Click(engine::UiButton* button) { ASSERT_TRUE(button->Click()) << button->name(); }
  // From the settings menu to the confirmation screen.
  void ToConfirm(PrivacyRightsController& c) {
    // Starts from the settings menu each time and needs the settings_ that the latest Create
    // stored.
    Click(settings_->privacyRightsButton);
    Click(c.deleteAccountButton);
    Click(c.continueButton);
    ASSERT_EQ(Shown(c), Screen::Confirm);
  }
  // Running until idle lets the coroutines that wait for the answer finish before the test looks
  // at the screens.
  void AnswerBackEnd() {
    backEnd_->TrySetResult(*Velmo::Client::Uuid::Parse("0e4f1c2a-1b3d-4c8e-a1f2-3d4e5f6a7b8c"));
    (void)RunUntilIdle();
  }
  // Takes an exception_ptr so that a test can also pass something that does not derive from
  // std::exception, such as an int.
  void FailBackEnd(std::exception_ptr error) {
    backEnd_->TrySetException(error);
    (void)RunUntilIdle();
  }
  // True only when all three ways off the confirmation are disabled. A false result needs just one
  // of them to be enabled again.
  static bool Locked(const PrivacyRightsController& c) {
    return !c.yesDeleteButton->interactable() && !c.noKeepButton->interactable() && !c.confirmCloseButton->interactable();
  }

  // Shared with the request coroutine. Once settled it cannot carry a second answer, so a test
  // with several deletions makes a new one for each.
  std::shared_ptr<engine::TaskCompletionSource<Velmo::Client::Uuid>> backEnd_ =
      std::make_shared<engine::TaskCompletionSource<Velmo::Client::Uuid>>();
  std::shared_ptr<engine::GameObject> object_;
  // Not owned: it points to a component of the object made by the latest Create and must not be
  // used after that object is destroyed.
  sudoku::SettingsScene* settings_ = nullptr;
};

TEST_F(PrivacyRightsTest, TheScreensFollowTheirStatesToACompletedDeletionAndTheRestart) {
  auto& c = Create();
  EXPECT_EQ(Shown(c), Screen::None);
  Click(settings_->privacyRightsButton);
  EXPECT_EQ(Shown(c), Screen::Rights);
  EXPECT_EQ(c.playerIdText->text(), kPlayerId);
  EXPECT_TRUE(c.copyIdButton->interactable());
  EXPECT_TRUE(c.deleteAccountRow->IsVisible());
  Click(c.deleteAccountButton);
  EXPECT_EQ(Shown(c), Screen::Explain);
  // The explanation has two ways back, the keep button here and the close button below, and both
  // must lead to the first screen.
  Click(c.keepDataButton);
  EXPECT_EQ(Shown(c), Screen::Rights);
  Click(c.deleteAccountButton);
  Click(c.deleteAccountCloseButton);
  EXPECT_EQ(Shown(c), Screen::Rights);
  ToConfirm(c);
  EXPECT_FALSE(c.errorLabel->IsVisible());
  Click(c.noKeepButton);
  EXPECT_EQ(Shown(c), Screen::Rights);
  ToConfirm(c);
  // Kept from before the click, to show below that the label really changes.
  std::string yesLabel = c.yesDeleteButtonText->text();
  // The deletion now hangs on backEnd_, so all that follows up to AnswerBackEnd happens while it
  // is running.
  Click(c.yesDeleteButton);

  // Deleting: locked, and neither closing nor the back key leads away.
  EXPECT_EQ(Shown(c), Screen::Confirm);
  EXPECT_TRUE(Locked(c));
  EXPECT_EQ(c.yesDeleteButtonText->text(), PrivacyRightsController::Localized(PrivacyRightsController::KeyDeleting));
  EXPECT_NE(c.yesDeleteButtonText->text(), yesLabel);
  EXPECT_TRUE(PrivacyRightsController::BlocksNavigation());
  engine::Input::PressBackKey();
  Frame();
  EXPECT_FALSE(sudoku::NavigationGuard::HandleAndroidBackButtonHelper());
  // Called directly and not through buttons: the running deletion itself has to hold the screen,
  // not just the disabled controls.
  settings_->Close();
  c.OpenPrivacyRights();
  EXPECT_EQ(Shown(c), Screen::Confirm);

  AnswerBackEnd();
  EXPECT_EQ(Shown(c), Screen::Completed);
  EXPECT_TRUE(c.IsCompleted());
  // The completed screen holds content for both platforms, and only the Android one may be active
  // here.
  EXPECT_TRUE(c.completedAndroidContent->activeSelf());
  EXPECT_FALSE(c.completedIosContent->activeSelf());
  EXPECT_TRUE(PrivacyRightsController::BlocksNavigation()) << "held until the restart";
  // The finished state is final: neither closing nor opening anew may bring back a screen that
  // offers the deleted account.
  c.CloseAll();
  c.OpenPrivacyRights();
  EXPECT_EQ(Shown(c), Screen::Completed);
  Click(c.completedAndroidButton);
  // The restart has two halves, starting one activity and then ending the process. Without the
  // first, the player would be left with a closed app.
  ASSERT_EQ(android::Process::StartedActivities().size(), 1u);
  EXPECT_TRUE(android::Process::Killed());
}

TEST_F(PrivacyRightsTest, AFailedOrThrowingDeletionLeavesTheConfirmationUsableWithItsError) {
  struct Case {
    const char* name;
    std::exception_ptr error;
    // Whether the failure also ends up in the log as an exception. The runtime_error is handled as
    // a refused request, while the int passes through and is caught further out.
    bool exceptionLogged;
  };
  const Case cases[] = {
      {"the back end refuses", std::make_exception_ptr(std::runtime_error("503")), false},
      // Not an exception the privacy service reads: it escapes the deletion's task.
      {"the deletion throws", std::make_exception_ptr(42), true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    Restart();
    log_.Clear();
    // The source of the previous case is already settled with its error, and a deletion waiting on
    // it would fail at once.
    backEnd_ = std::make_shared<engine::TaskCompletionSource<Velmo::Client::Uuid>>();
    auto& c = Create();
    ToConfirm(c);
    std::string yesLabel = c.yesDeleteButtonText->text();
    Click(c.yesDeleteButton);
    FailBackEnd(k.error);
    EXPECT_EQ(Shown(c), Screen::Confirm);
    EXPECT_TRUE(c.errorLabel->IsVisible());
    EXPECT_FALSE(Locked(c));
    // The label must leave its "deleting" text again, or the unlocked button would still look
    // busy.
    EXPECT_EQ(c.yesDeleteButtonText->text(), yesLabel);
    EXPECT_FALSE(PrivacyRightsController::BlocksNavigation());
    // The negation turns "the log has an exception" into a bool, compared with what the case
    // expects.
    EXPECT_EQ(!log_.Texts(engine::LogType::Exception).empty(), k.exceptionLogged);
    // Back, with the id read anew.
    VelmoPrivacy::UserIdOverride.reset();
    // Returning to the first screen must read the id again: with the override gone, the text
    // changes and copying is disabled.
    Click(c.noKeepButton);
    EXPECT_EQ(Shown(c), Screen::Rights);
    EXPECT_EQ(c.playerIdText->text(), PrivacyRightsController::Localized(PrivacyRightsController::KeyIdNotAvailable));
    EXPECT_FALSE(c.copyIdButton->interactable());
    // Put back for the next case, whose Create would otherwise start without a player id.
    VelmoPrivacy::UserIdOverride = kPlayerId;
    // Dropping the test's reference does not destroy the object, which is why Find can still
    // return it on the next line. It is destroyed so that the next case has just one settings
    // object.
    object_.reset();
    engine::GameObject::Destroy(*engine::GameObject::Find("Settings", true));
    Frame();
  }
}

TEST_F(PrivacyRightsTest, TheDeleteRowFollowsTheRemoteSwitchAtEveryOpening) {
  auto& c = Create();
  // One controller serves all three rounds. The last "false" shows that the row can disappear
  // again after it was shown.
  for (const char* value : {"false", "true", "false"}) {
    SCOPED_TRACE(value);
    // Set before the click, because the switch is read when the screen opens.
    firebase::FirebaseRemoteConfig::SetActivatedValues({{"rc_privacy_delete_account_enabled", value}});
    Click(settings_->privacyRightsButton);
    EXPECT_EQ(c.deleteAccountRow->activeSelf(), std::string(value) == "true");
    Click(c.privacyRightsCloseButton);
    EXPECT_EQ(Shown(c), Screen::None);
  }
}

TEST_F(PrivacyRightsTest, CopyingShowsTheFeedbackForOneAndAHalfRealSecondsAfterTheLastTap) {
  auto& c = Create();
  Click(settings_->privacyRightsButton);
  Click(c.copyIdButton);
  EXPECT_EQ(android::ClipboardManager::getText(), kPlayerId);
  EXPECT_TRUE(c.idCopiedLabel->IsVisible());
  RunFor(std::chrono::milliseconds(1000));
  Click(c.copyIdButton);
  // Two seconds after the first tap but only one after the second. A wait counted from the first
  // tap would have ended at 1.5 seconds.
  RunFor(std::chrono::milliseconds(1000));
  EXPECT_TRUE(c.idCopiedLabel->IsVisible()) << "the second tap restarted the wait";
  // With a time scale of 0 game time stands still. The 600 ms bring the real time since the second
  // tap to 1.6 seconds, just past the limit of 1.5.
  engine::MainLoop::Current().SetTimeScale(0);
  RunFor(std::chrono::milliseconds(600));
  EXPECT_FALSE(c.idCopiedLabel->IsVisible()) << "real time, not game time";
}

TEST_F(PrivacyRightsTest, LocalizedFallsBackToEnglishThenToTheKey) {
  struct Case {
    const char* language;
    std::string key;
    std::string expected;
  };
  // Taken from the fallback table, so the test does not repeat the wording. The assertion keeps an
  // empty text from passing as a translation.
  const std::string deleting = sudoku::Locale::FallbackLanguageStrings()[PrivacyRightsController::KeyDeleting];
  ASSERT_FALSE(deleting.empty());
  const Case cases[] = {
      {"English", PrivacyRightsController::KeyDeleting, deleting},
      {"Klingon", PrivacyRightsController::KeyDeleting, deleting},
      {"English", "no_such_key", "no_such_key"},
  };
  for (const auto& k : cases) {
    // The inner parentheses make a std::string first; two plain character pointers could not be
    // added.
    SCOPED_TRACE(k.language + (" " + k.key));
    sudoku::Locale::CurrentLanguage = k.language;
    EXPECT_EQ(PrivacyRightsController::Localized(k.key), k.expected);
  }
  // The language is static and would otherwise carry over into later tests.
  sudoku::Locale::CurrentLanguage = "English";
}

TEST_F(PrivacyRightsTest, LeavingButtonsMarkASafeExitAndEveryButtonClicksFirst) {
  auto& c = Create();
  Click(settings_->privacyRightsButton);
  // Forgets the click that opened the screen, so the count at the end covers just the four clicks
  // below.
  sudoku::SoundManager::ClearPlayed();
  Click(c.deleteAccountButton);
  // Moving between the game's own screens is no exit. The mark comes only with a button that opens
  // a page outside the app.
  EXPECT_FALSE(Velmo::AdService::AppOpen::AppOpenAdAdapter::IsSafeExit());
  Click(c.keepDataButton);
  Click(c.privacyPolicyButton);
  EXPECT_TRUE(Velmo::AdService::AppOpen::AppOpenAdAdapter::IsSafeExit());
  Click(c.termsButton);
  EXPECT_EQ(engine::UrlOpener::Opened(), (std::vector<std::string>{settings_->privacyPolicyUrl, settings_->termsUrl}));
  // The log line of the refused event is the evidence that the button tried to send it.
  EXPECT_TRUE(log_.Contains("Cannot log event 'c_settings_policy'"));
  EXPECT_TRUE(log_.Contains("Cannot log event 'c_settings_termsofcondtn'"));
  EXPECT_EQ(sudoku::SoundManager::Played(), std::vector<std::string>(4, "ButtonClick"));
}

TEST_F(PrivacyRightsTest, MissingSceneObjectsAreSkipped) {
  auto& c = Create([](PrivacyRightsController& rights) {
    rights.deleteAccountRow = nullptr;
    rights.idCopiedLabel = nullptr;
    rights.yesDeleteButtonText = nullptr;
    rights.errorLabel = nullptr;
    rights.settingsScene = nullptr;
    // A null entry inside a list, besides the null members above: code that walks the list has to
    // check each element.
    rights.themeTexts.push_back(nullptr);
  });
  Click(settings_->privacyRightsButton);
  Click(c.copyIdButton);
  Click(c.privacyPolicyButton);
  // The addresses belong to the settings scene, so without it there is nothing to open.
  EXPECT_TRUE(engine::UrlOpener::Opened().empty());
  ToConfirm(c);
  Click(c.yesDeleteButton);
  // The failure path restores the button label and shows the error, both of which are null here.
  // It must still reach the unlocking.
  FailBackEnd(std::make_exception_ptr(std::runtime_error("503")));
  EXPECT_EQ(Shown(c), Screen::Confirm);
  EXPECT_FALSE(Locked(c));
}

TEST_F(PrivacyRightsTest, AScreenDestroyedDuringADeletionStopsWaitingWhileTheDeletionGoesOn) {
  auto& c = Create();
  ToConfirm(c);
  Click(c.yesDeleteButton);
  // From here on c and settings_ are dangling, so the checks below use static state only.
  engine::GameObject::Destroy(*object_);
  object_.reset();
  Frame();
  (void)RunUntilIdle();
  // The navigation lock is static and would block the whole app for good if the destroyed screen
  // left it held.
  EXPECT_FALSE(PrivacyRightsController::BlocksNavigation());
  EXPECT_FALSE(sudoku::NavigationGuard::IsHeld());
  // The marker of the wipe may not appear before the back end has accepted the request.
  EXPECT_FALSE(engine::Prefs().HasKey(Velmo::LocalDataWiper::PendingKey));
  AnswerBackEnd();
  EXPECT_EQ(engine::Prefs().GetInt(Velmo::LocalDataWiper::PendingKey), 1) << "the deletion went on to the wipe";
  // The continuation of the deletion must not touch the destroyed screen.
  EXPECT_TRUE(log_.Texts(engine::LogType::Exception).empty());
}

TEST_F(PrivacyRightsTest, TheSettingsScreenLogsAMissingWiring) {
  engine::Engine::Current().scenes().Register("Settings test", 3, [] {
    // Only the settings component is added, so its controller reference stays null, as the
    // expected message reports. A registered scene is used because the message names it.
    engine::GameObject::Create("Settings")->AddComponent<sudoku::SettingsScene>();
  });
  engine::Engine::Current().scenes().LoadSceneNow("Settings test");
  EXPECT_TRUE(log_.Contains(
      "[Settings] Privacy Rights is not wired in Settings test: privacyRightsButton=True privacyRights=False"));
}

}  // namespace
