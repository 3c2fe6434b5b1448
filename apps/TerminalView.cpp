/*
 * Draws the UI tree and the engine log in a terminal with ncurses, and turns key presses into
 * clicks, typing and scrolling. Poll drives it: each waiting key gets a fresh layout and is then
 * handled, and the screen is repainted only if the focus, the log or the UI tree changed. Layout
 * flattens the visible nodes into lines_, which focus handling and painting both read, so it must
 * run before them. Log lines may come from other threads and pass through a buffer with its own
 * mutex.
 */
#include "apps/TerminalView.h"

#include <ncurses.h>

#include <algorithm>
#include <clocale>

#include "platform/engine/Application.h"
#include "platform/engine/UiButton.h"
#include "platform/engine/UiInputField.h"
#include "platform/engine/UiText.h"
#include "platform/engine/UiToggle.h"
#include "platform/engine/UiTreeText.h"
#include "platform/scripted/AdScreen.h"

namespace apps {

namespace {
// Decides which lines can take the focus. A button counts only while it is interactable; toggles
// and input fields count in any state.
bool Interactive(const engine::UiNode& node) {
  switch (node.kind()) {
    case engine::UiNode::Kind::Button:
      return static_cast<const engine::UiButton&>(node).interactable();
    case engine::UiNode::Kind::Toggle:
    case engine::UiNode::Kind::InputField:
      return true;
    default:
      return false;
  }
}

// The nearest of the eight terminal colours.
short NearestColour(const engine::UiColor& c) {
  short r = c.r > 0.5f, g = c.g > 0.5f, b = c.b > 0.5f;
  static const short table[8] = {COLOR_BLACK, COLOR_RED,     COLOR_GREEN, COLOR_YELLOW,
                                 COLOR_BLUE,  COLOR_MAGENTA, COLOR_CYAN,  COLOR_WHITE};
  // The index has red as bit 0, green as bit 1 and blue as bit 2. A colour of 0.9, 0.7, 0.2 gives
  // 1, 1, 0, so index 3, yellow.
  return table[r | g << 1 | b << 2];
}

// A log text on one line: its lines trimmed and joined with spaces (a record's text form spans
// several).
std::string OneLine(const std::string& text) {
  std::string out;
  size_t start = 0;
  // Runs while start is at most the size, so the last line is handled without a closing newline;
  // start then moves past the size and the loop ends.
  while (start <= text.size()) {
    auto end = std::min(text.find('\n', start), text.size());
    auto first = text.find_first_not_of(" \t\r", start);
    // A newline is not among the skipped characters, so on a blank line the search stops at end or
    // beyond and the line adds nothing, not even a space. "a \n\n b" becomes "a b".
    if (first != std::string::npos && first < end) {
      auto last = text.find_last_not_of(" \t\r", end - 1);
      if (!out.empty()) out += ' ';
      out.append(text, first, last - first + 1);
    }
    start = end + 1;
  }
  return out;
}

// The text in at most width characters, never cut inside a UTF-8 sequence; a longer one ends
// in "...".
std::string Fit(const std::string& text, int width) {
  std::vector<size_t> starts;  // where each character begins
  // In UTF-8 the bytes of the form 10xxxxxx continue a character. Any other byte starts one, so a
  // two-byte letter counts once.
  for (size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  if (static_cast<int>(starts.size()) <= width) return text;
  // There is no room for text beside the dots: width 2 gives "..", zero or less gives an empty
  // string.
  if (width <= 3) return std::string(static_cast<size_t>(std::max(0, width)), '.');
  // For width 10 this cuts at the start of the eighth character, leaving seven characters and
  // three dots.
  return text.substr(0, starts[static_cast<size_t>(width - 3)]) + "...";
}

// The oldest line is dropped beyond this number, so the log cannot grow without limit.
constexpr size_t kLogKept = 100;
}  // namespace

TerminalView::TerminalView(engine::UiNode& root, std::function<void()> onQuit, std::vector<Cover> covers)
    : root_(root), onQuit_(std::move(onQuit)), covers_(std::move(covers)) {
  // A full-screen ad comes first: it may show over anything.
  covers_.insert(covers_.begin(), Cover{scripted::AdScreen::kFullScreenName, [this] {
                                          // The button is looked up when Escape is pressed, not
                                          // when the view is made, and a missing one is ignored.
                                          if (auto* close = root_.Find<engine::UiButton>(scripted::AdScreen::kCloseButtonName))
                                            close->Click();
                                        }});
  // The user's character set, so log and UI texts outside ASCII show as written.
  std::setlocale(LC_CTYPE, "");
  // The sink holds its own share of the log buffer and never refers to the view, so a call from
  // another thread does not depend on the view's lifetime.
  logSink_ = engine::EngineLog::AddSink([log = log_](const engine::LogLine& line) {
    std::lock_guard lock(log->mutex);
    log->lines.push_back({line.type, OneLine(line.text), {}});
    if (log->lines.size() > kLogKept) log->lines.pop_front();
    log->changed = true;
  });
  initscr();
  // cbreak delivers keys without waiting for Enter, nodelay makes getch return ERR at once when no
  // key is waiting, which lets Poll run inside a frame loop, and keypad turns arrow and function
  // keys into single KEY_ codes.
  cbreak();
  noecho();
  nodelay(stdscr, TRUE);
  keypad(stdscr, TRUE);
  curs_set(0);
  // Arrow and function keys also begin with the Escape byte, so ncurses waits after it to tell
  // them apart. 25 milliseconds keeps a plain Escape quick.
  set_escdelay(25);
  if (has_colors()) {
    start_color();
    use_default_colors();
    // Pair 0 is the terminal's default and cannot be set, so colour i takes pair i + 1; red,
    // colour 1, is pair 2. The background -1 is the terminal's own and needs use_default_colors
    // first.
    for (short i = 0; i < 8; ++i) init_pair(static_cast<short>(i + 1), i, -1);
    colours_ = true;
  }
}

TerminalView::~TerminalView() {
  // The sink goes before the terminal is restored, so no new log line is sent to a view that is
  // closing.
  engine::EngineLog::RemoveSink(logSink_);
  endwin();
}

// Walks the tree depth first and appends one Line for each row of text. Buttons, toggles and list
// rows are folded into single lines by collecting their children into a temporary list and joining
// the texts.
void TerminalView::Collect(const engine::UiNode& node, int depth, std::vector<Line>& out) const {
  auto text = engine::UiTreeText::Line(node);
  if (node.kind() == engine::UiNode::Kind::Button || node.kind() == engine::UiNode::Kind::Toggle) {
    // A control on one line with what its label and pictures show.
    std::vector<Line> parts;
    for (auto& child : node.children())
      if (child->activeSelf() && child->IsVisible()) Collect(*child, 0, parts);
    for (auto& part : parts) text += "  " + part.text;
    // The folded line belongs to the control itself and the walk stops here, so nothing nested
    // inside becomes a focus stop of its own.
    out.push_back({depth, text, &node, Interactive(node)});
    return;
  }
  if (!text.empty()) {
    // A text of several lines shows as several lines at the same depth.
    size_t start = 0;
    bool first = true;
    while (start <= text.size()) {
      auto end = text.find('\n', start);
      // Only the first line carries the node. A text of three lines is therefore one focus stop,
      // with one highlighted line.
      out.push_back({depth, text.substr(start, end == std::string::npos ? std::string::npos : end - start),
                     first ? &node : nullptr, first && Interactive(node)});
      first = false;
      if (end == std::string::npos) break;
      start = end + 1;
    }
    // Only a node that printed something indents its children; a plain container adds neither a
    // line nor a level.
    ++depth;
  }
  std::vector<const engine::UiNode*> children;
  for (auto& child : node.children())
    if (child->activeSelf() && child->IsVisible()) children.push_back(child.get());
  // The joined line carries no node, so it cannot take the focus.
  if (node.parent() && node.parent()->kind() == engine::UiNode::Kind::ScrollList) {
    // A row of a list on one line: what its parts show, side by side.
    std::vector<Line> parts;
    for (auto* child : children) Collect(*child, 0, parts);
    std::string joined;
    for (auto& part : parts) joined += (joined.empty() ? "" : "  ") + part.text;
    if (!joined.empty()) out.push_back({depth, joined, nullptr, false});
    return;
  }
  if (node.kind() == engine::UiNode::Kind::ScrollList && children.size() > static_cast<size_t>(ListWindow)) {
    int most = static_cast<int>(children.size()) - ListWindow;
    // A list never scrolled starts at 0. The stored offset is clamped again here, because the list
    // may have shrunk since it was saved. With ListWindow + 5 visible rows the offset runs from 0
    // to 5.
    int offset = std::clamp(scroll_.count(&node) ? scroll_.at(&node) : 0, 0, most);
    if (offset > 0) out.push_back({depth, "^ " + std::to_string(offset) + " more (PgUp)", nullptr, false});
    for (int i = offset; i < offset + ListWindow; ++i) Collect(*children[static_cast<size_t>(i)], depth, out);
    if (offset < most) out.push_back({depth, "v " + std::to_string(most - offset) + " more (PgDn)", nullptr, false});
    return;
  }
  for (auto* child : children) Collect(*child, depth, out);
}

// The first visible cover in the list wins, so the order of covers_ is their priority.
const TerminalView::Cover* TerminalView::ShownCover() const {
  for (const auto& cover : covers_)
    if (auto* node = root_.Find(cover.nodeName); node && node->IsVisible()) return &cover;
  return nullptr;
}

std::vector<TerminalView::Line> TerminalView::Layout() const {
  std::vector<Line> out;
  // A cover hides the screens below it.
  if (auto* cover = ShownCover()) {
    // The second Find yields the node that ShownCover has just found, since nothing changes the
    // tree in between.
    Collect(*root_.Find(cover->nodeName), 0, out);
    return out;
  }
  if (root_.IsVisible()) Collect(root_, 0, out);
  return out;
}

// Compares focus_ with the nodes of the current lines and never follows it, so a node that has
// left the tree is simply not found. The const_cast is valid because the tree is reached through
// the non-const root_.
engine::UiNode* TerminalView::Focused() const {
  for (auto& line : lines_)
    if (line.interactive && line.node == focus_) return const_cast<engine::UiNode*>(line.node);
  return nullptr;
}

void TerminalView::MoveFocus(int step) {
  std::vector<const engine::UiNode*> stops;
  for (auto& line : lines_)
    if (line.interactive) stops.push_back(line.node);
  if (stops.empty()) return;
  auto at = std::find(stops.begin(), stops.end(), focus_);
  // With no current stop, a step forward starts from -1 and lands on the first one, and a step
  // back starts from 0 and wraps to the last.
  int index = at == stops.end() ? (step > 0 ? -1 : 0) : static_cast<int>(at - stops.begin());
  int count = static_cast<int>(stops.size());
  // The remainder of a negative number is negative in C++, so count is added before the second
  // remainder. With four stops, index 0 and step -1 give -1, then 3.
  focus_ = stops[static_cast<size_t>(((index + step) % count + count) % count)];
  dirty_ = true;
}

// Acts on the focused control as lines_ shows it, so the caller lays out first. Keys that mean
// nothing for the focused control are ignored.
void TerminalView::Key(int key) {
  auto* focused = Focused();
  auto* field = focused && focused->kind() == engine::UiNode::Kind::InputField
                    ? static_cast<engine::UiInputField*>(focused)
                    : nullptr;
  switch (key) {
    case 27:
      // While a cover is up, Escape belongs to it and never quits, even if the cover has no
      // handler.
      if (auto* cover = ShownCover()) {
        if (cover->onEscape) cover->onEscape();
        return;
      }
      if (onQuit_) onQuit_();
      return;
    case KEY_F(2): {
      // The device's network going away and coming back, for the offline popup.
      auto& reachability = engine::Application::Facts().internetReachability;
      reachability = reachability == engine::NetworkReachability::NotReachable
                         ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                         : engine::NetworkReachability::NotReachable;
      return;
    }
    case KEY_DOWN:
    case '\t':
      MoveFocus(1);
      return;
    case KEY_UP:
    case KEY_BTAB:
      MoveFocus(-1);
      return;
    case KEY_NPAGE:
    case KEY_PPAGE:
      // Pages every visible node named "Rows" at once; the focus plays no part in it.
      for (auto* list : root_.FindAll("Rows"))
        if (list->IsVisible()) {
          int& offset = scroll_[list];
          // Counts hidden rows too, so the offset may exceed what can be seen; Collect clamps it
          // to the visible rows when it draws.
          int rows = static_cast<int>(list->children().size());
          offset = std::clamp(offset + (key == KEY_NPAGE ? ListWindow : -ListWindow), 0, std::max(0, rows - ListWindow));
        }
      dirty_ = true;
      return;
    // Terminals differ in what this key sends: the ncurses code, DEL (127) or BS (8).
    case KEY_BACKSPACE:
    case 127:
    case 8:
      if (field) field->Backspace();
      return;
    case '\n':
    case '\r':
    case KEY_ENTER:
      if (focused && focused->kind() == engine::UiNode::Kind::Button) static_cast<engine::UiButton*>(focused)->Click();
      if (focused && focused->kind() == engine::UiNode::Kind::Toggle) static_cast<engine::UiToggle*>(focused)->Press();
      return;
    case ' ':
      // A space is text inside an input field and a press on a button or toggle.
      if (field) {
        field->Type(" ");
        return;
      }
      if (focused && focused->kind() == engine::UiNode::Kind::Button) static_cast<engine::UiButton*>(focused)->Click();
      if (focused && focused->kind() == engine::UiNode::Kind::Toggle) static_cast<engine::UiToggle*>(focused)->Press();
      return;
    default:
      // Only printable ASCII is typed; control codes, ncurses key codes and bytes of longer
      // characters fall outside the range.
      if (field && key >= 32 && key < 127) field->Type(std::string(1, static_cast<char>(key)));
  }
}

// Returns 0, the terminal's default pair, for nodes that are not texts and on terminals without
// colours.
short TerminalView::ColourPair(const engine::UiNode& node) {
  if (!colours_) return 0;
  if (node.kind() != engine::UiNode::Kind::Text) return 0;
  return static_cast<short>(NearestColour(static_cast<const engine::UiText&>(node).color()) + 1);
}

void TerminalView::PaintLog(int top, int rows, int width) {
  std::string title = "-- log ";
  title += std::string(static_cast<size_t>(std::max(0, width - static_cast<int>(title.size()))), '-');
  mvaddnstr(top, 0, title.c_str(), width);
  std::lock_guard lock(log_->mutex);
  const auto& lines = log_->lines;
  // The title takes one of the rows. With 6 rows and 100 stored lines, the newest five are shown,
  // indexes 95 to 99, oldest at the top.
  const size_t shown = std::min(lines.size(), static_cast<size_t>(std::max(0, rows - 1)));
  int row = top + 1;
  for (size_t i = lines.size() - shown; i < lines.size(); ++i, ++row) {
    std::string text = lines[i].text;
    short pair = 0;
    if (lines[i].type == engine::LogType::Warning) {
      text = "[Warning] " + text;
      pair = COLOR_YELLOW + 1;
    } else if (lines[i].type != engine::LogType::Info) {
      text = std::string("[") + engine::ToString(lines[i].type) + "] " + text;
      pair = COLOR_RED + 1;
    }
    if (!colours_) pair = 0;
    if (pair) attron(COLOR_PAIR(pair));
    mvaddstr(row, 0, Fit(text, width).c_str());
    if (pair) attroff(COLOR_PAIR(pair));
  }
}

void TerminalView::Paint() {
  erase();
  int height = LINES, width = COLS;
  if (height >= LogPaneMinScreenRows) {
    // The log gets the rows the UI does not need, but at least its minimum. On 40 rows with 25 UI
    // lines that is 15, unless the minimum is larger.
    int pane = std::max(LogPaneMinRows, height - static_cast<int>(lines_.size()));
    height -= pane;
    PaintLog(height, pane, width);
  }
  int focusLine = 0;
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].node && lines_[i].node == focus_) focusLine = static_cast<int>(i);
  if (focusLine < top_) top_ = focusLine;
  // A few lines below the focus stay in view, where the next control usually is.
  int below = std::min(3, std::max(0, height - 1));
  if (focusLine + below >= top_ + height) top_ = focusLine + below - height + 1;
  // Stops the view from running past the last line, and sets it back to 0 when everything fits.
  top_ = std::clamp(top_, 0, std::max(0, static_cast<int>(lines_.size()) - height));
  for (int row = 0; row < height && top_ + row < static_cast<int>(lines_.size()); ++row) {
    const auto& line = lines_[static_cast<size_t>(top_ + row)];
    int attributes = line.node && line.node == focus_ ? A_REVERSE : 0;
    short pair = line.node ? ColourPair(*line.node) : 0;
    // White text is drawn in the terminal's own foreground colour, not in the white pair.
    if (pair > 0 && pair != COLOR_WHITE + 1) attributes |= COLOR_PAIR(pair);
    attron(attributes);
    mvaddnstr(row, std::min(line.depth * 2, width - 1), line.text.c_str(), std::max(0, width - line.depth * 2));
    attroff(attributes);
  }
  refresh();
}

void TerminalView::Poll() {
  // Handles every waiting key in one call. The layout is renewed for each, because the key before
  // it may have opened, closed or changed a screen.
  for (int key = getch(); key != ERR; key = getch()) {
    lines_ = Layout();
    Key(key);
  }
  // Reads and clears the flag in one step, and before painting, so a line logged during the paint
  // sets it again for the next call.
  if (log_->changed.exchange(false)) dirty_ = true;
  if (!dirty_ && paintedRevision_ == engine::UiNode::Revision()) return;
  lines_ = Layout();
  // The focused control may have vanished or been disabled. The focus then goes to the first stop,
  // or stays empty when there is none.
  if (!Focused()) {
    focus_ = nullptr;
    MoveFocus(1);
  }
  paintedRevision_ = engine::UiNode::Revision();
  // Cleared after MoveFocus, which sets it; otherwise the next call would repaint for nothing.
  dirty_ = false;
  Paint();
}

}  // namespace apps
