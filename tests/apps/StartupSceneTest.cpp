/*
 * Runs the app's start-up on virtual time, from the first scene to the summary on the panel,
 * against a local back end with records in a folder of its own. Start prepares the scene, the SDKs
 * and the address and starts the engine; UpToSummary runs frames until the panel has finished.
 * Relaunch imitates a new process: static state is cleared and a new back end opens on the same
 * records, which separates what was stored from what was only in memory. The derived fixtures add
 * the main scene's services and a consent form answered by presses.
 */
#include <algorithm>
#include <filesystem>
#include <optional>
#include <regex>

#include "Runtime/AdService/Adapters/AdMob/AdMobAdRequests.h"
#include "Runtime/AdService/Adapters/Max/MaxAdAdapter.h"
#include "Runtime/AdService/Analytics/AdAnalyticsCollector.h"
#include "Runtime/AdService/Analytics/AdAnalyticsService.h"
#include "Runtime/AdService/AppOpen/AppOpenAdAdapter.h"
#include "Runtime/AdService/Core/AbstractAdMediation.h"
#include "Runtime/AdService/Core/AdBlockHelper.h"
#include "Runtime/AdService/Core/AdMediationFactory.h"
#include "Runtime/AdService/Core/VelmoAdServiceConfig.h"
#include "Runtime/AdService/Mediation/AdmobOnlyAdMediation.h"
#include "Runtime/AdService/Mediation/MaxAdmobAdMediation.h"
#include "Runtime/AdjustService/AdjustAdapter.h"
#include "Runtime/AdjustService/VelmoUserSegmentationConfig.h"
#include "Runtime/AdjustService/VelmoUserSegmentationService.h"
#include "Runtime/Core/VelmoConfig.h"
#include "Runtime/FacebookService/FacebookService.h"
#include "Runtime/FirebaseService/VelmoFirebaseService.h"
#include "Runtime/Initialization/VelmoThirdPartyInitiator.h"
#include "Runtime/Privacy/LocalDataWiper.h"
#include "Runtime/Privacy/VelmoConsentState.h"
#include "Runtime/Privacy/VelmoGdprManager.h"
#include "Runtime/Privacy/VelmoPrivacy.h"
#include "Runtime/Test/LogDeliveryService.h"
#include "Runtime/Test/VelmoLoggingCollector.h"
#include "Runtime/Utilities/AppInitializer.h"
#include "Runtime/VelmoAdService.h"
#include "Runtime/VelmoApi.h"
#include "api/facade/ApiUtil.h"
#include "api/session/Authentication.h"
#include "api/settings/ServiceAddresses.h"
#include "apps/AppBootstrap.h"
#include "apps/AppRelaunch.h"
#include "apps/ConsentFormScreen.h"
#include "apps/LocalBackEnd.h"
#include "apps/LocalStandIns.h"
#include "apps/MainScene.h"
#include "apps/ServiceObjects.h"
#include "apps/StartupPanel.h"
#include "integration/Ads/AdPopup.h"
#include "screens/TabbedPane.h"
#include "integration/Connectivity/OfflineCheckPopup.h"
#include "integration/Privacy/PrivacyRightsController.h"
#include "platform/android/ClipboardManager.h"
#include "screens/SettingsScene.h"
#include "online/NakamaConsentGate.h"
#include "platform/admediation/MaxSdk.h"
#include "platform/adnetwork/MobileAds.h"
#include "platform/analytics/FirebaseAnalytics.h"
#include "platform/analytics/FirebaseApp.h"
#include "platform/analytics/FirebaseRemoteConfig.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/PackageManager.h"
#include "platform/android/Process.h"
#include "platform/attribution/Adjust.h"
#include "platform/consent/ConsentInformation.h"
#include "platform/scripted/AdScreen.h"
#include "platform/social/SocialSdk.h"
#include "platform/engine/UiToggle.h"
#include "platform/engine/UiTreeText.h"
#include "platform/android/SharedPreferences.h"
#include "tests/support/EngineFixture.h"

namespace apps_test {
namespace {

using testing_support::EngineFixture;
using Velmo::ThirdPartyInitiator::SdkInitializationState;
using Velmo::ThirdPartyInitiator::VelmoThirdPartyInitiator;

// The app's first scene on virtual time, with the local back end and every SDK stand-in as the
// app scripts them; a relaunch forgets everything a process holds and keeps the data folder
// and the back end's records.
class StartupSceneTest : public EngineFixture {
 protected:
  StartupSceneTest() {
    NewProcess();
    backEnd_ = std::make_unique<sudoku::LocalBackEnd>(records_.Path());
  }
  // The scene and the engine stop before the static state is reset, so nothing still running meets
  // half-cleared services. The addresses are restored here because NewProcess leaves them alone
  // and they would go on pointing at a back end that is about to be destroyed.
  ~StartupSceneTest() override {
    sudoku::ReleaseMainScene();
    engine::Engine::Shutdown();
    NewProcess();
    Velmo::Api::ServiceAddresses::Set(Velmo::Api::ServiceAddresses::Defaults());
  }

