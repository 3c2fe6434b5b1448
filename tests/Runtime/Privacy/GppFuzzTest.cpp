/*
 * Tests the GPP decoder in two ways: on strings built from random choices whose meaning is worked
 * out alongside, and on damaged strings whose answer comes from the simple reader in the reference
 * namespace. That reader cuts the string at '~', takes section ids from the header or else from
 * the id text, matches them to the remaining pieces by position and merges the opt-out fields.
 * Mutate does the damage, and also feeds a final test that queries consent snapshots.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "Runtime/Privacy/GppUsPrivacy.h"
#include "Runtime/Privacy/VelmoConsentState.h"
#include "tests/Runtime/Privacy/GppTestEncoder.h"

namespace {

using Velmo::GppUsPrivacy;
using OptOut = std::optional<bool>;

// A second, plain reading of the GPP rules, written without the decoder's shortcuts, to tell
// what any mutated string must give.
namespace reference {

struct Broken {};  // the string breaks the format as a whole: no answer

std::vector<std::string> Split(const std::string& text, const std::string& separators) {
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (separators.find(c) != std::string::npos)
      pieces.emplace_back();
    else
      pieces.back() += c;
  }
  return pieces;
}

// Gives six '0' or '1' characters per input character, high bit first. Decoding stops at the first
// '=', so whatever follows is not checked and "=" alone gives an empty string, while empty input
// or a foreign character gives nothing.
std::optional<std::string> Bits(const std::string& text) {
  static const std::string standard = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  if (text.empty()) return std::nullopt;
  std::string bits;
  for (char c : text) {
    if (c == '=') break;
    size_t value = c == '-' ? 62 : c == '_' ? 63 : standard.find(c);
    if (value == std::string::npos) return std::nullopt;
    for (int bit = 5; bit >= 0; --bit) bits += (value >> bit) & 1 ? '1' : '0';
  }
  return bits;
}

// Callers check the range first: bits.at throws std::out_of_range past the end, which TryGetOptOut
// does not catch.
uint64_t Number(const std::string& bits, size_t offset, size_t length) {
  uint64_t value = 0;
  for (size_t i = offset; i < offset + length; ++i) value = value * 2 + (bits.at(i) == '1');
  return value;
}

// Values past 64 bits cannot be section ids.
uint64_t Fibonacci(const std::string& bits, size_t& position) {
  static const std::vector<uint64_t> weights = [] {
    std::vector<uint64_t> w{1, 2};
    uint64_t next;
    while (!__builtin_add_overflow(w[w.size() - 1], w[w.size() - 2], &next)) w.push_back(next);
    return w;
  }();
  uint64_t value = 0;
  bool previousOne = false;
  for (size_t i = 0;; ++i) {
    if (position >= bits.size()) throw Broken{};
    bool one = bits[position++] == '1';
    // Comes before the addition so that the closing '1' adds no weight. For 1011 the bits add 1
    // and 3, then the last '1' returns 4 with position just past it.
    if (one && previousOne) return value;
    if (one && (i >= weights.size() || __builtin_add_overflow(value, weights[i], &value))) throw Broken{};
    previousOne = one;
  }
}

int64_t Add(int64_t a, uint64_t b) {
  int64_t sum;
  if (b > uint64_t(std::numeric_limits<int64_t>::max()) || __builtin_add_overflow(a, int64_t(b), &sum)) throw Broken{};
  return sum;
}

// Past `limit` ids the list cannot fit the string; only its length beyond that matters.
std::optional<std::vector<int64_t>> HeaderIds(const std::string& header, size_t limit) {
  auto bits = Bits(header);
  // Six bits of type, six of version (not looked at) and twelve of range count must be there.
  // Returning nothing, here or when the bits run out between ranges, lets the id text take over;
  // Broken, thrown inside a Fibonacci code, rules that out.
  if (!bits || bits->size() < 24 || Number(*bits, 0, 6) != 3) return std::nullopt;
  std::vector<int64_t> ids;
  size_t position = 24;
  int64_t previousEnd = 0;
  for (uint64_t range = 0, count = Number(*bits, 12, 12); range < count; ++range) {
    if (position >= bits->size()) return std::nullopt;
    bool isRange = (*bits)[position++] == '1';
    // Distances count from the previous end: a single with code 2, then a range with codes 5 and
    // 1, give 2 and 7..8.
    int64_t start = Add(previousEnd, Fibonacci(*bits, position));
    int64_t end = isRange ? Add(start, Fibonacci(*bits, position)) : start;
    // Stops one id past the limit, enough for the size check in TryGetOptOut to fail, so a range
    // of 2^50 ids stays cheap. Later ranges are still parsed because they may break the header.
    for (int64_t id = start; ids.size() <= limit; ++id) {
      ids.push_back(id);
      if (id == end) break;
    }
    previousEnd = end;
  }
  return ids;
}

std::optional<std::vector<int64_t>> IdList(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::vector<int64_t> ids;
  for (auto piece : Split(text, "_,")) {
    const std::string space = " \t\n\v\f\r";
    auto first = piece.find_first_not_of(space);
    if (first == std::string::npos) return std::nullopt;
    piece = piece.substr(first, piece.find_last_not_of(space) - first + 1);
    size_t digits = piece[0] == '+' || piece[0] == '-' ? 1 : 0;
    if (digits == piece.size() || piece.find_first_not_of("0123456789", digits) != std::string::npos) return std::nullopt;
    // Ten digits fit long long, so stoll cannot throw. Leading zeros count, so eleven digits are
    // refused even when the value is small.
    if (piece.size() - digits > 10) return std::nullopt;
    long long value = std::stoll(piece.substr(digits)) * (piece[0] == '-' ? -1 : 1);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    ids.push_back(value);
  }
  return ids;
}

std::vector<int> Offsets(int64_t id) {
  switch (id) {
    case 7: return {18, 20, 22};
    case 8: return {12, 14};
    case 11: return {14, 16};
    case 9: case 10: case 12: case 13: case 15: case 16: case 23: return {12, 14};
    default: return {};
  }
}

// Looks only at the core before the first '.'. A field beyond the end is skipped, so a cut core
// still answers from the fields it has. Value 0 says nothing, 1 is an opt-out, and 2 or 3 count as
// an answer of no.
OptOut SectionOptOut(const std::string& section, const std::vector<int>& offsets) {
  auto bits = Bits(section.substr(0, section.find('.')));
  if (!bits) return std::nullopt;
  bool answered = false, optedOut = false;
  for (int offset : offsets) {
    if (size_t(offset) + 2 > bits->size()) continue;
    auto value = Number(*bits, size_t(offset), 2);
    answered = answered || value != 0;
    optedOut = optedOut || value == 1;
  }
  return answered ? OptOut(optedOut) : std::nullopt;
}

OptOut TryGetOptOut(const std::string& gpp, const std::string& sectionIds) {
  if (gpp.empty()) return std::nullopt;
  try {
    auto pieces = Split(gpp, "~");
    auto ids = HeaderIds(pieces[0], pieces.size() - 1);
    if (!ids) ids = IdList(sectionIds);
    if (!ids || pieces.size() != ids->size() + 1) return std::nullopt;
    OptOut result;
    for (size_t i = 0; i < ids->size(); ++i) {
      auto offsets = Offsets((*ids)[i]);
      if (offsets.empty()) continue;
      // The condition asks whether the section answered, not whether it said yes. A silent section
      // leaves the result alone, and once true it stays true.
      if (auto answer = SectionOptOut(pieces[i + 1], offsets)) result = result.value_or(false) || *answer;
    }
    return result;
  } catch (const Broken&) {
    return std::nullopt;
  }
}

}  // namespace reference

// A GPP string written from random choices, with the answer those choices mean.
struct Sample {
  std::string gpp, sectionIds;
  OptOut expected;
};

// Draws up to five increasing ids; a step of 1 makes neighbours that the encoder writes as a
// range. The expected answer is merged from the chosen fields, without decoding anything.
Sample RandomSample(std::mt19937& rng) {
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  std::vector<int64_t> ids;
  for (int64_t id = pick(1, 4); id <= 30 && ids.size() < 5; id += pick(1, 4)) ids.push_back(id);
  Sample sample;
  std::string body, idText;
  for (auto id : ids) {
    int fields[3] = {pick(0, 3), pick(0, 3), pick(0, 3)};
    // Ids without a layout still get national opt-out bits, to show that the decoder ignores them.
    const auto* layout = GppUsPrivacy::LayoutFor(id);
    auto core = gpp_test::UsCore(layout ? *layout : GppUsPrivacy::UsNational, fields[0], fields[1], fields[2]);
    if (pick(0, 1)) {  // the other Base64 alphabet
      for (auto& c : core) c = c == '-' ? '+' : c == '_' ? '/' : c;
    }
    body += "~" + core + (pick(0, 3) == 0 ? ".QA" : "");
    idText += (idText.empty() ? "" : pick(0, 1) ? "_" : ",") + std::to_string(id);
    if (!layout) continue;
    // A negative offset marks a field this section lacks, so its random value must not count.
    int offsets[3] = {layout->SaleOptOut, layout->SharingOptOut, layout->TargetedAdvertisingOptOut};
    bool answered = false, optedOut = false;
    for (int i = 0; i < 3; ++i)
      if (offsets[i] >= 0 && fields[i] != 0) answered = true, optedOut = optedOut || fields[i] == 1;
    if (answered) sample.expected = sample.expected.value_or(false) || optedOut;
  }
  // "!" is not Base64, so about one sample in four can be read only through the id text, which is
  // then always supplied.
  bool headerReadable = pick(0, 3) != 0;
  sample.gpp = (headerReadable ? gpp_test::Header(ids) : std::string("!")) + body;
  sample.sectionIds = headerReadable && pick(0, 1) ? "" : idText;
  return sample;
}

TEST(GppFuzzTest, RandomWellFormedStringsDecodeToWhatTheyMean) {
  std::mt19937 rng(20240611);
  for (int i = 0; i < 3000; ++i) {
    auto sample = RandomSample(rng);
    ASSERT_EQ(GppUsPrivacy::TryGetOptOut(sample.gpp, sample.sectionIds), sample.expected)
        << "gpp=" << sample.gpp << " sid=" << sample.sectionIds;
  }
}

std::string Mutate(std::string text, std::mt19937& rng) {
  static const std::string alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/-_=~.,_ !*\x01\x7f\x80\xff";
  auto pick = [&rng](size_t n) { return n == 0 ? size_t(0) : std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  int edits = 1 + int(pick(4));
  for (int e = 0; e < edits; ++e) {
    switch (pick(6)) {
      case 0:  // replace
        if (!text.empty()) text[pick(text.size())] = alphabet[pick(alphabet.size())];
        break;
      case 1:  // insert
        text.insert(text.begin() + long(pick(text.size() + 1)), alphabet[pick(alphabet.size())]);
        break;
      case 2:  // delete
        if (!text.empty()) text.erase(pick(text.size()), 1);
        break;
      case 3:  // truncate
        text.resize(pick(text.size() + 1));
        break;
      case 4: {  // repeat a slice
        size_t from = pick(text.size() + 1), length = pick(text.size() - from + 1);
        text.insert(pick(text.size() + 1), text.substr(from, length));
        break;
      }
      default:  // a run of one character (long Fibonacci codes, long zero runs)
        text.insert(pick(text.size() + 1), std::string(pick(64), alphabet[pick(alphabet.size())]));
        break;
    }
  }
  return text;
}

// Bounded: a fixed seed and count, well under a second even with sanitizers.
TEST(GppFuzzTest, MutatedInputNeverCrashesOrThrows) {
  // The numbers from mt19937 are fixed by the standard, but the distributions and the order in
  // which arguments draw are not, so another toolchain may try other strings. An added draw shifts
  // everything after it.
  std::mt19937 rng(7);
  std::vector<std::string> corpus = {
      "DBABM~CPXxRfAPXxRfAAfKABENB-CgAAAAAAAAAAYgAAAAAAAA",
      "DBACNY~CPXxRfAPXxRfAAfKABENB-CgAAAAAAAAAAYgAAAAAAAA~1YNN",
      "DBABLA~BVQqAAAAAgA.QA",
      "DBABrw~BVQVAAAAAgA~BVQV",
  };
  for (int i = 0; i < 200; ++i) corpus.push_back(RandomSample(rng).gpp);
  const std::vector<std::string> idTexts = {"", "7", "7_8", "2,6", " 9 ", "x"};

  for (int i = 0; i < 8000; ++i) {
    auto text = Mutate(corpus[rng() % corpus.size()], rng);
    auto idText = Mutate(idTexts[rng() % idTexts.size()], rng);
    auto answer = GppUsPrivacy::TryGetOptOut(text, idText);
    ASSERT_EQ(answer, reference::TryGetOptOut(text, idText)) << "gpp=" << text << " sid=" << idText;
    if (answer) {
      ASSERT_NE(text.find('~'), std::string::npos) << text;
    }
    // With a limit of 8, at most nine ids may come back, the ninth showing that the list is too
    // long.
    auto ids = GppUsPrivacy::ReadHeaderSectionIds(text.substr(0, text.find('~')), 8);
    if (ids) {
      ASSERT_LE(ids->size(), 9u);
    }
    auto bits = GppUsPrivacy::DecodeBits(text);
    if (bits) {
      // Without '=' find gives npos, so min picks the full length; otherwise characters from the
      // first '=' on add no bits.
      ASSERT_EQ(bits->size(), 6 * std::min(text.size(), text.find('='))) << text;
    }
    (void)GppUsPrivacy::ParseSectionIdList(idText);
    (void)GppUsPrivacy::ReadOptOut(text, GppUsPrivacy::UsNational);
  }
}

TEST(GppFuzzTest, TcfKeysOfAnyShapeAreReadSafely) {
  std::mt19937 rng(11);
  const std::vector<std::string> seeds = {"1111111111", std::string(800, '1'), "2~1301.45~dv.33", "2~~", "~", ""};
  for (int i = 0; i < 5000; ++i) {
    auto purposes = Mutate(seeds[rng() % seeds.size()], rng);
    auto additional = Mutate(seeds[rng() % seeds.size()], rng);
    Velmo::VelmoConsentState::Snapshot snapshot(rng() % 2 == 0, "CPXxRfA", purposes, purposes, additional, "", "");
    // Runs from -10 to 1989, covering negative indexes and ones past the 800-character seed. The
    // cast comes before the subtraction, which would otherwise wrap in unsigned arithmetic.
    int index = int(rng() % 2000) - 10;
    (void)snapshot.HasPurposeConsent(index);
    (void)snapshot.HasVendorConsent(index);
    (void)snapshot.HasAdditionalConsent(index);
    ASSERT_FALSE(snapshot.ToString().empty());
  }
}

}  // namespace
