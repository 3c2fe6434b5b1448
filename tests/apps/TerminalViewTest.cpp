#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/apps/PtyScreen.h"
#include "tests/support/TempFolder.h"

namespace apps_test {
namespace {

// A person runs the app in a terminal: picks an avatar, types a nickname, saves, and sees the
// in-process server's ranking with their own row; Escape quits.
TEST(TerminalViewTest, APersonCreatesAProfileAndSeesTheRanking) {
  testing_support::TempFolder home;
  PtyScreen screen(SUDOKU_APP, {}, home.Path().string());
  ASSERT_TRUE(screen.WaitFor("( ) Avatar 2  [Avatars/avatar_02]")) << screen.Text();
  EXPECT_TRUE(screen.WaitFor("<Save (off)>  Save")) << screen.Text();
  // The interactive nodes in order: Win a game, Profile, the banner's button, five tabs, then
  // the avatars; focus starts on the first.
  const std::string tabs(10, '\t');
  screen.Send(tabs);
  screen.Send(" ");
  ASSERT_TRUE(screen.WaitFor("(x) Avatar 2  [Avatars/avatar_02]  [Avatars/selection_frame]")) << screen.Text();
  screen.Send(tabs);  // to the nickname field, past the last avatar
  screen.Send("Tester");
  ASSERT_TRUE(screen.WaitFor("Nickname: [Tester]")) << screen.Text();
  ASSERT_TRUE(screen.WaitFor("<Save>  Save")) << screen.Text();
  screen.Send("\t\n");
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
  ASSERT_TRUE(screen.WaitFor("User Tag Saved : sample_tag")) << screen.Text();
  screen.Send("\x1bOA");  // the up key of the terminal the screen emulates
  ASSERT_TRUE(screen.WaitFor("Start-up: All SDKs initialized successfully!")) << screen.Text();
  EXPECT_TRUE(screen.WaitFor("Consent: consent_gathered, ads allowed")) << screen.Text();
  EXPECT_TRUE(screen.WaitFor("<Privacy choices>  Your Privacy Choices")) << screen.Text();
  screen.Send("\x1b");
  EXPECT_EQ(screen.Wait(), 0);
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
  EXPECT_NE(first.find("Consent: consent_gathered, ads allowed\n"), std::string::npos) << first;
  const auto at = first.find("Login: ");
  ASSERT_NE(at, std::string::npos) << first;
  const auto login = first.substr(at, first.find(',', at) - at);
  EXPECT_EQ(first.substr(at + login.size(), 17), ", registered now\n") << first;

  const auto second = RunOnce(home.Path());
  EXPECT_NE(second.find("Start-up: All SDKs initialized successfully!\n"), std::string::npos) << second;
  EXPECT_NE(second.find("Consent: previous_consent, ads allowed\n"), std::string::npos) << second;
  EXPECT_NE(second.find("RemoteConfig Completed (cached configuration)"), std::string::npos) << second;
  EXPECT_NE(second.find(login + ", stored session\n"), std::string::npos) << second;
  EXPECT_TRUE(std::filesystem::exists(home.Path() / ".local/share/velmo-sudoku-back-end/local-back-end.json"));
}

}  // namespace
}  // namespace apps_test
