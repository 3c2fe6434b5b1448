#include <gtest/gtest.h>

#include <random>

#include "Runtime/Privacy/GppUsPrivacy.h"
#include "Runtime/Privacy/VelmoConsentState.h"
#include "tests/Runtime/Privacy/GppTestEncoder.h"

namespace {

using Velmo::GppUsPrivacy;
using OptOut = std::optional<bool>;

// A GPP string written from random choices, with the answer those choices mean.
struct Sample {
  std::string gpp, sectionIds;
  OptOut expected;
};

Sample RandomSample(std::mt19937& rng) {
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  std::vector<int64_t> ids;
  for (int64_t id = pick(1, 4); id <= 30 && ids.size() < 5; id += pick(1, 4)) ids.push_back(id);
  Sample sample;
  std::string body, idText;
  for (auto id : ids) {
    int fields[3] = {pick(0, 3), pick(0, 3), pick(0, 3)};
    const auto* layout = GppUsPrivacy::LayoutFor(id);
    auto core = gpp_test::UsCore(layout ? *layout : GppUsPrivacy::UsNational, fields[0], fields[1], fields[2]);
    if (pick(0, 1)) {  // the other Base64 alphabet
      for (auto& c : core) c = c == '-' ? '+' : c == '_' ? '/' : c;
    }
    body += "~" + core + (pick(0, 3) == 0 ? ".QA" : "");
    idText += (idText.empty() ? "" : pick(0, 1) ? "_" : ",") + std::to_string(id);
    if (!layout) continue;
    int offsets[3] = {layout->SaleOptOut, layout->SharingOptOut, layout->TargetedAdvertisingOptOut};
    bool answered = false, optedOut = false;
    for (int i = 0; i < 3; ++i)
      if (offsets[i] >= 0 && fields[i] != 0) answered = true, optedOut = optedOut || fields[i] == 1;
    if (answered) sample.expected = sample.expected.value_or(false) || optedOut;
  }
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
  std::mt19937 rng(7);
  std::vector<std::string> corpus = {
      "DBABM~CPXxRfAPXxRfAAfKABENB-CgAAAAAAAAAAYgAAAAAAAA",
      "DBACNY~CPXxRfAPXxRfAAfKABENB-CgAAAAAAAAAAYgAAAAAAAA~1YNN",
      "DBABLA~BVQqAAAAAgA.QA",
      "DBABrw~BVQVAAAAAgA~BVQV",
  };
  for (int i = 0; i < 200; ++i) corpus.push_back(RandomSample(rng).gpp);
  const std::vector<std::string> idTexts = {"", "7", "7_8", "2,6", " 9 ", "x"};

  for (int i = 0; i < 20000; ++i) {
    auto text = Mutate(corpus[rng() % corpus.size()], rng);
    auto idText = Mutate(idTexts[rng() % idTexts.size()], rng);
    auto answer = GppUsPrivacy::TryGetOptOut(text, idText);
    if (answer) {
      ASSERT_NE(text.find('~'), std::string::npos) << text;
    }
    auto ids = GppUsPrivacy::ReadHeaderSectionIds(text.substr(0, text.find('~')), 8);
    if (ids) {
      ASSERT_LE(ids->size(), 9u);
    }
    auto bits = GppUsPrivacy::DecodeBits(text);
    if (bits) {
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
    int index = int(rng() % 2000) - 10;
    (void)snapshot.HasPurposeConsent(index);
    (void)snapshot.HasVendorConsent(index);
    (void)snapshot.HasAdditionalConsent(index);
    ASSERT_FALSE(snapshot.ToString().empty());
  }
}

}  // namespace
