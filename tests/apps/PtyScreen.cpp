/*
 * Runs a program in a child process on a pseudo-terminal and keeps a picture of its screen in
 * memory. Pump reads the output and hands it byte by byte to Apply, which writes plain characters
 * into the grid and collects escape sequences for Csi to carry out. A second grid of the same size
 * marks the cells written in reverse video, and Reversed and FocusOn find the focus from it. The
 * picture changes only while a method pumps, so Text and Reversed show the state after the last
 * read.
 */
#include "tests/apps/PtyScreen.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <tuple>
#include <stdexcept>

namespace apps_test {

// The grids take their height from the parameter, because members are initialised in the order of
// their declaration and Rows comes after them. bottom_ is declared later still and can use Rows.
PtyScreen::PtyScreen(const std::string& program, const std::vector<std::string>& args, const std::string& home,
                     int rows)
    : screen_(static_cast<size_t>(rows), std::string(Columns, ' ')),
      reverse_(static_cast<size_t>(rows), std::string(Columns, ' ')),
      Rows(rows) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(Rows);
  size.ws_col = Columns;
  // The size goes in with the fork, so the program finds it set when it first asks for it.
  child_ = forkpty(&fd_, nullptr, nullptr, &size);
  if (child_ < 0) throw std::runtime_error("forkpty failed");
  if (child_ == 0) {
    setenv("HOME", home.c_str(), 1);
    // Keeps a program that honours TERM to the plain VT100 sequences that Apply and Csi can
    // follow.
    setenv("TERM", "vt100", 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only when execv fails. _exit ends the child without running the exit handlers copied
    // from the test process, and Wait then returns 127.
    _exit(127);
  }
}

PtyScreen::~PtyScreen() {
  // Wait sets child_ to -1 once it has collected the program. Without this check kill would get
  // -1, which means every process the user may signal.
  if (child_ > 0) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  if (fd_ >= 0) close(fd_);
}

void PtyScreen::Send(const std::string& keys) {
  for (char c : keys) {
    // One key at a time, as typed, so the program reads each on its own.
    if (write(fd_, &c, 1) != 1) throw std::runtime_error("the terminal closed");
    Pump(std::chrono::milliseconds(15));
  }
}

void PtyScreen::Pump(std::chrono::milliseconds wait) {
  pollfd p{fd_, POLLIN, 0};
  char buffer[4096];
  // The full wait applies to the first output alone. After that the timeout is 0, so the loop
  // takes what is already there and returns when nothing more is ready.
  while (poll(&p, 1, static_cast<int>(wait.count())) > 0) {
    auto n = read(fd_, buffer, sizeof buffer);
    // No bytes or an error means the program's side of the terminal is closed; the picture stays
    // as it was.
    if (n <= 0) return;
    for (ssize_t i = 0; i < n; ++i) Apply(buffer[i]);
    wait = std::chrono::milliseconds(0);
  }
}

bool PtyScreen::WaitFor(const std::string& text, std::chrono::milliseconds wait) {
  auto end = std::chrono::steady_clock::now() + wait;
  while (std::chrono::steady_clock::now() < end) {
    if (Text().find(text) != std::string::npos) return true;
    Pump(std::chrono::milliseconds(50));
  }
  // Looks once more, because the last Pump may have brought the text just as the time ran out.
  return Text().find(text) != std::string::npos;
}

bool PtyScreen::WaitUntilGone(const std::string& text, std::chrono::milliseconds wait) {
  auto end = std::chrono::steady_clock::now() + wait;
  // A text that has not been painted yet counts as gone too, so wait for it with WaitFor before
  // waiting for its end.
  while (Text().find(text) != std::string::npos) {
    if (std::chrono::steady_clock::now() >= end) return false;
    Pump(std::chrono::milliseconds(50));
  }
  return true;
}

std::string PtyScreen::Reversed() const {
  // The row written in reverse video last: where the focus went.
  if (lastReversed_ < 0) return {};
  const auto& marks = reverse_[static_cast<size_t>(lastReversed_)];
  auto first = marks.find('r');
  if (first == std::string::npos) return {};
  auto last = marks.find_last_of('r');
  // Spans from the first mark to the last, with any plain cells in between: marks at columns 10 to
  // 13 and 20 to 22 give the 13 characters from 10 to 22.
  return screen_[static_cast<size_t>(lastReversed_)].substr(first, last - first + 1);
}

bool PtyScreen::FocusOn(const std::string& text, const std::string& key, int tries) {
  // Only a settled screen counts: the same after another look, long enough for a key still on
  // its way to have moved the focus.
  auto focused = [&] {
    Pump(std::chrono::milliseconds(60));
    auto shown = Reversed();
    if (shown.find(text) == std::string::npos) return false;
    Pump(std::chrono::milliseconds(300));
    return Reversed() == shown;
  };
  // Looks before each key, so a focus already in place costs none, and once more after the last
  // key.
  for (int i = 0; i < tries; ++i) {
    if (focused()) return true;
    Send(key);
  }
  return focused();
}

std::string PtyScreen::Text() const {
  std::string out;
  for (auto& line : screen_) {
    auto end = line.find_last_not_of(' ');
    // Trailing blanks are cut but each row keeps its line break, so the text has as many lines as
    // the screen and a search across rows must include the break.
    if (end != std::string::npos) out.append(line, 0, end + 1);
    out.push_back('\n');
  }
  return out;
}

int PtyScreen::Wait(std::chrono::milliseconds wait) {
  auto end = std::chrono::steady_clock::now() + wait;
  while (std::chrono::steady_clock::now() < end) {
    int status = 0;
    if (waitpid(child_, &status, WNOHANG) == child_) {
      child_ = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Reading goes on while waiting: a program whose output nobody takes can block in a write and
    // never end.
    Pump(std::chrono::milliseconds(50));
  }
  return -1;
}

// The state is kept between calls, so a sequence split over two reads is still understood as one.
void PtyScreen::Apply(char c) {
  switch (state_) {
    case State::Escape:
      if (c == '[') {
        state_ = State::Csi;
        sequence_.clear();
      } else if (c == '(' || c == ')') {
        state_ = State::Charset;
      } else {
        if (c == 'M') {  // reverse index: up a line, scrolling the region down at its top
          if (row_ == top_) ScrollDown(top_, 1);
          else row_ = std::max(0, row_ - 1);
        }
        if (c == 'D') Apply('\n');
        if (c == '7') saved_ = {row_, col_, reversing_};  // save and restore the cursor
        if (c == '8') std::tie(row_, col_, reversing_) = saved_;
        if (c == 'E') {
          Apply('\r');
          Apply('\n');
        }
        state_ = State::Text;
      }
      return;
    case State::Charset:
      // Swallows the byte that names the character set, so the B of "ESC ( B" is not printed.
      state_ = State::Text;
      return;
    case State::Csi:
      // Collects up to the first byte that is no parameter, which is the command: "ESC [ 12;5H"
      // becomes Csi("12;5", 'H') and puts the cursor on row 11, column 4, counted from 0.
      if ((c >= '0' && c <= '9') || c == ';' || c == '?') {
        sequence_ += c;
      } else {
        Csi(sequence_, c);
        state_ = State::Text;
      }
      return;
    case State::Text:
      break;
  }
  switch (c) {
    case '\x1b':
      state_ = State::Escape;
      return;
    case '\r':
      col_ = 0;
      return;
    case '\n':
      // On the last row of the scrolling region the region moves up and the cursor stays. The
      // column is left alone, since '\r' is what resets it.
      if (row_ == bottom_) {
        ScrollUp(top_, 1);
      } else {
        row_ = std::min(row_ + 1, Rows - 1);
      }
      return;
    case '\b':
      col_ = std::max(0, col_ - 1);
      return;
    case '\x0e':
    case '\x0f':
    case '\a':
      return;
    default:
      // The cast matters where char is signed: bytes from 0x80 up would be negative and be dropped
      // as control characters.
      if (static_cast<unsigned char>(c) < 32) return;
      if (col_ < Columns) {
        screen_[static_cast<size_t>(row_)][static_cast<size_t>(col_)] = c;
        reverse_[static_cast<size_t>(row_)][static_cast<size_t>(col_)] = reversing_ ? 'r' : ' ';
        if (reversing_) lastReversed_ = row_;
      }
      // The column stops at 99, so text that runs past the edge overwrites the last cell and does
      // not wrap.
      col_ = std::min(col_ + 1, Columns - 1);
  }
}

void PtyScreen::Csi(const std::string& params, char command) {
  if (!params.empty() && params[0] == '?') return;  // modes
  std::vector<int> n;
  std::stringstream in(params);
  for (std::string part; std::getline(in, part, ';');) n.push_back(part.empty() ? 0 : std::atoi(part.c_str()));
  // A missing parameter and a 0 both mean the default, so "H" and "0;0H" both lead to the top left
  // corner.
  auto arg = [&](size_t i, int fallback) { return i < n.size() && n[i] > 0 ? n[i] : fallback; };
  if (command == 'm') {
    if (n.empty()) reversing_ = false;
    // The values apply in order: "0;7" first resets and then leaves reverse video on.
    for (int value : n) {
      if (value == 0 || value == 27) reversing_ = false;
      if (value == 7) reversing_ = true;
    }
    return;
  }
  // The line edits apply to the text and to its reverse-video marks alike.
  for (auto* grid : {&screen_, &reverse_}) EditLine((*grid)[static_cast<size_t>(row_)], n, command);
  switch (command) {
    case 'H':
    case 'f':
      row_ = std::clamp(arg(0, 1) - 1, 0, Rows - 1);
      col_ = std::clamp(arg(1, 1) - 1, 0, Columns - 1);
      break;
    case 'A': row_ = std::max(0, row_ - arg(0, 1)); break;
    case 'B': row_ = std::min(Rows - 1, row_ + arg(0, 1)); break;
    case 'C': col_ = std::min(Columns - 1, col_ + arg(0, 1)); break;
    case 'D': col_ = std::max(0, col_ - arg(0, 1)); break;
    case 'J':
      for (auto* grid : {&screen_, &reverse_})
        for (int r = (n.empty() || n[0] == 0) ? row_ + 1 : 0; r < Rows; ++r) (*grid)[static_cast<size_t>(r)].assign(Columns, ' ');
      break;
    case 'L':
      if (row_ >= top_ && row_ <= bottom_) ScrollDown(row_, arg(0, 1));
      break;
    case 'M':
      if (row_ >= top_ && row_ <= bottom_) ScrollUp(row_, arg(0, 1));
      break;
    case 'r':
      // Rows come counted from 1: "5;20r" makes the region rows 4 to 19, and a bare "r" makes it
      // the whole screen again.
      top_ = arg(0, 1) - 1;
      bottom_ = arg(1, Rows) - 1;
      row_ = col_ = 0;
      break;
    default:
      break;  // attributes and the rest change no text
  }
}

void PtyScreen::EditLine(std::string& line, const std::vector<int>& n, char command) const {
  auto arg = [&](size_t i, int fallback) { return i < n.size() && n[i] > 0 ? n[i] : fallback; };
  switch (command) {
    case 'K':
      // Each edit leaves the line exactly Columns long; Apply writes to cells by index and relies
      // on that.
      if (n.empty() || n[0] == 0) line.replace(static_cast<size_t>(col_), std::string::npos, static_cast<size_t>(Columns - col_), ' ');
      else if (n[0] == 1) line.replace(0, static_cast<size_t>(col_ + 1), static_cast<size_t>(col_ + 1), ' ');
      else line.assign(Columns, ' ');
      break;
    case 'J':
      if (n.empty() || n[0] == 0) line.replace(static_cast<size_t>(col_), std::string::npos, static_cast<size_t>(Columns - col_), ' ');
      else line.assign(Columns, ' ');
      break;
    case 'P':
      // Deletes no more than what is left of the line, then pads it on the right. Three characters
      // deleted at column 10 bring column 13 to column 10.
      line.erase(static_cast<size_t>(col_), static_cast<size_t>(std::min(arg(0, 1), Columns - col_)));
      line.resize(Columns, ' ');
      break;
    case '@':
      line.insert(static_cast<size_t>(col_), static_cast<size_t>(arg(0, 1)), ' ');
      line.resize(Columns);
      break;
    default:
      break;
  }
}

void PtyScreen::ScrollUp(int from, int count) {
  // The remembered row moves with its text, and becomes -1 when that text leaves the region at the
  // top, so Reversed does not read a row that took its place.
  if (lastReversed_ >= from && lastReversed_ <= bottom_) lastReversed_ = lastReversed_ - count >= from ? lastReversed_ - count : -1;
  for (int i = 0; i < count; ++i) {
    for (auto* grid : {&screen_, &reverse_}) {
      // Rotating by one brings the top line to the bottom, where it is blanked. The range ends
      // just after bottom_, so rows below the region keep their place.
      std::rotate(grid->begin() + from, grid->begin() + from + 1, grid->begin() + bottom_ + 1);
      (*grid)[static_cast<size_t>(bottom_)].assign(Columns, ' ');
    }
  }
}

void PtyScreen::ScrollDown(int from, int count) {
  if (lastReversed_ >= from && lastReversed_ <= bottom_) lastReversed_ = lastReversed_ + count <= bottom_ ? lastReversed_ + count : -1;
  for (int i = 0; i < count; ++i) {
    for (auto* grid : {&screen_, &reverse_}) {
      // The same step the other way: the bottom line comes to the top of the range and is blanked
      // there.
      std::rotate(grid->begin() + from, grid->begin() + bottom_, grid->begin() + bottom_ + 1);
      (*grid)[static_cast<size_t>(from)].assign(Columns, ' ');
    }
  }
}

}  // namespace apps_test