  // What a process holds in memory, as a new process starts with it.
  static void NewProcess() {
    // A class that keeps static state needs its reset in this list; otherwise a relaunch would see
    // values that a real new process could not have. Stored preferences are deliberately not
    // cleared here, as the tests of the second run depend on them.
    engine::Application::Reset();
    engine::LoadHooks::Clear();
    android::Process::ResetForTesting();
    android::PackageManager::SetFailure(std::nullopt);
    consent::ConsentInformation::ResetForTesting();
    attribution::Adjust::ResetForTesting();
    firebase::FirebaseApp::ResetForTesting();
    firebase::FirebaseRemoteConfig::ResetForTesting();
    firebase::FirebaseAnalytics::ResetForTesting();
    social::SocialSdk::ResetForTesting();
    admediation::MaxSdk::ResetForTesting();
    adnetwork::MobileAds::ResetForTesting();
    scripted::AdScreen::Reset();
    Velmo::Utilities::AppInitializer::ResetForTesting();
    Velmo::Core::Config::VelmoConfig::ResetForTesting();
    Velmo::VelmoGdprManager::ResetForTesting();
    Velmo::VelmoGdprManager::ResetDoNotSellForTesting();
    Velmo::VelmoConsentState::ResetForTesting();
    Velmo::VelmoAdService::ResetForTesting();
    Velmo::VelmoApi::ResetForTesting();
    Velmo::Api::ApiUtil::ResetForTesting();
    Velmo::Api::Session::Authentication::ResetForTesting();
    Velmo::FacebookService::ResetForTesting();
    Velmo::AdjustAdapter::ResetForTesting();
    Velmo::VelmoUserSegmentationService::ResetForTesting();
    Velmo::VelmoUserSegmentationConfig::ResetForTesting();
    Velmo::VelmoFirebaseService::ResetForTesting();
    Velmo::AdService::Core::AbstractAdMediation::ResetForTesting();
    Velmo::AdService::Core::AdMediationFactory::ResetForTesting();
    Velmo::AdService::Mediation::MaxAdmobAdMediation::ResetForTesting();
    Velmo::AdService::Mediation::AdmobOnlyAdMediation::ResetForTesting();
    Velmo::AdService::Adapters::Max::MaxAdAdapter::ResetForTesting();
    Velmo::AdService::Adapters::AdMob::AdMobAdRequests::ResetForTesting();
    Velmo::AdService::AppOpen::AppOpenAdAdapter::ResetForTesting();
    Velmo::AdService::Core::VelmoAdServiceConfig::ResetForTesting();
    Velmo::AdService::Core::AdBlockHelper::ResetForTesting();
    Velmo::Ads::Analytics::AdAnalyticsCollector::ResetForTesting();
    Velmo::Ads::Analytics::AdAnalyticsService::ResetForTesting();
    Velmo::Test::VelmoLoggingCollector::ResetForTesting();
    Velmo::Test::LogDeliveryService::ResetForTesting();
    Velmo::VelmoPrivacy::ResetForTesting();
    sudoku::NakamaConsentGate::ResetStatics();
    sudoku::ConsentFormScreen::Reset();
  }

  // The app's start as main does it, without a person at the terminal: the scene, up to the
  // summary on the panel.
  sudoku::StartupPanel& Launch() {
    Start(sudoku::LocalStandIns::FormAnswer::Script);
    return UpToSummary();
  }

  // The app's start as main does it: the first scene.
  void Start(sudoku::LocalStandIns::FormAnswer forms) {
    // The registration, the scripted SDKs and the address all come before the engine starts,
    // because the first scene begins its work as soon as it runs. The lambda goes through this and
    // reads backEnd_ when called, not when registered.
    sudoku::RegisterAppBootstrap({[this] { return backEnd_->RegistrationsThisRun(); }});
    sudoku::LocalStandIns::Script(forms);
    sudoku::UseBackEnd(backEnd_->BaseUrl());
    Engine().Start(sudoku::FirstSceneName());
  }

  sudoku::StartupPanel& UpToSummary() {
    auto* panel = sudoku::CurrentStartupPanel();
    // EXPECT and not ASSERT: the ASSERT macros return without a value, which a function returning
    // a reference does not allow.
    EXPECT_NE(panel, nullptr);
    EXPECT_TRUE(RunFramesUntil([panel] { return panel->Finished(); }, std::chrono::minutes(2)))
        << testing::PrintToString(log_.Texts());
    // The ad SDKs fill their first requests a moment after the ad step.
    RunFramesUntil([] { return Velmo::VelmoAdService::IsInterstitialAdReady() && Velmo::VelmoAdService::IsRewardedAdReady(); },
                   std::chrono::seconds(10));
    // One more frame, so the panel's texts can show the state the wait has just reached.
    Frame();
    return *panel;
  }

