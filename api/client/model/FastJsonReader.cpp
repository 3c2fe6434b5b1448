/*
 * Builds a JSON tree in one pass, with explicit stacks instead of recursion. ReadDocument
 * alternates between starting a value and closing the containers that end after it. Open pushes a
 * frame, children collect on one stack for elements and one for members, and Close moves them into
 * the finished container and stores it in its parent's slot. A step that returns false ends the
 * read. Numbers whose digits a double would not print back are noted by path, and MoveInto later
 * turns those paths into addresses in the finished tree.
 */
#include "api/client/model/FastJsonReader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <tuple>

#include "api/client/model/NumberText.h"
#include "api/client/model/Utf8.h"

namespace Velmo::Client {
namespace {

// Bytes that stand for themselves inside a string: printable ASCII but the quote and backslash.
constexpr std::array<bool, 256> kPlainStringBytes = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
  return plain;
}();

}  // namespace

bool WrittenNumbers::Differ(double value, std::string_view text) {
  // The same shortest text as AppendShortestNumber, without a string.
  char buffer[32];
  // 1.50 prints as "1.5" and 2.0 as "2", so both differ, while 0.1 does not. The shortest form of
  // a double takes at most 24 characters, so the buffer is large enough.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)) != text;
}

std::size_t WrittenNumbers::PathHash::operator()(const std::vector<std::size_t>& path) const {
  std::size_t hash = path.size();
  // Positions are mixed in one after another, so their order affects the hash, not just their
  // values.
  for (std::size_t position : path) hash = (hash ^ position) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull;
  return hash;
}

// Looks up each leading part of the path, since replacing a member also drops what was noted
// inside it. In {"a":{"x":1.50},"a":2.50} the text 1.50 is number 0 at [0,0], the second "a"
// records path [0] with `before` 1, and 2.50 is number 1 at [0]. Number 0 is dropped because 0 <
// 1, and number 1 stays.
bool WrittenNumbers::Replaced(const Number& number, std::size_t index,
                              const std::unordered_map<std::vector<std::size_t>, std::size_t, PathHash>& lastReplaced) {
  std::vector<std::size_t> prefix;
  prefix.reserve(number.path.size());
  for (std::size_t position : number.path) {
    prefix.push_back(position);
    const auto replaced = lastReplaced.find(prefix);
    if (replaced != lastReplaced.end() && index < replaced->second) return true;
  }
  return false;
}

void WrittenNumbers::MoveInto(const Json& root, std::unordered_map<const Json*, std::string>& byAddress) {
  std::unordered_map<std::vector<std::size_t>, std::size_t, PathHash> lastReplaced;
  for (auto& replacement : replacements_) {
    std::size_t& before = lastReplaced[std::move(replacement.path)];
    // One path can be replaced several times; the highest mark covers the earlier ones.
    before = std::max(before, replacement.before);
  }
  for (std::size_t index = 0; index < numbers_.size(); ++index) {
    Number& number = numbers_[index];
    // Replaced texts must be skipped before the walk, because their path may lead through a value
    // that is no longer a container.
    if (!lastReplaced.empty() && Replaced(number, index, lastReplaced)) continue;
    const Json* value = &root;
    for (std::size_t position : number.path) {
      if (value->is_array()) {
        value = &value->get_ref<const Json::array_t&>()[position];
      } else {
        value = &(value->get_ref<const Json::object_t&>().begin() + static_cast<std::ptrdiff_t>(position))->second;
      }
    }
    // The key is the value's address, so it holds only while the tree is neither moved nor
    // restructured. An empty path stands for the root itself.
    byAddress.emplace(value, std::move(number.text));
  }
  numbers_.clear();
  replacements_.clear();
}

bool FastJsonReader::Read(std::string_view text, Json& root, WrittenNumbers& written) {
  FastJsonReader reader(text, root, written);
  return reader.ReadDocument();
}

