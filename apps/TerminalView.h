#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/EngineLog.h"

#include "platform/engine/UiNode.h"

namespace apps {

// Shows the visible UI tree in the terminal with ncurses and lets a person use it: the arrow
// keys or Tab move between the interactive nodes (buttons, toggles, input fields), Enter or Space
// presses, printable keys type into the focused input field and Backspace deletes, Page Up and
// Page Down scroll the row lists, F2 switches the device's network off and on, Escape quits.
// While an ad SDK shows a full-screen ad, only the ad is drawn and Escape closes it; so with
// the other covers the view is given (a form over the whole screen, say), each with what
// Escape does to it. It repaints
// only when the tree, the focus or the scrolling changed. Below the tree, on a screen tall enough for both, a pane in the rows the
// tree leaves free (at least LogPaneMinRows) shows the newest engine log lines, one row each
// (cut at the width; warnings and errors marked). Runs on
// the main loop: Poll once per frame; log lines may come from any thread.
class TerminalView {
 public:
  static constexpr int ListWindow = 8;  // rows of a list shown at once
  static constexpr int LogPaneMinRows = 8;  // the log pane with its title row, at least
  static constexpr int LogPaneMinScreenRows = 24;  // a shorter screen shows only the tree

  // A node, by name among the root's children, drawn alone while it is visible.
  struct Cover {
    std::string nodeName;
    std::function<void()> onEscape;
  };

  TerminalView(engine::UiNode& root, std::function<void()> onQuit, std::vector<Cover> covers = {});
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
  void PaintLog(int top, int rows, int width);
  void Key(int key);
  void MoveFocus(int step);
  engine::UiNode* Focused() const;
  // The cover drawn now, if any.
  const Cover* ShownCover() const;
  short ColourPair(const engine::UiNode& node);

  engine::UiNode& root_;
  std::function<void()> onQuit_;
  std::vector<Cover> covers_;
  std::vector<Line> lines_;
  const engine::UiNode* focus_ = nullptr;
  std::map<const engine::UiNode*, int> scroll_;
  uint64_t paintedRevision_ = UINT64_MAX;
  bool dirty_ = true;
  bool colours_ = false;
  int top_ = 0;

  // Shared with the log sink, which a line written on another thread may still call while the
  // view goes.
  struct LogLines {
    std::mutex mutex;
    std::deque<engine::LogLine> lines;  // the newest, flattened to one line each
    std::atomic<bool> changed = false;
  };
  std::shared_ptr<LogLines> log_ = std::make_shared<LogLines>();
  int logSink_ = 0;
};

}  // namespace apps