  // Frames of virtual time until done; the loop of the app is never idle while it waits for
  // the back end's threads.
  bool RunFramesUntil(const std::function<bool()>& done, engine::Duration limit) {
    const double end = Now() + std::chrono::duration<double>(limit).count();
    // The condition is checked before the first step, so one that already holds costs no time.
    // Time moves in steps of 50 ms and can pass the limit by about one step. A condition that is
    // always false simply lets the given time go by, which several tests use.
    while (!done()) {
      if (Now() > end) return false;
      RunFor(std::chrono::milliseconds(50));
    }
    return true;
  }

  // A new process of the app on the same data folder and the same back end records.
  sudoku::StartupPanel& Relaunch() {
    // The order is that of a process ending and another starting: scene and engine go, static
    // state is cleared, then the back end reopens the same folder, which restarts its counts for
    // the run but keeps its records. Panels and services fetched before this call belong to the
    // old scene and must be fetched again.
    sudoku::ReleaseMainScene();
    engine::Engine::Shutdown();
    NewProcess();
    backEnd_ = std::make_unique<sudoku::LocalBackEnd>(records_.Path());
    // Without this, checks that a line is absent would still find the lines of the run before.
    log_.Clear();
    Restart();
    // Launch scripts the form's answer, also after a first run that was answered by presses.
    return Launch();
  }

  static std::vector<std::string> Rows(const sudoku::StartupPanel& panel) {
    std::vector<std::string> rows;
    // The cast is unchecked and relies on the log holding nothing but text nodes.
    for (const auto& row : panel.log->children()) rows.push_back(static_cast<const engine::UiText&>(*row).text());
    return rows;
  }

  static engine::Duration StepTime(const char* id) {
    auto result = VelmoThirdPartyInitiator::GetSdkResult(id);
    EXPECT_TRUE(result.has_value()) << id;
    // A missing result gives a duration of zero, which is also what a step done at once gives. The
    // EXPECT above is what tells the two apart.
    return result ? result->InitializationDuration() : engine::Duration{};
  }

  // Declared before backEnd_ and so destroyed after it: the folder is there as long as the back
  // end may write to it.
  testing_support::TempFolder records_;
  std::unique_ptr<sudoku::LocalBackEnd> backEnd_;
};

// Lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
const std::regex kUuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");

TEST_F(StartupSceneTest, TheFirstRunShowsTheWholeStartUpAndTheNextOneWhatWasKept) {
  // The game offers interstitials from its first played game on.
  engine::Prefs().SetInt("play_cnt", 1);
  {
    auto& panel = Launch();
    EXPECT_EQ(panel.summary->text(), "Start-up: All SDKs initialized successfully!");
    for (const char* id : {"AdjustPart1", "Firebase", "CmpAtt", "AdjustPart2", "VelmoApi", "Facebook", "RemoteConfig",
                           "AdManager"})
      EXPECT_NE(panel.steps->text().find(std::string(id) + " Completed"), std::string::npos) << panel.steps->text();
    EXPECT_EQ(panel.consent->text(), "Consent: consent_gathered, all purposes, ads allowed");
    // A prefix check, as rfind from position 0 can match only at the start; the state of the
    // banner after it is left open.
    EXPECT_EQ(panel.ads->text().rfind("Ads: interstitial ready, rewarded ready, banner ", 0), 0u) << panel.ads->text();
    EXPECT_TRUE(panel.privacyButton->IsVisible());
    EXPECT_NE(engine::UiTreeText::Visible(*panel.privacyButton).find("Your Privacy Choices"), std::string::npos);
    // The first fetch is awaited by the analytics step and leaves the configuration cached.
    EXPECT_GE(StepTime("Firebase"), sudoku::LocalStandIns::FirstFetchDelay);
    EXPECT_EQ(engine::Prefs().GetInt(Velmo::VelmoFirebaseService::RemoteConfigCachedKey, 0), 1);
    EXPECT_EQ(panel.steps->text().find("cached"), std::string::npos) << "nothing was cached before this run";
    EXPECT_EQ(backEnd_->RegistrationsThisRun(), 1);

    const auto rows = Rows(panel);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back(), "All SDKs initialized successfully!") << "nothing after the summary";
    // Compares the start of a row, because what follows in the session and consent rows is not
    // fixed here.
    auto has = [&rows](const std::string& start) {
      return std::any_of(rows.begin(), rows.end(), [&](const std::string& row) { return row.rfind(start, 0) == 0; });
    };
    EXPECT_TRUE(has("[VelmoSdkCheck] Session: gameId=sudoku-local sdk=4.2.2 "));
    EXPECT_TRUE(has("[VelmoSdkCheck] Consent flow: outcome=consent_gathered ump=Obtained "));
  }
  // What a normal run goes on to do, minutes in: every call answered, every fetch too.
  RunFramesUntil([] { return false; }, std::chrono::minutes(3));
  EXPECT_FALSE(log_.Contains(" -> 404")) << testing::PrintToString(log_.Texts());
  EXPECT_FALSE(log_.Contains("Fetch exception")) << testing::PrintToString(log_.Texts(engine::LogType::Error));
  EXPECT_GE(firebase::FirebaseRemoteConfig::Fetches().size(), 2u) << "a later fetch ran";
  ASSERT_EQ(backEnd_->Sessions().size(), 1u) << "the ad events' session";
  EXPECT_TRUE(log_.Contains("[AdAnalytics] InitAsync: session created, id=" + backEnd_->Sessions()[0]));
  EXPECT_TRUE(log_.Contains("LocalBackEnd: GET /v1/qa/pairing?deviceId=" + std::string(sudoku::LocalStandIns::AdjustId) +
                            " -> 200"));

