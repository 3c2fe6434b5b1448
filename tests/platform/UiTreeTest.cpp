/*
 * Tests the tree of interface nodes without drawing anything. Most tests build the same small
 * screen, change some nodes and then check look-ups, events or the text that UiTreeText makes of
 * the visible part. A node's state also depends on those above it: hiding the root hides its
 * children and stops their buttons. Event handles are kept in variables because a handler lasts
 * only as long as its handle.
 */
#include <gtest/gtest.h>

#include "platform/engine/UiButton.h"
#include "platform/engine/UiCanvas.h"
#include "platform/engine/UiImage.h"
#include "platform/engine/UiInputField.h"
#include "platform/engine/UiScrollList.h"
#include "platform/engine/UiText.h"
#include "platform/engine/UiToggle.h"
#include "platform/engine/UiToggleGroup.h"
#include "platform/engine/UiTreeText.h"

namespace {

using namespace engine;

// A small screen: a title, a hidden panel, a list of rows and a few controls.
struct Screen {
  // Fields are initialised in the order they are declared, so the root must come first and
  // "hidden" before "secret". The same order is the layout order that look-ups and visible text
  // follow. The other fields are references to nodes in the tree and need the root to stay alive.
  std::shared_ptr<UiCanvas> root = std::make_shared<UiCanvas>("Screen");
  UiText& title = root->Add<UiText>("Title", "Scores");
  UiNode& hidden = root->Add<UiNode>("Hidden");
  UiText& secret = hidden.Add<UiText>("Score", "hidden score");
  UiScrollList& rows = root->Add<UiScrollList>("Rows");
  UiButton& ok = root->Add<UiButton>("OK");
  UiInputField& name = root->Add<UiInputField>("Name");
  Screen() {
    hidden.SetActive(false);
    // Row i holds a text named "Score" with the value i, so the rows repeat the name already used
    // in the hidden panel.
    for (int i = 0; i < 3; ++i) rows.Add<UiNode>("Row " + std::to_string(i)).Add<UiText>("Score", std::to_string(i));
    ok.Add<UiText>("Label", "Done");
  }
};

TEST(UiTreeTest, LookUpsByNameIncludeInactiveNodesInLayoutOrderAndByPath) {
  Screen s;
  EXPECT_EQ(s.root->Find("Score"), &s.secret) << "inactive nodes are found, first in layout order";
  auto all = s.root->FindAll("Score");
  // One in the hidden panel and one in each of three rows; the last is therefore the text of Row
  // 2.
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(static_cast<UiText*>(all[3])->text(), "2");
  EXPECT_EQ(s.root->FindPath<UiText>("Rows/Row 1/Score")->text(), "1");
  EXPECT_EQ(s.root->FindPath("Rows/Row 7/Score"), nullptr);
  // An empty step in a path matches nothing; it is not skipped.
  EXPECT_EQ(s.root->FindPath("Rows//Score"), nullptr);
  EXPECT_EQ(s.root->Find("Nothing"), nullptr);
}

TEST(UiTreeTest, VisibleTextShowsWhatAPersonSees) {
  Screen s;
  s.name.SetText("Ann");
  // The hidden panel is left out, a button stands in angle brackets with its children indented
  // below it, and an input field shows its content in square brackets.
  EXPECT_EQ(UiTreeText::Visible(*s.root), "Scores\n0\n1\n2\n<OK>\n  Done\nName: [Ann]\n");
  s.ok.SetInteractable(false);
  s.rows.SetActive(false);
  s.hidden.SetActive(true);
  EXPECT_EQ(UiTreeText::Visible(*s.root), "Scores\nhidden score\n<OK (off)>\n  Done\nName: [Ann]\n");
  s.root->SetShown(false);
  EXPECT_EQ(UiTreeText::Visible(*s.root), "");
  // The title itself was not changed; it is invisible because its root is.
  EXPECT_FALSE(s.title.IsVisible());
}

TEST(UiTreeTest, ClicksReachOnlyVisibleInteractableButtons) {
  Screen s;
  int clicks = 0;
  auto sub = s.ok.onClick.Add([&] { ++clicks; });
  EXPECT_TRUE(s.ok.Click());
  s.ok.SetInteractable(false);
  EXPECT_FALSE(s.ok.Click());
  // Switched back on, so that the next refusal can come only from the hidden root.
  s.ok.SetInteractable(true);
  s.root->SetShown(false);
  EXPECT_FALSE(s.ok.Click());
  EXPECT_EQ(clicks, 1);
}

TEST(UiTreeTest, ExclusiveGroupCallsTheDeselectedHandlerFirst) {
  UiNode root("Tabs");
  UiToggleGroup group;
  auto& a = root.Add<UiToggle>("A");
  auto& b = root.Add<UiToggle>("B");
  a.SetGroup(&group);
  b.SetGroup(&group);
  std::vector<std::string> events;
  auto sa = a.onValueChanged.Add([&](bool on) { events.push_back(std::string("A") + (on ? "+" : "-")); });
  auto sb = b.onValueChanged.Add([&](bool on) { events.push_back(std::string("B") + (on ? "+" : "-")); });
  a.Press();
  b.Press();
  EXPECT_TRUE(b.Press()) << "pressing the selected toggle keeps it on";
  a.SetIsOn(true);
  // Pressing B while A is on gives "A-" before "B+". The repeated press of B adds no event, and
  // SetIsOn follows the same order as a press, giving "B-" and then "A+".
  EXPECT_EQ(events, (std::vector<std::string>{"A+", "A-", "B+", "B-", "A+"}));
  EXPECT_EQ(UiTreeText::Visible(root), "(x) A\n( ) B\n");
  UiToggle alone("Alone");
  alone.Press();
  alone.Press();
  EXPECT_FALSE(alone.isOn()) << "outside a group a press turns it back off";
}

TEST(UiTreeTest, TypingKeepsTheCharacterLimitInCharacters) {
  UiInputField field("Name");
  field.SetCharacterLimit(4);
  std::vector<std::string> seen;
  auto sub = field.onValueChanged.Add([&](const std::string& t) { seen.push_back(t); });
  // Three characters but four bytes in UTF-8. A limit counted in bytes would be used up here and
  // leave no room for the "x".
  field.Type("Zoë");
  field.Type("xyz");
  EXPECT_EQ(field.text(), "Zoëx");
  field.Backspace();
  field.Backspace();
  EXPECT_EQ(field.text(), "Zo");
  // Typing "xyz" raises one event with the text that fitted, and a backspace removes all of "ë",
  // not just its last byte.
  EXPECT_EQ(seen, (std::vector<std::string>{"Zoë", "Zoëx", "Zoë", "Zo"}));
}

TEST(UiTreeTest, EveryChangeBumpsTheRevisionAndSameValuesDoNot) {
  Screen s;
  // The counter is shared by all nodes, so it is read only after the screen has been built.
  auto before = UiNode::Revision();
  s.title.SetText("Scores");
  s.title.SetColor(UiColor::White());
  EXPECT_EQ(UiNode::Revision(), before);
  s.title.SetText("Ranking");
  auto& image = s.root->Add<UiImage>("Crown");
  image.SetGradient({UiColor{1, 0, 0, 1}, UiColor{0, 0, 1, 1}});
  // The new text, the added image and its gradient count one each.
  EXPECT_EQ(UiNode::Revision(), before + 3);
  s.rows.Detach();
  EXPECT_EQ(s.root->Find("Row 0"), nullptr);
}

// A screen may keep its own root after the node it hung below is gone: taking it out then
// touches nothing of the old parent.
TEST(UiTreeTest, ANodeThatOutlivesItsParentDetachesSafely) {
  auto child = std::make_shared<UiNode>("Card");
  {
    auto parent = std::make_shared<UiNode>("Menu");
    // The test holds its own share of the child, so the end of the parent does not destroy it. The
    // child must then forget the parent, or it would keep a dangling pointer.
    parent->Attach(child);
    EXPECT_EQ(child->parent(), parent.get());
  }
  EXPECT_EQ(child->parent(), nullptr);
  child->Detach();
}

}  // namespace