bool FastJsonReader::ReadDocument() {
  SkipBlank();
  if (p_ == end_) {
    root_ = nullptr;
    return true;
  }
  // Containers are read without recursion: `frames_` holds the open ones, and their members and
  // elements wait on the scratch stacks until the container closes and takes them in one piece.
  for (;;) {
    SkipBlank();
    if (p_ == end_) return false;
    // This comes before Open because in an array it adds the empty element whose position Open
    // records. Only scalars are stored through this reference: the children of a container can
    // make the stack reallocate, so Close finds the slot again through Current.
    Json& target = Target();
    if (*p_ == '{' || *p_ == '[') {
      const bool isObject = *p_ == '{';
      ++p_;
      if (!Open(isObject)) return false;
      SkipBlank();
      // A closing bracket is accepted here only directly after the opening one. In "[1,]" the
      // comma leads back to reading a value, and ']' is refused there.
      if (p_ != end_ && *p_ == (isObject ? '}' : ']')) {
        ++p_;
        Close();
      } else {
        if (isObject && !ReadKey()) return false;
        continue;
      }
    } else if (!ReadScalar(target)) {
      return false;
    }
    // A value is complete: close every container that ends right after it.
    for (;;) {
      SkipBlank();
      // With no container open the root is complete, and anything but blanks after it fails the
      // read.
      if (depth_ == 0) return p_ == end_;
      if (p_ == end_) return false;
      const bool inObject = frames_[depth_ - 1].isObject;
      if (*p_ == ',') {
        ++p_;
        if (inObject && !ReadKey()) return false;
        break;
      }
      if (*p_ != (inObject ? '}' : ']')) return false;
      ++p_;
      Close();
    }
  }
}

Json& FastJsonReader::Target() {
  if (depth_ == 0) return root_;
  Frame& top = frames_[depth_ - 1];
  if (top.isObject) return members_[top.slot].second;
  // The slot is an index into the whole stack, which all open arrays share; PositionInTop makes it
  // relative to its own array.
  top.slot = elements_.size();
  return elements_.emplace_back();
}

Json& FastJsonReader::Current() {
  if (depth_ == 0) return root_;
  const Frame& top = frames_[depth_ - 1];
  return top.isObject ? members_[top.slot].second : elements_[top.slot];
}

bool FastJsonReader::Open(bool isObject) {
  // The library's path refuses this with its own message.
  if (depth_ >= JsonDocument::kMaxDepth) return false;
  Frame& frame = frames_[depth_];
  frame.isObject = isObject;
  // This must run before `depth_` grows, while the top frame is still the parent.
  frame.positionInParent = depth_ == 0 ? 0 : PositionInTop();
  if (isObject) {
    if (members_.capacity() == 0) members_.reserve(16);
    frame.start = members_.size();
    if (keyIndexes_.size() <= depth_) keyIndexes_.resize(depth_ + 1);
    // The index is reused by later objects at the same depth, whose keys would otherwise pass for
    // repeats of a sibling's.
    keyIndexes_[depth_].Clear();
  } else {
    if (elements_.capacity() == 0) elements_.reserve(16);
    // The start lies above the empty element that Target added in an enclosing array, so Close
    // does not erase that slot.
    frame.start = elements_.size();
  }
  ++depth_;
  return true;
}

void FastJsonReader::Close() {
  // The depth drops first so that Current below means the parent's slot, or the root. The frame's
  // contents stay intact until another container opens at this depth.
  const Frame& frame = frames_[--depth_];
  const auto first = static_cast<std::ptrdiff_t>(frame.start);
  Json container(frame.isObject ? Json::value_t::object : Json::value_t::array);
  if (frame.isObject) {
    auto& members = container.get_ref<Json::object_t&>();
    members.reserve(members_.size() - frame.start);
    // Members are appended without looking for equal names; ReadKey has already given each name a
    // single entry.
    for (auto it = members_.begin() + first; it != members_.end(); ++it)
      members.emplace_back(std::move(it->first), std::move(it->second));
    members_.erase(members_.begin() + first, members_.end());
  } else {
    container.get_ref<Json::array_t&>().assign(std::make_move_iterator(elements_.begin() + first),
                                               std::make_move_iterator(elements_.end()));
    // Cutting the stack back to `start` leaves the parent's own elements on top again, so they
    // stay contiguous.
    elements_.erase(elements_.begin() + first, elements_.end());
  }
  Current() = std::move(container);
}