  const std::string login = sudoku::CurrentStartupPanel()->login->text();
  // The match holds iterators into login, and id.str() is still used after the relaunch, so login
  // has to stay alive and unchanged until the end of the test.
  std::smatch id;
  ASSERT_TRUE(std::regex_search(login, id, kUuid)) << login;
  EXPECT_EQ(login, "Login: " + id.str() + ", registered now");

  auto& again = Relaunch();
  EXPECT_EQ(again.summary->text(), "Start-up: All SDKs initialized successfully!");
  EXPECT_EQ(again.consent->text(), "Consent: previous_consent, all purposes, ads allowed");
  // Done at once from the cached configuration.
  EXPECT_EQ(StepTime("RemoteConfig"), engine::Duration::zero());
  EXPECT_NE(again.steps->text().find("RemoteConfig Completed (cached configuration)"), std::string::npos)
      << again.steps->text();
  EXPECT_EQ(again.login->text(), "Login: " + id.str() + ", stored session");
  // None in this run but one player in the records: the second start logged in with the stored
  // session instead of registering.
  EXPECT_EQ(backEnd_->RegistrationsThisRun(), 0);
  EXPECT_EQ(backEnd_->RegisteredPlayers(), 1);
  EXPECT_FALSE(log_.Contains("LocalBackEnd: POST /v1/users"));
  EXPECT_TRUE(again.privacyButton->IsVisible());
}

// The player deletes their data: the back end files the request in its records, which lie
// outside the wiped data folder; the restart ends the loop and asks for a new process, which
// wipes again before its first scene and starts as a fresh install.
TEST_F(StartupSceneTest, ADeletionRestartsTheAppAsAFreshInstall) {
  Launch();
  std::optional<bool> deleted;
  engine::SpawnWith<bool>(Velmo::VelmoPrivacy::DeleteMyDataAsync(),
                          [&](std::exception_ptr, std::optional<bool> result) { deleted = result; });
  ASSERT_TRUE(RunFramesUntil([&] { return deleted.has_value(); }, std::chrono::minutes(1)));
  EXPECT_TRUE(*deleted);
  ASSERT_EQ(backEnd_->DeletionRequests().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(records_.Path() / sudoku::LocalBackEnd::RecordsFileName));
  EXPECT_EQ(engine::Prefs().GetInt(Velmo::LocalDataWiper::PendingKey, 0), 1);

  EXPECT_FALSE(sudoku::AppRelaunch::LoopShouldEnd());
  Velmo::VelmoPrivacy::RestartApp();
  EXPECT_TRUE(sudoku::AppRelaunch::LoopShouldEnd());
  EXPECT_TRUE(sudoku::AppRelaunch::Requested());
  // A relaunch ends the loop without a quit request. A restart that cannot relaunch does the
  // reverse: it asks to quit and requests no relaunch.
  EXPECT_FALSE(engine::Application::QuitRequested());

  auto& fresh = Relaunch();
  EXPECT_FALSE(engine::Prefs().HasKey(Velmo::LocalDataWiper::PendingKey));
  EXPECT_EQ(fresh.consent->text(), "Consent: consent_gathered, all purposes, ads allowed");
  EXPECT_EQ(backEnd_->RegistrationsThisRun(), 1);
  // The records count the earlier player too: one registration from the first run and one from
  // this fresh install. The deletion request stays at one, so the second start did not file it
  // again.
  EXPECT_EQ(backEnd_->RegisteredPlayers(), 2);
  EXPECT_EQ(backEnd_->DeletionRequests().size(), 1u);
}

TEST_F(StartupSceneTest, ARestartWithoutALaunchIntentQuitsInsteadOfRelaunching) {
  Launch();
  // Set after the launch, so the start-up itself still has a working package manager. NewProcess
  // takes the failure away again for the next test.
  android::PackageManager::SetFailure("package manager gone");
  Velmo::VelmoPrivacy::RestartApp();
  EXPECT_TRUE(engine::Application::QuitRequested());
  EXPECT_TRUE(sudoku::AppRelaunch::LoopShouldEnd());
  EXPECT_FALSE(sudoku::AppRelaunch::Requested());
}

// The game's service objects of the main scene, on the started app.
class MainSceneServicesTest : public StartupSceneTest {
 protected:
  // Works between a launch and the release of the main scene. A reference taken from it does not
  // survive Relaunch.
  static sudoku::ServiceObjects& Services() { return *sudoku::CurrentMainScene()->services; }
  static std::vector<std::string> Events() {
    std::vector<std::string> names;
    // Keeps the order in which the events were logged, which the interstitial test relies on.
    for (const auto& call : firebase::FirebaseAnalytics::Calls(firebase::AnalyticsCall::Kind::LogEvent))
      names.push_back(call.name);
    return names;
  }
  static size_t Count(const std::string& event) {
    auto names = Events();
    return static_cast<size_t>(std::count(names.begin(), names.end(), event));
  }
  // A failed ASSERT leaves this helper but not the test that called it, so the test runs on with
  // the failure recorded. A null button fails here and is reported as "none".
  static void Click(engine::UiButton* button) { ASSERT_TRUE(button && button->Click()) << (button ? button->name() : "none"); }
};

TEST_F(MainSceneServicesTest, TheBreakButtonOffersTheInterstitialAndAcceptingShowsIt) {
  engine::Prefs().SetInt("play_cnt", 1);
  Launch();
  auto& services = Services();
  Click(services.breakButton);
  Frame();
  ASSERT_TRUE(services.adPopup->canvas->IsVisible());
  Click(services.adPopup->watchAdButton);
  // Accepting counts at once, while the ad itself may take up to five seconds to come up.
  EXPECT_EQ(services.acceptedBreaks, 1);
  EXPECT_FALSE(services.adPopup->canvas->IsVisible()) << "closed without waiting for the ad";
  ASSERT_TRUE(RunFramesUntil([] { return scripted::AdScreen::IsFullScreenShown(); }, std::chrono::seconds(5)));
  EXPECT_NE(engine::UiTreeText::Visible(engine::UiNode::SceneRoot()).find(scripted::AdScreen::kCloseButtonName),
            std::string::npos);
  EXPECT_EQ(Count("c_interstitial_popup"), 0u) << "the result comes when the ad closes";
  ASSERT_TRUE(scripted::AdScreen::CloseFullScreen());
  // Waits for the last of the three closing events, so the list copied below already holds the
  // other two.
  ASSERT_TRUE(RunFramesUntil([] { return Count("c_interstitial_gamescene") == 1; }, std::chrono::seconds(5)));
  auto events = Events();
  auto click = std::find(events.begin(), events.end(), "c_click_watch_ad");
  ASSERT_NE(click, events.end());
  // The search starts at the click, so a popup event logged before it would not do. The three
  // events must then follow each other with nothing in between.
  auto popup = std::find(click, events.end(), "c_interstitial_popup");
  ASSERT_NE(popup, events.end());
  EXPECT_EQ(std::vector<std::string>(popup, popup + 3),
            (std::vector<std::string>{"c_interstitial_popup", "c_ad_interstitial_total", "c_interstitial_gamescene"}));
}

// The menu's stand-in for a game counts it as started, as the board does: from the first one on
// the break's interstitial is due, and the 5th and 15th are attribution milestones, once each.
TEST_F(MainSceneServicesTest, AWonGameCountsAsStartedForTheAdRulesAndTheMilestones) {
  Launch();
  auto& scene = *sudoku::CurrentMainScene();
  auto& services = Services();
  auto tokens = [] {
    std::vector<std::string> sent;
    for (const auto& event : attribution::Adjust::TrackedEvents()) sent.push_back(event.eventToken);
    return sent;
  };
  Click(services.breakButton);
  Click(services.adPopup->watchAdButton);
  // Lets two full seconds pass to show that no ad comes, since a single look right after the tap
  // would prove nothing.
  RunFramesUntil([] { return false; }, std::chrono::seconds(2));
  EXPECT_FALSE(scripted::AdScreen::IsFullScreenShown()) << "no game started yet";

  Click(scene.winButton);
  EXPECT_EQ(engine::Prefs().GetInt("play_cnt", 0), 1);
  Click(services.breakButton);
  Click(services.adPopup->watchAdButton);
  ASSERT_TRUE(RunFramesUntil([] { return scripted::AdScreen::IsFullScreenShown(); }, std::chrono::seconds(5)));
  Frame();
  EXPECT_EQ(sudoku::CurrentStartupPanel()->ads->text().rfind("Ads: interstitial showing, ", 0), 0u)
      << sudoku::CurrentStartupPanel()->ads->text();
  ASSERT_TRUE(scripted::AdScreen::CloseFullScreen());

  // Starts at 2 because one game was won above. In game 4 the first count is still 0, in game 5 it
  // becomes 1 and has to stay there; going on to 16 shows that the second milestone is not sent
  // twice either.
  for (int game = 2; game <= 16; ++game) {
    Click(scene.winButton);
    const auto sent = tokens();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "u3bmwk"), game >= 5 ? 1 : 0) << game;
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "f8cyjt"), game >= 15 ? 1 : 0) << game;
  }
  EXPECT_EQ(engine::Prefs().GetInt("play_cnt", 0), 16);
}

