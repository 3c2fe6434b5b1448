#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/UiNode.h"

namespace apps {

// Shows the visible UI tree in the terminal with ncurses and lets a person use it: the arrow
// keys or Tab move between the interactive nodes (buttons, toggles, input fields), Enter or Space
// presses, printable keys type into the focused input field and Backspace deletes, Page Up and
// Page Down scroll the row lists, Escape quits. It repaints only when the tree, the focus or the
// scrolling changed. Runs on the main loop: Poll once per frame.
class TerminalView {
 public:
  static constexpr int ListWindow = 8;  // rows of a list shown at once

  TerminalView(engine::UiNode& root, std::function<void()> onQuit);
  ~TerminalView();
  TerminalView(const TerminalView&) = delete;
  TerminalView& operator=(const TerminalView&) = delete;

  // Reads the waiting keys and repaints when something changed.
  void Poll();

 private:
  struct Line {
    int depth;
    std::string text;
    const engine::UiNode* node;
    bool interactive;
  };
  std::vector<Line> Layout() const;
  void Collect(const engine::UiNode& node, int depth, std::vector<Line>& out) const;
  void Paint();
  void Key(int key);
  void MoveFocus(int step);
  engine::UiNode* Focused() const;
  short ColourPair(const engine::UiNode& node);

  engine::UiNode& root_;
  std::function<void()> onQuit_;
  std::vector<Line> lines_;
  const engine::UiNode* focus_ = nullptr;
  std::map<const engine::UiNode*, int> scroll_;
  uint64_t paintedRevision_ = UINT64_MAX;
  bool dirty_ = true;
  bool colours_ = false;
  int top_ = 0;
};

}  // namespace apps
