/*
 * Finds out from a GPP string whether its US sections state an opt-out. The string is split at '~'
 * into a header and sections; the header, or failing that a separate id list, tells which section
 * each piece is, and the id selects the layout with the bit positions to read. Characters are
 * first expanded to a text of '0' and '1', so a field can start at any bit. Input that cannot be
 * read ends as no answer, not as false.
 */
#include "Runtime/Privacy/GppUsPrivacy.h"

#include <limits>

#include "Runtime/Privacy/DecimalInt.h"

namespace Velmo {
namespace {

// Keeps empty pieces: "a~~b" gives three and an empty text gives one. The views point into the
// given text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (;;) {
    size_t end = text.find_first_of(separators, start);
    pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

// Accepts both the plain and the URL-safe base64 characters for 62 and 63; -1 marks anything else.
int SixBitValue(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+' || c == '-') return 62;
  if (c == '/' || c == '_') return 63;
  return -1;
}

// Compares before adding, since signed overflow is undefined. It needs a non-negative a, or the
// subtraction could overflow itself.
int64_t AddIds(int64_t a, uint64_t b) {
  if (b > uint64_t(std::numeric_limits<int64_t>::max() - a)) throw GppUsPrivacy::FormatException("Section id out of range");
  return a + int64_t(b);
}

}  // namespace

std::optional<bool> GppUsPrivacy::TryGetOptOut(std::string_view gppString, std::string_view sectionIdText) {
  if (gppString.empty()) return std::nullopt;
  try {
    auto pieces = Split(gppString, "~");
    // A header that breaks off inside a Fibonacci code throws here: the string is broken, and
    // the section-id text does not stand in for it.
    auto ids = ReadHeaderSectionIdsOrThrow(pieces[0], pieces.size() - 1);
    if (!ids) ids = ParseSectionIdList(sectionIdText);
    // Ids and sections are matched by position, so their counts must agree. The header reader
    // keeps up to one id more than there are sections, so a surplus shows here.
    if (!ids || pieces.size() != ids->size() + 1) return std::nullopt;
    std::optional<bool> result;
    for (size_t i = 0; i < ids->size(); ++i) {
      const Layout* layout = LayoutFor((*ids)[i]);
      if (!layout) continue;
      // One opt-out decides, and sections without an answer change nothing: false, none, true
      // gives true.
      if (auto optOut = ReadOptOut(pieces[i + 1], *layout)) result = result.value_or(false) || *optOut;
    }
    return result;
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<std::vector<int64_t>> GppUsPrivacy::ReadHeaderSectionIds(std::string_view header, size_t maxIds) {
  try {
    return ReadHeaderSectionIdsOrThrow(header, maxIds);
  } catch (const FormatException&) {
    return std::nullopt;
  }
}

std::optional<std::vector<int64_t>> GppUsPrivacy::ReadHeaderSectionIdsOrThrow(std::string_view header, size_t maxIds) {
  auto bits = DecodeBits(header);
  if (!bits || bits->size() < 24) return std::nullopt;
  if (ReadInt(*bits, 0, 6) != HeaderType) return std::nullopt;
  uint64_t ranges = ReadInt(*bits, 12, 12);
  std::vector<int64_t> ids;
  size_t position = 24;
  int64_t previousEnd = 0;
  for (uint64_t r = 0; r < ranges; ++r) {
    if (position >= bits->size()) return std::nullopt;
    bool isRange = (*bits)[position++] == '1';
    // A start is stored as the distance from the previous end, and an end as the distance from its
    // start. After id 7, the bits 1 11 011 mean a range with distances 1 and 2, so ids 8 to 10.
    int64_t start = AddIds(previousEnd, ReadFibonacci(*bits, position));
    int64_t end = isRange ? AddIds(start, ReadFibonacci(*bits, position)) : start;
    // Past maxIds + 1 ids the rest is still read (it may break the header) but not kept.
    for (int64_t id = start; ids.size() <= maxIds; ++id) {
      ids.push_back(id);
      // Leaving before ++id keeps id from overflowing when end is the largest int64_t.
      if (id == end) break;
    }
    previousEnd = end;
  }
  return ids;
}

std::optional<std::vector<int64_t>> GppUsPrivacy::ParseSectionIdList(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::vector<int64_t> ids;
  // One bad or empty piece voids the list, as skipping it would shift the ids against their
  // sections: "7_8" gives 7 and 8, "7__8" nothing.
  for (auto piece : Split(text, "_,")) {
    auto id = ParseDecimalInt(piece);
    if (!id) return std::nullopt;
    ids.push_back(*id);
  }
  return ids;
}

const GppUsPrivacy::Layout* GppUsPrivacy::LayoutFor(int64_t sectionId) {
  switch (sectionId) {
    case 7:
      return &UsNational;
    case 8:
      return &California;
    case 11:
      return &Utah;
    case 9:
    case 10:
    case 12:
    case 13:
    case 15:
    case 16:
    case 23:
      return &StateTemplate;
    default:
      return nullptr;
  }
}

// Reads the part before the first '.', or all of it without one. Fields that are absent or
// NotApplicable do not count as answers, and with no answer at all the result is empty instead of
// false.
std::optional<bool> GppUsPrivacy::ReadOptOut(std::string_view section, const Layout& layout) {
  auto bits = DecodeBits(section.substr(0, section.find('.')));
  if (!bits) return std::nullopt;
  bool answered = false, optedOut = false;
  for (int offset : {layout.SaleOptOut, layout.SharingOptOut, layout.TargetedAdvertisingOptOut}) {
    if (offset < 0 || size_t(offset) + 2 > bits->size()) continue;
    uint64_t value = ReadInt(*bits, size_t(offset), 2);
    if (value != NotApplicable) answered = true;
    if (value == OptedOut) optedOut = true;
  }
  return answered ? std::optional<bool>(optedOut) : std::nullopt;
}

// Six bits for each character, highest first: 'D' is 3 and becomes 000011. Padding ends the data.
std::optional<std::string> GppUsPrivacy::DecodeBits(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::string bits;
  bits.reserve(text.size() * 6);
  for (char c : text) {
    if (c == '=') break;
    int value = SixBitValue(c);
    if (value < 0) return std::nullopt;
    for (int bit = 5; bit >= 0; --bit) bits.push_back((value >> bit) & 1 ? '1' : '0');
  }
  return bits;
}

uint64_t GppUsPrivacy::ReadInt(std::string_view bits, size_t offset, size_t length) {
  // Subtracting from the size avoids the wrap that offset + length could have.
  if (length > 64 || offset > bits.size() || length > bits.size() - offset)
    throw FormatException("Bit field beyond the end of the data");
  uint64_t value = 0;
  for (size_t i = offset; i < offset + length; ++i) value = (value << 1) | (bits[i] == '1' ? 1u : 0u);
  return value;
}

// Adds the weight of each 1 bit until a second 1 in a row ends the code without adding its own:
// 01011 is 2 + 5 = 7. Position is left just after the code, where the next field begins.
uint64_t GppUsPrivacy::ReadFibonacci(std::string_view bits, size_t& position) {
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  // The weights 1, 2, 3, 5, ...; past 64 bits a weight is marked as too large instead of kept.
  uint64_t value = 0, weight = 1, next = 2;
  bool weightFits = true, nextFits = true, previousOne = false;
  while (position < bits.size()) {
    bool one = bits[position++] == '1';
    if (one && previousOne) return value;
    if (one) {
      // A value past 64 bits cannot be a section id; the string is not GPP.
      if (!weightFits || value > kMax - weight) throw FormatException("Fibonacci code too long");
      value += weight;
    }
    previousOne = one;
    // Tested before the addition, which could wrap. An oversized weight does no harm until a 1 bit
    // asks for it, so the loop goes on.
    bool followingFits = weightFits && nextFits && next <= kMax - weight;
    uint64_t following = followingFits ? weight + next : 0;
    weight = next;
    weightFits = nextFits;
    next = following;
    nextFits = followingFits;
  }
  throw FormatException("Unterminated Fibonacci code");
}

}  // namespace Velmo