TEST_F(MainSceneServicesTest, TheOfflinePopupComesAndGoesWithTheNetwork) {
  Launch();
  auto& popup = *Services().offlinePopup;
  EXPECT_FALSE(popup.IsOpen());
  // The popup follows the reported network state from frame to frame, so one Frame after each
  // change is enough.
  engine::Application::Facts().internetReachability = engine::NetworkReachability::NotReachable;
  Frame();
  EXPECT_TRUE(popup.IsOpen());
  EXPECT_NE(engine::UiTreeText::Visible(*popup.canvas).find("No internet connection"), std::string::npos);
  EXPECT_EQ(Count("c_internet_popup_shown"), 1u);
  Click(popup.button);
  EXPECT_TRUE(popup.IsOpen()) << "still offline";
  engine::Application::Facts().internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  Frame();
  EXPECT_FALSE(popup.IsOpen());
  // Still one: neither the press while offline nor the return of the network logged the event
  // again.
  EXPECT_EQ(Count("c_internet_popup_shown"), 1u);
}

TEST_F(MainSceneServicesTest, TheSettingsPrivacyScreensDeleteTheDataAndRestartAsAFreshInstall) {
  Launch();
  auto& services = Services();
  auto& rights = *services.privacyRights;
  Click(sudoku::CurrentMainScene()->tabbedPane->tabButtons[sudoku::MainScene::SettingsTab]);
  Click(services.settings->privacyRightsButton);
  ASSERT_TRUE(rights.privacyRightsScreen->IsVisible());
  // A copy of the id, kept for the end of the test, where the player of the new process must have
  // another one.
  auto id = Velmo::VelmoPrivacy::UserId();
  ASSERT_TRUE(id.has_value());
  EXPECT_TRUE(std::regex_match(*id, kUuid));
  EXPECT_EQ(rights.playerIdText->text(), *id);
  Click(rights.copyIdButton);
  EXPECT_EQ(android::ClipboardManager::getText(), *id);
  // Deleting takes three separate presses; completion is then awaited, as the request goes to the
  // back end.
  Click(rights.deleteAccountButton);
  Click(rights.continueButton);
  Click(rights.yesDeleteButton);
  ASSERT_TRUE(RunFramesUntil([&] { return rights.IsCompleted(); }, std::chrono::minutes(1)));
  EXPECT_TRUE(rights.completedScreen->IsVisible());
  ASSERT_EQ(backEnd_->DeletionRequests().size(), 1u);
  // Tries both ways out, the close button and another tab, and the completed screen has to stay
  // after each.
  Click(services.settings->closeButton);
  EXPECT_TRUE(rights.completedScreen->IsVisible()) << "only the restart leads on";
  Click(sudoku::CurrentMainScene()->tabbedPane->tabButtons[0]);
  EXPECT_TRUE(rights.completedScreen->IsVisible());
  Click(rights.completedAndroidButton);
  EXPECT_TRUE(sudoku::AppRelaunch::Requested());

  // From here on services and rights refer to the old scene and are no longer used; id is a copy
  // and still is.
  auto& fresh = Relaunch();
  EXPECT_EQ(fresh.consent->text(), "Consent: consent_gathered, all purposes, ads allowed");
  EXPECT_EQ(backEnd_->RegistrationsThisRun(), 1);
  EXPECT_EQ(backEnd_->RegisteredPlayers(), 2);
  EXPECT_NE(Velmo::VelmoPrivacy::UserId(), id) << "a new player";
}

}  // namespace
}  // namespace apps_test

