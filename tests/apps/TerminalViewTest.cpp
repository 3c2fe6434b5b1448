#include <gtest/gtest.h>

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

// Below the menu, the log pane shows the login and the back-end calls of the demo component,
// one line each; the menu above stays usable.
TEST(TerminalViewTest, TheLogPaneShowsTheLoginAndTheBackEndCalls) {
  testing_support::TempFolder home;
  PtyScreen screen(SUDOKU_APP, {}, home.Path().string());
  ASSERT_TRUE(screen.WaitFor("User Tag Saved : sample_tag")) << screen.Text();
  const auto text = screen.Text();
  EXPECT_NE(text.find("-- log ---"), std::string::npos) << text;
  EXPECT_NE(text.find("LocalBackEnd: POST /v2/progress -> 200 {"), std::string::npos) << text;
  EXPECT_NE(text.find("User Tag is : class UserTag { Id: "), std::string::npos) << text;
  EXPECT_NE(text.find("<Win a game>"), std::string::npos) << text;
  screen.Send("\x1b");
  EXPECT_EQ(screen.Wait(), 0);
}

}  // namespace
}  // namespace apps_test
