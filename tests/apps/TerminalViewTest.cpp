#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/apps/PtyScreen.h"
#include "tests/support/TempFolder.h"

namespace apps_test {
namespace {

// The first run asks for consent in a form over the whole screen; its first button consents.
void GiveConsent(PtyScreen& screen) {
  ASSERT_TRUE(screen.WaitFor("<Do not consent>")) << screen.Text();
  ASSERT_TRUE(screen.FocusOn("<Consent>")) << screen.Text();
  screen.Send("\n");
  ASSERT_TRUE(screen.WaitFor("<Win a game>")) << screen.Text();
}

// A person runs the app in a terminal: picks an avatar, types a nickname, saves, and sees the
// in-process server's ranking with their own row; Escape quits.
TEST(TerminalViewTest, APersonCreatesAProfileAndSeesTheRanking) {
  testing_support::TempFolder home;
  PtyScreen screen(SUDOKU_APP, {}, home.Path().string());
  GiveConsent(screen);
  ASSERT_TRUE(screen.WaitFor("( ) Avatar 2  [Avatars/avatar_02]")) << screen.Text();
  ASSERT_TRUE(screen.FocusOn("( ) Avatar 2")) << screen.Text();
  screen.Send(" ");
  ASSERT_TRUE(screen.WaitFor("(x) Avatar 2  [Avatars/avatar_02]  [Avatars/selection_frame]")) << screen.Text();
  ASSERT_TRUE(screen.FocusOn("Nickname: [")) << screen.Text();
  EXPECT_TRUE(screen.WaitFor("<Save (off)>  Save")) << screen.Text();
  screen.Send("Tester");
  ASSERT_TRUE(screen.WaitFor("Nickname: [Tester]")) << screen.Text();
  ASSERT_TRUE(screen.WaitFor("<Save>  Save")) << screen.Text();
  ASSERT_TRUE(screen.FocusOn("<Save>")) << screen.Text();
  screen.Send("\n");
  ASSERT_TRUE(screen.WaitFor("Maple  5200")) << screen.Text();
  ASSERT_TRUE(screen.WaitFor("[Avatars/avatar_02]  Tester  0")) << screen.Text();
  EXPECT_EQ(screen.Text().find("Profile picture"), std::string::npos) << "the avatar window closed";
  screen.Send("\x1b");
  EXPECT_EQ(screen.Wait(), 0);
}

// Below the menu and the start-up panel, the log pane shows the login and the back-end calls of
// the demo component, one line each; the menu above stays usable. (The order of these calls and
// the progress record, posted without waiting, are checked in process.)
TEST(TerminalViewTest, TheLogPaneShowsTheLoginAndTheBackEndCalls) {
  testing_support::TempFolder home;
  PtyScreen screen(SUDOKU_APP, {}, home.Path().string());
  GiveConsent(screen);
  ASSERT_TRUE(screen.WaitFor("User Tag Saved : sample_tag")) << screen.Text();
  const auto text = screen.Text();
  EXPECT_NE(text.find("-- log ---"), std::string::npos) << text;
  EXPECT_NE(text.find("User Tag is : class UserTag { Id: "), std::string::npos) << text;
  EXPECT_NE(text.find("<Win a game>"), std::string::npos) << text;
  screen.Send("\x1b");
  EXPECT_EQ(screen.Wait(), 0);
}

// The start-up panel below the menu: once the back end answers (after the consent flow), the
// privacy-choices button is the last control; one step up from the first control wraps to it,
// which scrolls the view down and shows the panel with the summary and the consent outcome.
TEST(TerminalViewTest, TheStartUpPanelShowsTheSummaryAndThePrivacyChoices) {
  testing_support::TempFolder home;
  PtyScreen screen(SUDOKU_APP, {}, home.Path().string());
  GiveConsent(screen);
  ASSERT_TRUE(screen.WaitFor("User Tag Saved : sample_tag")) << screen.Text();
  screen.Send("\x1bOA");  // the up key of the terminal the screen emulates
  ASSERT_TRUE(screen.WaitFor("Start-up: All SDKs initialized successfully!")) << screen.Text();
  EXPECT_TRUE(screen.WaitFor("Consent: consent_gathered, all purposes, ads allowed")) << screen.Text();
  EXPECT_TRUE(screen.WaitFor("<Privacy choices>  Your Privacy Choices")) << screen.Text();
  screen.Send("\x1b");
  EXPECT_EQ(screen.Wait(), 0);
}

// A person's first run: they refuse consent, so online play does not sign in even with a
// profile; the privacy choices give consent, which signs it in; a game makes the break's ad
// due, and the ad covers the screen until Escape closes it, the popup's events in the log. The
// second run keeps the last choice and shows no form.
TEST(TerminalViewTest, APersonRefusesConsentChangesTheChoiceAndWatchesTheBreaksAd) {
  testing_support::TempFolder home;
  {
    // Tall enough for the whole menu and panel, with the log's newest lines below.
    PtyScreen screen(SUDOKU_APP, {}, home.Path().string(), 120);
    ASSERT_TRUE(screen.WaitFor("Velmo Sudoku asks for your consent")) << screen.Text();
    EXPECT_TRUE(screen.WaitUntilGone("<Win a game>")) << "the form covers the menu\n" << screen.Text();
    ASSERT_TRUE(screen.FocusOn("<Do not consent>")) << screen.Text();
    screen.Send("\n");
    ASSERT_TRUE(screen.WaitFor("purposes=0000000000")) << screen.Text();
    ASSERT_TRUE(screen.WaitFor("User Tag Saved : sample_tag")) << screen.Text();

    // A profile, which online play needs to sign in.
    ASSERT_TRUE(screen.FocusOn("( ) Avatar 2")) << screen.Text();
    screen.Send(" ");
    ASSERT_TRUE(screen.FocusOn("Nickname: [")) << screen.Text();
    screen.Send("Tester");
    ASSERT_TRUE(screen.FocusOn("<Save>")) << screen.Text();
    screen.Send("\n");
    ASSERT_TRUE(screen.FocusOn("<Privacy choices>", "\x1bOA")) << screen.Text();
    EXPECT_TRUE(screen.WaitFor("Consent: consent_gathered, no purposes, ads allowed")) << screen.Text();
    std::this_thread::sleep_for(std::chrono::seconds(2));  // a sign-in would have begun by now
    EXPECT_TRUE(screen.WaitFor("Online: not signed in")) << screen.Text();

    screen.Send("\n");
    ASSERT_TRUE(screen.WaitFor("Your privacy choices")) << screen.Text();
    ASSERT_TRUE(screen.WaitFor("<Manage options>")) << screen.Text();
    ASSERT_TRUE(screen.FocusOn("<Consent>")) << screen.Text();
    screen.Send("\n");
    ASSERT_TRUE(screen.WaitUntilGone("Your privacy choices")) << screen.Text();
    ASSERT_TRUE(screen.FocusOn("<Privacy choices>", "\x1bOA")) << screen.Text();
    EXPECT_TRUE(screen.WaitFor("Consent: consent_gathered, all purposes, ads allowed")) << screen.Text();
    EXPECT_TRUE(screen.WaitFor("Online: signed in")) << screen.Text();
    // The ad SDK preloads its interstitials a few seconds after it starts.
    ASSERT_TRUE(screen.WaitFor("Ads: interstitial ready")) << screen.Text();

    ASSERT_TRUE(screen.FocusOn("<Play tab>")) << screen.Text();
    screen.Send("\n");
    ASSERT_TRUE(screen.FocusOn("<Win a game>")) << screen.Text();
    screen.Send("\n");
    ASSERT_TRUE(screen.FocusOn("<Take a break>")) << screen.Text();
    screen.Send("\n");
    ASSERT_TRUE(screen.FocusOn("<WatchAd>")) << screen.Text();
    screen.Send("\n");
    ASSERT_TRUE(screen.WaitFor("<Close ad>")) << screen.Text();
    EXPECT_NE(screen.Text().find("Interstitial ad ("), std::string::npos) << screen.Text();
    EXPECT_TRUE(screen.WaitUntilGone("<Take a break>")) << "the ad covers the menu\n" << screen.Text();
    screen.Send("\x1b");
    ASSERT_TRUE(screen.WaitFor("[Analytics] event c_interstitial_gamescene")) << screen.Text();
    EXPECT_TRUE(screen.WaitUntilGone("<Close ad>")) << screen.Text();
    const auto text = screen.Text();
    for (const char* event : {"c_click_watch_ad", "c_interstitial_popup", "c_ad_interstitial_total"})
      EXPECT_NE(text.find(std::string("[Analytics] event ") + event), std::string::npos) << event << text;
    screen.Send("\x1b");
    EXPECT_EQ(screen.Wait(), 0);
  }
  PtyScreen again(SUDOKU_APP, {}, home.Path().string());
  ASSERT_TRUE(again.WaitFor("User Tag Saved : sample_tag")) << again.Text();
  ASSERT_TRUE(again.FocusOn("<Privacy choices>", "\x1bOA")) << again.Text();
  EXPECT_TRUE(again.WaitFor("Consent: previous_consent, all purposes, ads allowed")) << again.Text();
  EXPECT_EQ(again.Text().find("asks for your consent"), std::string::npos) << again.Text();
  again.Send("\x1b");
  EXPECT_EQ(again.Wait(), 0);
}

// What a --once run prints on its standard output (the engine log goes to its standard error).
std::string RunOnce(const std::filesystem::path& home) {
  const std::string command =
      "HOME='" + home.string() + "' timeout 120 '" + SUDOKU_APP + "' --once 2>/dev/null";
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0);
  return out;
}

// Two runs with --once on the same home, each a process of its own that ends after the start-up's
// summary: the second keeps the consent, the cached configuration and the session, and the
// back end, whose records lie outside the app's data folder, registers nobody new.
TEST(TerminalViewTest, OnceRunsUntilTheSummaryAndASecondRunKeepsConsentAndSession) {
  testing_support::TempFolder home;
  const auto first = RunOnce(home.Path());
  EXPECT_NE(first.find("Start-up: All SDKs initialized successfully!\n"), std::string::npos) << first;
  EXPECT_NE(first.find("Consent: consent_gathered, all purposes, ads allowed\n"), std::string::npos) << first;
  const auto at = first.find("Login: ");
  ASSERT_NE(at, std::string::npos) << first;
  const auto login = first.substr(at, first.find(',', at) - at);
  EXPECT_EQ(first.substr(at + login.size(), 17), ", registered now\n") << first;

  const auto second = RunOnce(home.Path());
  EXPECT_NE(second.find("Start-up: All SDKs initialized successfully!\n"), std::string::npos) << second;
  EXPECT_NE(second.find("Consent: previous_consent, all purposes, ads allowed\n"), std::string::npos) << second;
  EXPECT_NE(second.find("RemoteConfig Completed (cached configuration)"), std::string::npos) << second;
  EXPECT_NE(second.find(login + ", stored session\n"), std::string::npos) << second;
  EXPECT_TRUE(std::filesystem::exists(home.Path() / ".local/share/velmo-sudoku-back-end/local-back-end.json"));
}

}  // namespace
}  // namespace apps_test