namespace apps_test {
namespace {

// A person at the terminal answers the drawn consent form.
class ConsentFormTest : public StartupSceneTest {
 protected:
  // Call it only while the form is up: a missing form is reported, but the pointer is dereferenced
  // all the same.
  static engine::UiNode& Form() {
    auto* form = engine::UiNode::SceneRoot().Find(sudoku::ConsentFormScreen::kNodeName);
    EXPECT_NE(form, nullptr);
    return *form;
  }
  static void Press(const std::string& name) {
    auto* node = Form().Find(name);
    ASSERT_NE(node, nullptr) << name;
    // The purposes are toggles and the other controls buttons, so the node's type decides how it
    // is pressed. A name that belongs to neither kind must not be passed, as the second cast is
    // unchecked.
    if (auto* toggle = dynamic_cast<engine::UiToggle*>(node))
      ASSERT_TRUE(toggle->Press()) << name;
    else
      ASSERT_TRUE(static_cast<engine::UiButton*>(node)->Click()) << name;
  }
  // The ten seconds suit the first form and one reopened by hand; the test of the retry passes a
  // longer limit.
  bool FormShown(engine::Duration limit = std::chrono::seconds(10)) {
    return RunFramesUntil([] { return sudoku::ConsentFormScreen::IsShown(); }, limit);
  }
  // The IAB keys where the app's default shared preferences keep them.
  static android::SharedPreferences Device() {
    auto activity = android::AndroidBridge::CurrentActivity();
    return activity.getSharedPreferences(activity.getPackageName() + "_preferences", android::Activity::MODE_PRIVATE);
  }
};

struct ChoiceCase {
  const char* name;
  std::vector<std::string> presses;
  // One character for each purpose, '1' where it was chosen: "1010001000" has its ones at places
  // 1, 3 and 7, for Purpose 1, Purpose 3 and Purpose 7.
  std::string purposes;
  std::string shown;  // the panel's words for the choice
};

class ConsentChoiceTest : public ConsentFormTest, public testing::WithParamInterface<ChoiceCase> {};

// Whatever the person chooses, the choice is obtained and ads may be requested (without consent
// not personalised); the purposes chosen are what the device keeps and what analytics follows.
TEST_P(ConsentChoiceTest, TheChoiceIsStoredAsAConsentPlatformStoresIt) {
  const auto& choice = GetParam();
  Start(sudoku::LocalStandIns::FormAnswer::Person);
  ASSERT_TRUE(FormShown());
  EXPECT_FALSE(Form().Find("Purpose 1")->IsVisible()) << "the purposes wait behind Manage options";
  // Pressed in the order given; the last press is the one that closes the form.
  for (const auto& press : choice.presses) Press(press);
  auto& panel = UpToSummary();
  EXPECT_FALSE(sudoku::ConsentFormScreen::IsShown());
  EXPECT_EQ(panel.consent->text(), "Consent: consent_gathered, " + choice.shown + ", ads allowed");

  auto device = Device();
  EXPECT_EQ(device.getInt(Velmo::VelmoConsentState::KeyGdprApplies, -1), 1);
  EXPECT_EQ(device.getString(Velmo::VelmoConsentState::KeyPurposeConsents, ""), choice.purposes);
  // The stored string ends with the purposes, so each set of purposes leaves a different one and
  // an old value cannot pass.
  EXPECT_EQ(device.getString(Velmo::VelmoConsentState::KeyTcString, ""),
            std::string(sudoku::LocalStandIns::TcString) + choice.purposes);
  // Obtained also after a refusal: the status tells that an answer exists, not what it was.
  EXPECT_EQ(consent::ConsentInformation::GetConsentStatus(), consent::ConsentStatus::Obtained);
  EXPECT_TRUE(consent::ConsentInformation::CanRequestAds());
  auto snapshot = Velmo::VelmoConsentState::Current();
  EXPECT_EQ(snapshot->PurposeConsents(), choice.purposes);
  // The first character stands for Purpose 1, and analytics follows that one alone: "1010001000"
  // allows it and "0000000000" does not.
  EXPECT_EQ(snapshot->AnalyticsAllowed(), choice.purposes[0] == '1');
  EXPECT_TRUE(Velmo::VelmoAdService::IsAdManagerInitialized());

  // The next run reads the stored choice and shows no form.
  auto& again = Relaunch();
  EXPECT_FALSE(sudoku::ConsentFormScreen::IsShown());
  // This run would answer a form by script, and the outcome would then read consent_gathered;
  // previous_consent shows that the stored choice was used.
  EXPECT_EQ(again.consent->text(), "Consent: previous_consent, " + choice.shown + ", ads allowed");
  EXPECT_EQ(Velmo::VelmoConsentState::Current()->PurposeConsents(), choice.purposes);
}

// A refusal and a confirmation without any toggle take different ways to the same stored result.
// The last argument names the tests after their cases, and GoogleTest wants such names unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Choices, ConsentChoiceTest,
    testing::Values(ChoiceCase{"Consent", {"Consent"}, "1111111111", "all purposes"},
                    ChoiceCase{"Refusal", {"Do not consent"}, "0000000000", "no purposes"},
                    ChoiceCase{"SomePurposes",
                               {"Manage options", "Purpose 1", "Purpose 3", "Purpose 7", "Confirm choices"},
                               "1010001000",
                               "purposes 1, 3, 7"},
                    ChoiceCase{"NoPurposeToggled", {"Manage options", "Confirm choices"}, "0000000000", "no purposes"}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// Escape closes the first form without a choice: nothing is stored, ads may not be requested,
// and the consent manager's retry puts the form up again.
TEST_F(ConsentFormTest, ADismissedFirstFormStoresNothingAndComesBackWithTheRetry) {
  Start(sudoku::LocalStandIns::FormAnswer::Person);
  ASSERT_TRUE(FormShown());
  sudoku::ConsentFormScreen::Dismiss();
  // The start-up reaches its summary without a choice too, so a dismissed form does not block the
  // steps that follow.
  auto& panel = UpToSummary();
  EXPECT_EQ(panel.consent->text(), "Consent: cannot_request_ads, nothing stored, ads not allowed");
  EXPECT_EQ(panel.ads->text(), "Ads: waiting for consent");
  EXPECT_EQ(Device().getString(Velmo::VelmoConsentState::KeyTcString, ""), "");
  EXPECT_EQ(consent::ConsentInformation::GetConsentStatus(), consent::ConsentStatus::Required);
  ASSERT_TRUE(FormShown(std::chrono::seconds(40))) << "the retry asks again";
  Press("Consent");
  ASSERT_TRUE(RunFramesUntil([] { return Velmo::VelmoAdService::IsAdManagerInitialized(); }, std::chrono::seconds(10)));
  EXPECT_EQ(Velmo::VelmoConsentState::Current()->PurposeConsents(), "1111111111");
  // The panel takes up the new outcome in a later frame, so its text is awaited instead of read
  // right after the press.
  EXPECT_TRUE(RunFramesUntil([&] { return panel.consent->text().rfind("Consent: retry_consent_gathered, all purposes", 0) == 0; },
                             std::chrono::seconds(2)))
      << "the panel tells the latest outcome: " << panel.consent->text();
}

// The privacy choices reopen the form over an earlier choice; closing it without a choice keeps
// that choice, a new one replaces it and reaches the services at once.
TEST_F(ConsentFormTest, ThePrivacyChoicesChangeTheStoredChoice) {
  Start(sudoku::LocalStandIns::FormAnswer::Person);
  ASSERT_TRUE(FormShown());
  Press("Do not consent");
  auto& panel = UpToSummary();
  ASSERT_TRUE(panel.privacyButton->Click());
  ASSERT_TRUE(FormShown());
  sudoku::ConsentFormScreen::Dismiss();
  Frame();
  // Gives a wrongly stored or withdrawn choice two seconds to show before the old text is checked.
  RunFramesUntil([] { return false; }, std::chrono::seconds(2));
  EXPECT_EQ(panel.consent->text(), "Consent: consent_gathered, no purposes, ads allowed");
  ASSERT_TRUE(panel.privacyButton->Click());
  ASSERT_TRUE(FormShown());
  Press("Consent");
  // The outcome word stays the same and just the purposes change, so the whole text has to be
  // compared to see the new choice.
  ASSERT_TRUE(RunFramesUntil([&] { return panel.consent->text() == "Consent: consent_gathered, all purposes, ads allowed"; },
                             std::chrono::seconds(5)))
      << panel.consent->text();
  EXPECT_TRUE(Velmo::VelmoConsentState::Current()->AnalyticsAllowed());
}

// A person who takes minutes over the first form: nothing hangs, the one form stays up (a retry
// that asks meanwhile joins it) and the late choice is the one every service gets.
TEST_F(ConsentFormTest, ALateFirstAnswerStillReachesTheServices) {
  Start(sudoku::LocalStandIns::FormAnswer::Person);
  ASSERT_TRUE(FormShown());
  RunFramesUntil([] { return false; }, std::chrono::minutes(2));
  ASSERT_TRUE(sudoku::ConsentFormScreen::IsShown());
  // Counts the forms in the scene, because IsShown alone would not reveal a second one lying on
  // top of the first.
  EXPECT_EQ(engine::UiNode::SceneRoot().FindAll(sudoku::ConsentFormScreen::kNodeName).size(), 1u);
  Press("Do not consent");
  ASSERT_TRUE(RunFramesUntil(
      [] {
        // IsKnown comes first and cuts the condition short, so the current state is not read until
        // there is one.
        return Velmo::VelmoConsentState::IsKnown() && Velmo::VelmoConsentState::Current()->PurposeConsents() == "0000000000";
      },
      std::chrono::minutes(2)));
  // The summary may have been reached long before the answer; the wait inside then ends at once.
  auto& panel = UpToSummary();
  EXPECT_FALSE(sudoku::ConsentFormScreen::IsShown());
  // Checks the end of the text and leaves the outcome at its start open, since the late answer may
  // be credited to the first request or to a retry.
  EXPECT_NE(panel.consent->text().find(", no purposes, ads allowed"), std::string::npos) << panel.consent->text();
  ASSERT_TRUE(RunFramesUntil([] { return Velmo::VelmoAdService::IsAdManagerInitialized(); }, std::chrono::minutes(1)));
}

}  // namespace
}  // namespace apps_test
