/*
 * Checks when the game may ask for an ad and how a request travels from its ad component or popup
 * down to the ad service. A recording mediation stands at the bottom, so tests compare the exact
 * calls that arrive and choose the answer that goes back. The rules read stored preferences, the
 * ads-removed flag and a switch on the component, which each test sets before asking. Service
 * state is static, so it is reset around every test, and the mediation must be installed before
 * the service starts. The popup tests add the order of logged events to these checks.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Runtime/AdService/AppOpen/AppOpenAdAdapter.h"
#include "Runtime/AdService/Core/AdMediationFactory.h"
#include "Runtime/AdService/Core/VelmoAdSettings.h"
#include "Runtime/VelmoAdService.h"
#include "app/ThemeManager.h"
#include "integration/Ads/AdManagerInitializer.h"
#include "integration/Ads/AdPopup.h"
#include "integration/Ads/VelmoMyAdManager.h"
#include "platform/engine/GameObject.h"
#include "save/RemoveAds.h"
#include "tests/support/EngineFixture.h"

namespace {

using sudoku::AdManagerInitializer;
using Velmo::VelmoAdService;
using Velmo::AdService::Core::AbstractAdMediation;
using Velmo::AdService::Core::AdMediationFactory;

// The mediation as the facade sees it: every call recorded, shows answered at once as told.
class RecordingMediation final : public AbstractAdMediation {
 public:
  // Readiness and show results share one flag, so a single assignment makes the whole layer
  // succeed or fail.
  bool IsInterstitialAdReady() const override { return answer; }
  bool IsRewardedAdReady() const override { return answer; }
  void Init(std::shared_ptr<const Velmo::AdService::Core::VelmoAdSettings> settings, BannerPosition,
            std::optional<engine::UiColor>, BoolGetter, BoolGetter, BoolGetter, BoolGetter, IntervalGetter,
            std::function<void(bool)>, bool) override {
    // Only the settings are kept. The getters passed to Init are dropped, so no rule filters a
    // show at this level and whatever reaches the mediation is recorded.
    SetVelmoAdSettings(std::move(settings));
  }
  void ShowBanner() override { calls.push_back("ShowBanner"); }
  void HideBanner() override { calls.push_back("HideBanner"); }
  void DestroyBanner() override { calls.push_back("DestroyBanner"); }
  engine::Task<bool> ShowInterstitialAsync() override {
    calls.push_back("ShowInterstitialAsync");
    co_return answer;
  }
  engine::Task<bool> ShowRewardedAdAsync() override {
    calls.push_back("ShowRewardedAdAsync");
    co_return answer;
  }
  void ShowInterstitial(std::function<void(bool)> onComplete) override {
    calls.push_back("ShowInterstitial");
    // A held request gets no answer until the test invokes the stored callback. There is one slot,
    // so a second held request would replace the first.
    if (hold) held = std::move(onComplete);
    else onComplete(answer);
  }
  // Answers within the call even when hold is set; only the callback form of the interstitial can
  // be held back.
  void ShowRewardedAd(std::function<void(bool)> onComplete) override {
    calls.push_back("ShowRewardedAd");
    onComplete(answer);
  }
  // Fires the loaded event by hand, since nothing in this mediation loads an ad by itself.
  void LoadRewarded() { Raise(RewardedAdLoaded()); }

  // Read at the moment of each show, so changing it between two requests affects only the later
  // one.
  bool answer = true;
  // Holds the interstitial's answer until the test gives it.
  bool hold = false;
  // Empty until a show arrives with hold set. Invoking an empty std::function throws, so the
  // request has to come first.
  std::function<void(bool)> held;
  std::vector<std::string> calls;
};

class AdRulesTest : public testing_support::EngineFixture {
 protected:
  // Resetting on both sides keeps static state from leaking in or out. The destructor body runs
  // before mediation_ is destroyed, so the factory is reset while the pointer it was given is
  // still valid.
  AdRulesTest() { Reset(); }
  ~AdRulesTest() override { Reset(); }
  static void Reset() {
    VelmoAdService::ResetForTesting();
    AdMediationFactory::ResetForTesting();
    Velmo::AdService::AppOpen::AppOpenAdAdapter::ResetForTesting();
  }
  // The mediation is installed before InitAdManager so that the service starts on it. A failed
  // ASSERT leaves only this helper, not the calling test.
  void StartAdService() {
    AdMediationFactory::UseForTesting(&mediation_);
    VelmoAdService::InitAdManager(Velmo::AdService::Core::VelmoAdSettings::FromJson("{}"));
    ASSERT_TRUE(VelmoAdService::IsAdManagerInitialized());
  }
  // The object starts inactive so that noAds is already set when the component is activated; the
  // frame then lets its start-up run.
  AdManagerInitializer& Create(bool noAds = false) {
    auto object = engine::GameObject::Create("AdManager", false);
    auto& ads = object->AddComponent<AdManagerInitializer>();
    ads.noAds = noAds;
    object->SetActive(true);
    Frame();
    return ads;
  }
  // What the interstitial callback got, when it was called within the request.
  std::optional<bool> Interstitial(AdManagerInitializer& ads) {
    // Empty means the callback never ran, which a plain bool could not tell from an answer of
    // false. The callback refers to this local, so the answer must come before the return; leave
    // hold off when using this helper.
    std::optional<bool> shown;
    ads.ShowInterstitial([&](bool result) { shown = result; });
    (void)RunUntilIdle();
    return shown;
  }
  // Goes through the setter, so a live ad component reacts as well: with the service running,
  // setting true adds HideBanner to the recorded calls.
  static void SetAdsRemoved(bool removed) { sudoku::RemoveAds::Set(removed); }
  static void StartedGames(int count) { engine::Prefs().SetInt("play_cnt", count); }

  RecordingMediation mediation_;
};

// Ads are allowed unless they were removed or the scene switch forbids them. An interstitial also
// needs the started games to reach the first level: 0 of 1 and 2 of 3 are refused, 1 of 1 and 3 of
// 3 pass.
TEST_F(AdRulesTest, TheGameRulesFollowTheFlagTheSceneSwitchAndTheStartedGames) {
  struct Case {
    const char* name;
    bool instance, noAds, removed;
    int started, firstLevel;
    bool adsAllowed, interstitialAllowed;
  };
  const Case cases[] = {
      {"no instance, nothing set, no game started yet", false, false, false, 0, 1, true, false},
      {"no instance, ads removed", false, false, true, 5, 1, false, false},
      {"first started game reaches the default level", true, false, false, 1, 1, true, true},
      {"the scene switch", true, true, false, 9, 1, false, false},
      {"a remote level of 3 after two games", true, false, false, 2, 3, true, false},
      {"a remote level of 3 after three games", true, false, false, 3, 3, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts afresh, so the instance and noAds switch of one row do not decide the next.
    // The preferences are written after the restart for the same reason.
    Restart();
    SetAdsRemoved(c.removed);
    StartedGames(c.started);
    engine::Prefs().SetInt("rc_first_interstitial_level", c.firstLevel);
    // Without an instance the static queries still have to answer, from the stored values alone.
    if (c.instance) Create(c.noAds);
    EXPECT_EQ(AdManagerInitializer::AdsAllowed(), c.adsAllowed);
    EXPECT_EQ(AdManagerInitializer::InterstitialAllowed(), c.interstitialAllowed);
  }
}

TEST_F(AdRulesTest, BeforeTheAdLayerStartsEveryRequestAnswersFalseAtOnce) {
  auto& ads = Create();
  std::vector<bool> answers;
  ads.ShowInterstitial([&](bool shown) { answers.push_back(shown); });
  ads.ShowRewarded([&](bool shown) { answers.push_back(shown); });
  EXPECT_EQ(answers, (std::vector<bool>{false, false})) << "called back within the call";
  // A null callback must be accepted on the refusal path too, where there is nobody to tell.
  ads.ShowInterstitial(nullptr);
  ads.ShowBanner();
  ads.HideBanner();
  ads.DestroyBanner();
  SetAdsRemoved(true);
  EXPECT_TRUE(mediation_.calls.empty());
}

TEST_F(AdRulesTest, InterstitialsAndBannersNeedAdsAllowedRewardedAdsDoNot) {
  StartAdService();
  auto& ads = Create();
  // No game is recorded as started, yet this request goes through: the component's own call asks
  // whether ads are allowed and does not apply the first-level threshold.
  EXPECT_EQ(Interstitial(ads), true);
  ads.ShowBanner();
  SetAdsRemoved(true);
  EXPECT_EQ(Interstitial(ads), false);
  ads.ShowBanner();
  std::optional<bool> rewarded;
  ads.ShowRewarded([&](bool earned) { rewarded = earned; });
  (void)RunUntilIdle();
  EXPECT_EQ(rewarded, true);
  ads.HideBanner();
  ads.DestroyBanner();
  // Where a request stopped can be read from this list. The refused interstitial and the second
  // ShowBanner left no entry, while the rewarded ad and the explicit hide and destroy passed with
  // ads removed.
  EXPECT_EQ(mediation_.calls,
            (std::vector<std::string>{"ShowInterstitial", "ShowBanner", "HideBanner", "ShowRewardedAd", "HideBanner",
                                      "DestroyBanner"}))
      << "removing ads hid the banner; the banner asked for afterwards did not reach the ad layer";
  mediation_.answer = false;
  // With ads allowed again, a false answer can come only from the mediation and not from the rule
  // tested above.
  SetAdsRemoved(false);
  EXPECT_EQ(Interstitial(ads), false) << "the ad layer's answer reaches the caller";
}

TEST_F(AdRulesTest, RemovingAdsHidesTheBannerAndRestoringShowsItOnlyOnceTheAdLayerRuns) {
  auto& ads = Create();
  sudoku::RemoveAds::Set(true);
  sudoku::RemoveAds::Set(false);
  EXPECT_TRUE(mediation_.calls.empty()) << "no ad layer yet";
  StartAdService();
  sudoku::RemoveAds::Set(true);
  sudoku::RemoveAds::Set(false);
  EXPECT_EQ(mediation_.calls, (std::vector<std::string>{"HideBanner", "ShowBanner"}));
  // The reaction ends with its object.
  engine::GameObject::Destroy(ads.gameObject());
  // The frame lets the destruction complete before the flag changes again; the list then has to
  // stay at its two earlier calls.
  Frame();
  sudoku::RemoveAds::Set(true);
  EXPECT_EQ(mediation_.calls.size(), 2u);
}

// Needs neither an ad component nor a started service. The mark is static state in the app-open
// adapter, which the fixture clears around each test.
TEST_F(AdRulesTest, EnableSafeResumeMarksTheNextReturnAsExpected) {
  AdManagerInitializer::EnableSafeResume();
  EXPECT_TRUE(Velmo::AdService::AppOpen::AppOpenAdAdapter::IsSafeExit());
}

// Ads stay removed throughout, so each recorded call shows that the facade applied no rule. No ad
// component exists here, which is why removing ads adds no HideBanner to the list.
TEST_F(AdRulesTest, TheStaticFacadeForwardsWithoutTheGameRules) {
  StartAdService();
  SetAdsRemoved(true);
  using Velmo::AdService::MyAdManager;
  int loaded = 0;
  auto handle = MyAdManager::RewardedAdLoaded().Add([&] { ++loaded; });
  std::optional<bool> shown;
  MyAdManager::ShowInterstitial([&](bool result) { shown = result; });
  (void)RunUntilIdle();
  EXPECT_EQ(shown, true) << "no ads-removed rule here";
  MyAdManager::ShowBanner();
  MyAdManager::HideBanner();
  MyAdManager::DestroyBanner();
  EXPECT_TRUE(MyAdManager::IsInterstitialAdReady());
  EXPECT_TRUE(MyAdManager::IsRewardedAdReady());
  EXPECT_EQ(engine::RunToCompletion(MyAdManager::ShowRewardedAdAsync()), true);
  // The loop runs before the counter is read, so a listener called from queued work is counted
  // too.
  mediation_.LoadRewarded();
  (void)RunUntilIdle();
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(mediation_.calls, (std::vector<std::string>{"ShowInterstitial", "ShowBanner", "HideBanner", "DestroyBanner",
                                                        "ShowRewardedAdAsync"}));
}

// The analytics facade is not started in these tests: each event it is given shows as its
// warning, in order.
std::vector<std::string> Events(const testing_support::LogCapture& log) {
  std::vector<std::string> events;
  const std::string prefix = "Cannot log event '";
  for (const auto& text : log.Texts()) {
    auto at = text.find(prefix);
    // Cuts out the name between the quotes. In "Cannot log event 'c_click_watch_ad'" the prefix is
    // 18 characters, the closing quote is at 34, and 34 - 0 - 18 gives the 16 characters of the
    // name.
    if (at != std::string::npos) events.push_back(text.substr(at + prefix.size(), text.find('\'', at + prefix.size()) - at - prefix.size()));
    // The popup tests write this exact text from their action, which places the action among the
    // events in one ordered list.
    if (text == "board action") events.push_back(text);
  }
  return events;
}

class AdPopupTest : public AdRulesTest {
 protected:
  // Left inactive so that a test can set the callback or theme before Open activates the popup.
  sudoku::AdPopup& CreatePopup() {
    popupObject_ = engine::GameObject::Create("AdPopup", false);
    return popupObject_->AddComponent<sudoku::AdPopup>();
  }
  void Open() {
    popupObject_->SetActive(true);
    Frame();
  }
  // Keeps the object reachable after the popup has closed itself, so activeSelf can still be read.
  // Each CreatePopup replaces it.
  std::shared_ptr<engine::GameObject> popupObject_;
};

// The ad is held open to separate what accepting does at once from what waits for the ad. The
// action, the closing and the click event come first; the other three events follow the ad's end.
TEST_F(AdPopupTest, AcceptingRunsTheActionAsksForTheAdAndClosesWithoutWaiting) {
  StartAdService();
  Create();
  StartedGames(1);
  mediation_.hold = true;
  auto& popup = CreatePopup();
  int runs = 0;
  popup.SetWatchAdCallback([&] { ++runs; });
  // Replaces the first action instead of adding to it: runs ends at 10, where keeping both would
  // give 11.
  popup.SetWatchAdCallback([&] {
    runs += 10;
    engine::EngineLog::Info("board action");
  });
  Open();
  ASSERT_TRUE(popup.canvas->IsVisible());
  ASSERT_TRUE(popup.watchAdButton->Click());
  EXPECT_EQ(runs, 10) << "only the last action, once";
  EXPECT_FALSE(popupObject_->activeSelf());
  EXPECT_FALSE(popup.canvas->IsVisible());
  EXPECT_EQ(mediation_.calls, std::vector<std::string>{"ShowInterstitial"});
  EXPECT_EQ(Events(log_), (std::vector<std::string>{"board action", "c_click_watch_ad"})) << "the ad is still up";
  // Answers that no ad was shown; the remaining events are expected all the same.
  mediation_.held(false);
  (void)RunUntilIdle();
  EXPECT_EQ(Events(log_), (std::vector<std::string>{"board action", "c_click_watch_ad", "c_interstitial_popup",
                                                    "c_ad_interstitial_total", "c_interstitial_gamescene"}));
}

// The rule refuses the interstitial, so the one recorded call is the HideBanner caused by removing
// ads. The event list is the same as after an ad that really ran.
TEST_F(AdPopupTest, WithAdsRemovedNoAdIsAskedForButEveryEventIsLogged) {
  StartAdService();
  Create();
  SetAdsRemoved(true);
  auto& popup = CreatePopup();
  popup.SetWatchAdCallback([] { engine::EngineLog::Info("board action"); });
  Open();
  ASSERT_TRUE(popup.watchAdButton->Click());
  (void)RunUntilIdle();
  EXPECT_EQ(mediation_.calls, std::vector<std::string>{"HideBanner"}) << "no interstitial asked for";
  EXPECT_EQ(Events(log_), (std::vector<std::string>{"board action", "c_click_watch_ad", "c_interstitial_popup",
                                                    "c_ad_interstitial_total", "c_interstitial_gamescene"}));
  // Closing is not accepting.
  log_.Clear();
  // Reopens the same popup with its action still set, so an empty event list also proves that
  // Close does not run that action.
  Open();
  ASSERT_TRUE(popup.canvas->FindPath<engine::UiButton>("Close")->Click());
  EXPECT_FALSE(popupObject_->activeSelf());
  EXPECT_TRUE(Events(log_).empty());
}

TEST_F(AdPopupTest, PaintsFromTheThemeWithItsOwnDarkLowerColour) {
  auto& theme = sudoku::ThemeManager::ThemeMainSce;
  // Each field gets its own grey, so a part painted from the wrong field fails its comparison.
  theme.popupBGTopColor = {0.9f, 0.9f, 0.9f, 1};
  theme.popupBGBottomColor = {0.8f, 0.8f, 0.8f, 1};
  theme.popupTitleColor = {0.1f, 0.1f, 0.1f, 1};
  theme.popupCloseButtonColor = {0.2f, 0.2f, 0.2f, 1};
  theme.resumeButtonBGColor = {0.3f, 0.3f, 0.3f, 1};
  const engine::UiColor dark = sudoku::ThemeManager::Color("#34353B");
  for (int selected : {sudoku::ThemeManager::ThemeDef, sudoku::ThemeManager::ThemeDark}) {
    SCOPED_TRACE(selected);
    // Chosen before the popup is created and opened, and each theme gets a new popup, so no
    // colours remain from the previous turn.
    sudoku::ThemeManager::SelectedTheme = selected;
    auto& popup = CreatePopup();
    Open();
    ASSERT_TRUE(popup.backgroundImage->gradient());
    EXPECT_EQ(popup.backgroundImage->gradient()->top, theme.popupBGTopColor);
    EXPECT_EQ(popup.backgroundImage->gradient()->bottom, selected == sudoku::ThemeManager::ThemeDark ? dark : theme.popupBGBottomColor);
    EXPECT_EQ(popup.titleText->color(), theme.popupTitleColor);
    EXPECT_EQ(popup.closeButton->color(), theme.popupCloseButtonColor);
    EXPECT_EQ(popup.watchAdButtonBG->color(), theme.resumeButtonBGColor);
    engine::GameObject::Destroy(*popupObject_);
    Frame();
  }
  // The selection is static and would otherwise stay dark for later tests.
  sudoku::ThemeManager::SelectedTheme = sudoku::ThemeManager::ThemeDef;
}

}  // namespace
