/*
 * Checks the debug console's registry of options, which are grouped by category and supplied by
 * containers. A container is added, the console asks it for its option definitions, and reads,
 * writes and presses then go through the closures in those definitions back to the container. The
 * console is a single shared instance, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/debugconsole/DebugConsole.h"

namespace {

using debugconsole::DebugConsole;
using debugconsole::IOptionContainer;
using debugconsole::OptionDefinition;
using Kind = OptionDefinition::Kind;

// A container with one text property and one action, counting how often the console asked it.
class Panel : public IOptionContainer {
 public:
  explicit Panel(std::string category) : category_(std::move(category)) {}
  // The closures work directly on this panel's fields, so a test can see there what the console
  // did. Each call is counted to show whether definitions are reused.
  std::vector<OptionDefinition> CreateOptions() override {
    ++created;
    return {OptionDefinition::Property(category_, "Name", [this] { return name; },
                                       [this](const std::string& value) { name = value; }),
            OptionDefinition::Action(category_, "Go", [this] { ++pressed; })};
  }
  std::string name = "first";
  int pressed = 0;
  int created = 0;

 private:
  std::string category_;
};

class DebugConsoleTest : public ::testing::Test {
 protected:
  DebugConsoleTest() { console().ResetForTesting(); }
  ~DebugConsoleTest() override { console().ResetForTesting(); }
  static DebugConsole& console() { return DebugConsole::Instance(); }

  // Flattens each option into one line, such as "Tools / A / Go (action)", so that order, category
  // and kind are compared in one step.
  static std::vector<std::string> Names(const std::vector<DebugConsole::OptionInfo>& options) {
    std::vector<std::string> names;
    for (const auto& option : options)
      names.push_back(option.category + " / " + option.displayName +
                      (option.kind == Kind::Action ? " (action)" : " (text)"));
    return names;
  }
};

TEST_F(DebugConsoleTest, ListsReadsWritesAndPressesTheOptionsOfEachContainer) {
  Panel a("Tools / A"), b("Tools / B");
  console().AddOptionContainer(a);
  console().AddOptionContainer(b);
  // Adding the same container again must not list its options twice: the two panels still give
  // four entries, in the order in which they were first added.
  console().AddOptionContainer(a);  // already there

  EXPECT_EQ(Names(console().Options()),
            (std::vector<std::string>{"Tools / A / Name (text)", "Tools / A / Go (action)", "Tools / B / Name (text)",
                                      "Tools / B / Go (action)"}));
  EXPECT_EQ(Names(console().Options("Tools / B")),
            (std::vector<std::string>{"Tools / B / Name (text)", "Tools / B / Go (action)"}));
  // After two adds and two listings the container has been asked only once, so the console keeps
  // the definitions it got.
  EXPECT_EQ(a.created, 1);

  EXPECT_EQ(console().GetValue("Tools / A", "Name"), "first");
  // The spaces around the text must survive, as the console passes on what was typed without
  // trimming it.
  console().SetValue("Tools / A", "Name", "  typed ");
  EXPECT_EQ(a.name, "  typed ");
  EXPECT_EQ(console().GetValue("Tools / A", "Name"), "  typed ");
  // Both panels have an option called "Name", so only the category keeps the write away from the
  // other panel.
  EXPECT_EQ(b.name, "first");

  console().Press("Tools / B", "Go");
  console().Press("Tools / B", "Go");
  EXPECT_EQ(b.pressed, 2);
  EXPECT_EQ(a.pressed, 0);

  console().RemoveOptionContainer(a);
  EXPECT_FALSE(console().HasOptionContainer(a));
  EXPECT_TRUE(console().HasOptionContainer(b));
  EXPECT_EQ(console().Options().size(), 2u);
  // With its container gone, the option is treated like a name that was never known.
  EXPECT_THROW(console().Press("Tools / A", "Go"), std::out_of_range);
}

TEST_F(DebugConsoleTest, RefusesUnknownNamesAndTheWrongKindOfUse) {
  Panel a("Tools / A");
  console().AddOptionContainer(a);
  // Unknown names throw out_of_range and a wrong kind of use throws logic_error. The first type
  // derives from the second, so a caller that wants to tell them apart must catch out_of_range
  // first.
  EXPECT_THROW(console().GetValue("Tools / A", "Missing"), std::out_of_range);
  // "Tools" is just the beginning of a known category. Lookups need the full category text.
  EXPECT_THROW(console().Press("Tools", "Go"), std::out_of_range);
  EXPECT_THROW(console().Press("Tools / A", "Name"), std::logic_error);
  EXPECT_THROW(console().GetValue("Tools / A", "Go"), std::logic_error);
  EXPECT_THROW(console().SetValue("Tools / A", "Go", "x"), std::logic_error);
  EXPECT_EQ(a.pressed, 0);
  EXPECT_EQ(a.name, "first");
}

}  // namespace
