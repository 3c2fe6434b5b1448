#pragma once
#include <sys/types.h>

#include <chrono>
#include <string>
#include <tuple>
#include <vector>

namespace apps_test {

// A program run on a pseudo-terminal of a fixed size, with a small VT100 screen that applies
// what the program writes (cursor moves, erasing, scrolling; of the attributes only reverse
// video, where a person sees the focus), so a test reads the screen as a person would and sends
// keys.
class PtyScreen {
 public:
  static constexpr int DefaultRows = 40, Columns = 100;

  PtyScreen(const std::string& program, const std::vector<std::string>& args, const std::string& home,
            int rows = DefaultRows);
  ~PtyScreen();

  void Send(const std::string& keys);
  // Reads output until the screen holds the text or the wait (real time, the program runs on
  // the real clock) ends; true when it does.
  bool WaitFor(const std::string& text, std::chrono::milliseconds wait = std::chrono::seconds(15));
  // Reads output until the screen no longer holds the text (a repaint may take several writes).
  bool WaitUntilGone(const std::string& text, std::chrono::milliseconds wait = std::chrono::seconds(5));
  std::string Text() const;
  // The text shown in reverse video on the row last written so (the focused control), or empty.
  std::string Reversed() const;
  // Sends the key until the reversed text holds the text; false when it never does.
  bool FocusOn(const std::string& text, const std::string& key = "\t", int tries = 80);
  // Waits for the program to end; its exit status, or -1 when it did not end in time.
  int Wait(std::chrono::milliseconds wait = std::chrono::seconds(10));

 private:
  void Pump(std::chrono::milliseconds wait);
  void Apply(char c);
  void Csi(const std::string& params, char command);
  // The edits of the cursor's line (erasing, deleting, inserting) on one grid.
  void EditLine(std::string& line, const std::vector<int>& n, char command) const;
  // Lines from..bottom of the scrolling region move up (down) by count, blanks coming in.
  void ScrollUp(int from, int count);
  void ScrollDown(int from, int count);

  int fd_ = -1;
  pid_t child_ = -1;
  std::vector<std::string> screen_;
  std::vector<std::string> reverse_;  // per cell: 'r' when written in reverse video
  bool reversing_ = false;
  int lastReversed_ = -1;  // the row last written in reverse video
  std::tuple<int, int, bool> saved_{0, 0, false};
  const int Rows;
  int row_ = 0, col_ = 0, top_ = 0, bottom_ = Rows - 1;
  std::string sequence_;
  enum class State { Text, Escape, Csi, Charset } state_ = State::Text;
};

}  // namespace apps_test