std::size_t FastJsonReader::PositionInTop() const {
  const Frame& top = frames_[depth_ - 1];
  return top.slot - top.start;
}

std::vector<std::size_t> FastJsonReader::PathHere() const {
  std::vector<std::size_t> path;
  if (depth_ == 0) return path;
  path.reserve(depth_);
  // Level 0 is left out because the root container has no parent. For 2.50 in {"a":[1,2.50]} the
  // array contributes 0 and PositionInTop adds 1, giving [0,1].
  for (std::size_t level = 1; level < depth_; ++level) path.push_back(frames_[level].positionInParent);
  path.push_back(PositionInTop());
  return path;
}

bool FastJsonReader::ReadKey() {
  SkipBlank();
  if (p_ == end_ || *p_ != '"') return false;
  std::string_view name;
  if (!ReadString(name)) return false;
  Frame& top = frames_[depth_ - 1];
  const std::size_t start = top.start;
  const std::size_t position = keyIndexes_[depth_ - 1].FindOrAdd(
      name, [this, start](std::size_t at) -> std::string_view { return members_[start + at].first; });
  if (position == KeyIndex::kNew) {
    // `name` may point into `decoded_`, so it is copied into the member before a later string
    // overwrites that buffer.
    members_.emplace_back(std::piecewise_construct, std::forward_as_tuple(name), std::forward_as_tuple());
    top.slot = members_.size() - 1;
  } else {
    // A repeated key keeps its first position and takes the later value, as the library does.
    top.slot = start + position;
    // The slot must be set first, since PathHere reads it to name the member being replaced.
    if (!written_.Empty()) written_.ForgetUnder(PathHere());
  }
  SkipBlank();
  if (p_ == end_ || *p_ != ':') return false;
  ++p_;
  return true;
}

bool FastJsonReader::ReadScalar(Json& target) {
  switch (*p_) {
    case '"': {
      std::string_view text;
      if (!ReadString(text)) return false;
      target = text;
      return true;
    }
    case 't':
      // The target is set before the word is checked; a mismatch fails the whole read, so the
      // early value does not matter.
      target = true;
      return ReadLiteral("true");
    case 'f':
      target = false;
      return ReadLiteral("false");
    case 'n':
      target = nullptr;
      return ReadLiteral("null");
    default:
      return ReadNumber(target);
  }
}

// Only the word itself is matched. In "truex" the leftover 'x' makes ReadDocument fail, as it is
// neither a comma nor a closing bracket.
bool FastJsonReader::ReadLiteral(std::string_view literal) {
  if (static_cast<std::size_t>(end_ - p_) < literal.size() || std::memcmp(p_, literal.data(), literal.size()) != 0)
    return false;
  p_ += literal.size();
  return true;
}

// Without escapes the result is a view into the source text. With escapes it views `decoded_` and
// lasts only until the next string with escapes is read.
bool FastJsonReader::ReadString(std::string_view& text) {
  ++p_;
  const char* run = p_;
  bool escaped = false;
  for (;;) {
    while (p_ != end_ && kPlainStringBytes[static_cast<unsigned char>(*p_)]) ++p_;
    if (p_ == end_) return false;
    const auto c = static_cast<unsigned char>(*p_);
    if (c == '"') {
      if (escaped) {
        decoded_.append(run, p_);
        text = decoded_;
      } else {
        text = std::string_view(run, static_cast<std::size_t>(p_ - run));
      }
      ++p_;
      return true;
    }
    if (c == '\\') {
      if (!escaped) decoded_.clear();
      escaped = true;
      // `run` marks the bytes not yet copied. For a\nb this adds "a", ReadEscape adds the line
      // feed, and the closing quote adds "b".
      decoded_.append(run, p_);
      if (!ReadEscape()) return false;
      run = p_;
      continue;
    }
    // A raw control character, or a byte that starts no well-formed UTF-8 sequence.
    if (c < 0x80) return false;
    const std::size_t length = Utf8SequenceLength(std::string_view(p_, static_cast<std::size_t>(end_ - p_)), 0);
    if (length == 0) return false;
    p_ += length;
  }
}

bool FastJsonReader::ReadEscape() {
  std::string& out = decoded_;
  if (end_ - p_ < 2) return false;
  const char kind = p_[1];
  p_ += 2;
  switch (kind) {
    case '"':
    case '\\':
    case '/':
      out += kind;
      return true;
    case 'b':
      out += '\b';
      return true;
    case 'f':
      out += '\f';
      return true;
    case 'n':
      out += '\n';
      return true;
    case 'r':
      out += '\r';
      return true;
    case 't':
      out += '\t';
      return true;
    case 'u': {
      unsigned codepoint = 0;
      if (!ReadHex4(codepoint)) return false;
      if (codepoint >= 0xDC00 && codepoint <= 0xDFFF) return false;
      if (codepoint >= 0xD800 && codepoint <= 0xDBFF) {
        // Only a whole surrogate pair makes a character.
        unsigned low = 0;
        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
        p_ += 2;
        if (!ReadHex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
        // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        codepoint = 0x10000 + ((codepoint - 0xD800) << 10) + (low - 0xDC00);
      }
      AppendUtf8(out, static_cast<char32_t>(codepoint));
      return true;
    }
    default:
      return false;
  }
}

bool FastJsonReader::ReadHex4(unsigned& codepoint) {
  if (end_ - p_ < 4) return false;
  codepoint = 0;
  for (int i = 0; i < 4; ++i) {
    const char c = *p_++;
    unsigned digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<unsigned>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<unsigned>(c - 'A' + 10);
    } else {
      return false;
    }
    codepoint = codepoint * 16 + digit;
  }
  return true;
}

bool FastJsonReader::ReadNumber(Json& target) {
  const char* start = p_;
  const bool negative = *p_ == '-';
  if (negative) ++p_;
  const auto isDigit = [this] { return p_ != end_ && *p_ >= '0' && *p_ <= '9'; };
  if (!isDigit()) return false;
  std::uint64_t magnitude = 0;
  bool fits = true;
  // A leading zero ends the integer part, so "01" leaves a '1' behind that ReadDocument refuses.
  if (*p_ == '0') {
    ++p_;
  } else {
    for (; isDigit(); ++p_) {
      const auto digit = static_cast<std::uint64_t>(*p_ - '0');
      // Tested before multiplying: 18446744073709551615 still fits, while a last digit of 6 does
      // not. Once `fits` is false the wrapped magnitude is no longer used.
      if (magnitude > (UINT64_MAX - digit) / 10) fits = false;
      magnitude = magnitude * 10 + digit;
    }
  }
  bool fraction = false;
  bool exponent = false;
  if (p_ != end_ && *p_ == '.') {
    fraction = true;
    ++p_;
    if (!isDigit()) return false;
    while (isDigit()) ++p_;
  }
  if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
    exponent = true;
    ++p_;
    if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
    if (!isDigit()) return false;
    while (isDigit()) ++p_;
  }
  if (!fraction && !exponent && fits) {
    // Integers as the library types them: unsigned without a minus, signed with one.
    constexpr std::uint64_t kLowestMagnitude = std::uint64_t{1} << 63;
    if (!negative) {
      target = magnitude;
      return true;
    }
    if (magnitude <= kLowestMagnitude) {
      // 2^63 has no positive int64 form to negate, so the lowest value is its own case. A larger
      // negative magnitude goes on to the double path.
      target = magnitude == kLowestMagnitude ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
      return true;
    }
  }
  // Fractions, exponents and integers past the 64-bit ranges, as doubles.
  const std::string_view text(start, static_cast<std::size_t>(p_ - start));
  double number = 0;
  if (!ReadJsonDouble(text, number)) return false;
  target = number;
  // Reading a number adds nothing to the stacks, so PathHere still names this value's slot.
  if (WrittenNumbers::Differ(number, text)) written_.Add(PathHere(), std::string(text));
  return true;
}

void FastJsonReader::SkipBlank() {
  while (p_ != end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) ++p_;
}

}  // namespace Velmo::Client
