#include <gtest/gtest.h>

#include <limits>

#include "Runtime/Privacy/GppUsPrivacy.h"
#include "tests/Runtime/Privacy/GppTestEncoder.h"

namespace {

using Velmo::GppUsPrivacy;
using Ids = std::vector<int64_t>;
using OptOut = std::optional<bool>;

std::string Section(int64_t id, int sale, int sharing, int targeted) {
  const auto* layout = GppUsPrivacy::LayoutFor(id);
  return gpp_test::UsCore(layout ? *layout : GppUsPrivacy::UsNational, sale, sharing, targeted);
}

// Strings as consent forms write them: IAB examples and hand-decoded ones.
TEST(GppUsPrivacyTest, ReadsTheSectionIdsOfRealHeaders) {
  EXPECT_EQ(GppUsPrivacy::ReadHeaderSectionIds("DBABM", 10), Ids({2}));
  EXPECT_EQ(GppUsPrivacy::ReadHeaderSectionIds("DBACNY", 10), Ids({2, 6}));
  EXPECT_EQ(GppUsPrivacy::ReadHeaderSectionIds("DBABLA", 10), Ids({7}));
  // One Fibonacci-coded range 7..8.
  EXPECT_EQ(GppUsPrivacy::ReadHeaderSectionIds("DBABrw", 10), Ids({7, 8}));
  EXPECT_EQ(GppUsPrivacy::ReadHeaderSectionIds("DBAA", 10), Ids({}));
  // The test encoder writes the same headers.
  EXPECT_EQ(gpp_test::Header({2}), "DBABM");
  EXPECT_EQ(gpp_test::Header({7, 8}), "DBABrw");
}

TEST(GppUsPrivacyTest, DecodesRealStrings) {
  // EU TCF v2 and US Privacy v1 sections: neither is a US section this reads.
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut("DBACNY~CPXxRfAPXxRfAAfKABENB-CgAAAAAAAAAAYgAAAAAAAA~1YNN", "2_6"), OptOut());
  // US national, all three opt-outs "did not opt out" (2); a sub-section after '.' is ignored.
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut("DBABLA~BVQqAAAAAgA.QA", ""), OptOut(false));
  // The same with the sale opt-out set to "opted out" (1).
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut("DBABLA~BVQVAAAAAgA.QA", ""), OptOut(true));
  // EU TCF v2 next to an opted-out US national section.
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut("DBACMM~CPXxRfAPXxRfAAfKABENB-CgAAAAAAAAAAYgAAAAAAAA~BVQVAAAAAgA", ""), OptOut(true));
}

TEST(GppUsPrivacyTest, ReadsTheVersionOfARealTcfV2String) {
  auto bits = GppUsPrivacy::DecodeBits("CPXxRfAPXxRfAAfKABENB-CgAAAAAAAAAAYgAAAAAAAA");
  ASSERT_TRUE(bits);
  EXPECT_EQ(bits->size(), 44u * 6u);
  EXPECT_EQ(GppUsPrivacy::ReadInt(*bits, 0, 6), 2u);  // TCF version 2
}

struct SectionCase {
  int64_t id;
  int sale, sharing, targeted;
  OptOut expected;
};

TEST(GppUsPrivacyTest, ReadsTheOptOutFieldsOfEachUsSection) {
  const std::vector<SectionCase> cases = {
      {7, 2, 1, 0, true},            // sharing opted out
      {7, 0, 0, 0, std::nullopt},    // nothing applicable
      {7, 2, 2, 2, false},
      {7, 0, 0, 1, true},            // targeted advertising
      {7, 3, 3, 3, false},           // 3 counts as not opted out
      {8, 2, 1, 0, true},            // California: sale and sharing
      {8, 2, 2, 0, false},
      {11, 1, 0, 0, true},           // Utah: sale and targeted advertising
      {11, 2, 0, 1, true},
      {11, 2, 0, 2, false},
  };
  for (auto& c : cases) {
    auto gpp = gpp_test::Header({c.id}) + "~" + Section(c.id, c.sale, c.sharing, c.targeted);
    EXPECT_EQ(GppUsPrivacy::TryGetOptOut(gpp, ""), c.expected) << "section " << c.id << ": " << gpp;
  }
  for (int64_t id : {9, 10, 12, 13, 15, 16, 23}) {
    EXPECT_EQ(GppUsPrivacy::TryGetOptOut(gpp_test::Header({id}) + "~" + Section(id, 1, 0, 0), ""), OptOut(true)) << id;
    EXPECT_EQ(GppUsPrivacy::TryGetOptOut(gpp_test::Header({id}) + "~" + Section(id, 2, 0, 2), ""), OptOut(false)) << id;
  }
}

TEST(GppUsPrivacyTest, FieldsOutsideASectionsLayoutAreNotRead) {
  // Opted-out bits where US national keeps them, but under ids whose layouts lack them or that
  // have no layout at all.
  const std::string nationalOptOut = gpp_test::UsCore(GppUsPrivacy::UsNational, 0, 0, 1);  // bit 22
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut(gpp_test::Header({8}) + "~" + nationalOptOut, ""), OptOut());
  for (int64_t id : {2, 6, 14, 17, 18, 19, 20, 21, 22, 24})
    EXPECT_EQ(GppUsPrivacy::TryGetOptOut(gpp_test::Header({id}) + "~" + Section(7, 1, 1, 1), ""), OptOut()) << id;
}

TEST(GppUsPrivacyTest, AnyOptedOutSectionWinsInEitherOrder) {
  auto no = Section(7, 2, 2, 2), yes = Section(8, 1, 0, 0), silent = Section(11, 0, 0, 0);
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut(gpp_test::Header({7, 8}) + "~" + no + "~" + yes, ""), OptOut(true));
  auto yesNational = Section(7, 1, 0, 0), noCalifornia = Section(8, 2, 2, 0);
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut(gpp_test::Header({7, 8}) + "~" + yesNational + "~" + noCalifornia, ""), OptOut(true));
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut(gpp_test::Header({7, 11}) + "~" + no + "~" + silent, ""), OptOut(false));
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut(gpp_test::Header({2, 7}) + "~CPXxRfAPXxRfAAfKABENB-CgAAAAAAAAAAYgAAAAAAAA~" + no, ""),
            OptOut(false));
}

TEST(GppUsPrivacyTest, BothBase64AlphabetsReadAlike) {
  EXPECT_EQ(GppUsPrivacy::DecodeBits("+/"), GppUsPrivacy::DecodeBits("-_"));
  EXPECT_EQ(GppUsPrivacy::DecodeBits("-_"), std::string("111110111111"));
  EXPECT_EQ(GppUsPrivacy::DecodeBits("Az09"), std::string("000000110011110100111101"));
  // A section whose version field is 62 and whose other bits hold 63s, in both alphabets.
  std::string bits = gpp_test::Bits(62, 6) + gpp_test::Bits(63, 6) + gpp_test::Bits(0, 6) + "010000" + gpp_test::Bits(63, 6);
  auto standard = gpp_test::ToBase64(bits, false), urlSafe = gpp_test::ToBase64(bits, true);
  ASSERT_NE(standard, urlSafe);
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut("DBABLA~" + standard, ""), OptOut(true));
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut("DBABLA~" + urlSafe, ""), OptOut(true));
}

TEST(GppUsPrivacyTest, PaddingEndsTheDecoding) {
  EXPECT_EQ(GppUsPrivacy::DecodeBits("BA=ZZ"), std::string("000001000000"));
  EXPECT_EQ(GppUsPrivacy::DecodeBits("="), std::string());
  EXPECT_EQ(GppUsPrivacy::DecodeBits(""), std::nullopt);
  EXPECT_EQ(GppUsPrivacy::DecodeBits("B A"), std::nullopt);
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut("DBABLA~BVQV==", ""), OptOut(true));
}

TEST(GppUsPrivacyTest, TheSectionIdTextStandsInOnlyForAnUnreadableHeader) {
  auto national = Section(7, 1, 0, 0), california = Section(8, 2, 2, 0);
  const std::string body = "~" + national + "~" + california;
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut("!!" + body, "7_8"), OptOut(true));
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut(body, "7,8"), OptOut(true));
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut(body, " 7 _ 8 "), OptOut(true));
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut(body, "8_7"), OptOut());  // sections read with swapped layouts say nothing
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut(body, "7_x"), OptOut());
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut(body, "7__8"), OptOut());
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut(body, ""), OptOut());
  // A wrong header type makes the header unreadable.
  std::string typeFour = gpp_test::ToBase64(gpp_test::Bits(4, 6) + gpp_test::Bits(1, 6) + gpp_test::Bits(0, 12));
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut(typeFour + body, "7_8"), OptOut(true));
  // A readable header is kept even when its count does not fit.
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut(gpp_test::Header({7}) + body, "7_8"), OptOut());
}

TEST(GppUsPrivacyTest, ParsesSectionIdLists) {
  EXPECT_EQ(GppUsPrivacy::ParseSectionIdList("7"), Ids({7}));
  EXPECT_EQ(GppUsPrivacy::ParseSectionIdList("2_7,8"), Ids({2, 7, 8}));
  EXPECT_EQ(GppUsPrivacy::ParseSectionIdList("+7_-1"), Ids({7, -1}));
  EXPECT_EQ(GppUsPrivacy::ParseSectionIdList(""), std::nullopt);
  EXPECT_EQ(GppUsPrivacy::ParseSectionIdList("7,"), std::nullopt);
  EXPECT_EQ(GppUsPrivacy::ParseSectionIdList("99999999999"), std::nullopt);
  EXPECT_EQ(GppUsPrivacy::ParseSectionIdList("7 8"), std::nullopt);
}

TEST(GppUsPrivacyTest, MalformedOrTruncatedStringsGiveNoAnswer) {
  const std::string national = Section(7, 1, 1, 1);
  const std::vector<std::string> cases = {
      "",
      "~",
      "DBABLA",                      // one section announced, none there
      "DBABLA~" + national + "~",    // one piece too many
      "DBABrw~" + national,          // sections 7 and 8, one piece
      "D",                           // header too short
      "DBAB~" + national,            // the range is announced but has no bits
      "DBABAA~" + national,          // unterminated Fibonacci code
      "ABABLA~" + national,          // header type 0
      "DBAB*A~" + national,          // not Base64
      "DBABLA~BV*q",                 // section not Base64
      "DBABLA~BVQ",                  // core too short for any field
      "DBABLA~.BVQV",                // empty core
      "DBABLA~" + national.substr(0, 3),
  };
  for (auto& gpp : cases) EXPECT_EQ(GppUsPrivacy::TryGetOptOut(gpp, ""), OptOut()) << '"' << gpp << '"';
}

TEST(GppUsPrivacyTest, FibonacciCodes) {
  struct Case {
    std::string bits;
    uint64_t value;
    size_t end;
  };
  for (auto& c : std::vector<Case>{{"11", 1, 2}, {"011", 2, 3}, {"0011", 3, 4}, {"1011", 4, 4}, {"01011", 7, 5}, {"110", 1, 2}}) {
    size_t position = 0;
    EXPECT_EQ(GppUsPrivacy::ReadFibonacci(c.bits, position), c.value) << c.bits;
    EXPECT_EQ(position, c.end) << c.bits;
  }
  for (uint64_t v = 1; v <= 2000; ++v) {
    auto code = gpp_test::Fibonacci(v);
    size_t position = 0;
    ASSERT_EQ(GppUsPrivacy::ReadFibonacci(code, position), v) << code;
    ASSERT_EQ(position, code.size());
  }
  size_t position = 1;
  EXPECT_EQ(GppUsPrivacy::ReadFibonacci("x011", position), 2u);
}

TEST(GppUsPrivacyTest, BrokenFibonacciCodesAreFormatErrors) {
  for (const std::string& bits : std::vector<std::string>{"", "0", "1", "0000", "10101", std::string(200, '0') + "11", std::string(100, '0') + "1" + "011"}) {
    size_t position = 0;
    EXPECT_THROW(GppUsPrivacy::ReadFibonacci(bits, position), GppUsPrivacy::FormatException) << bits;
  }
  size_t position = 0;
  try {
    GppUsPrivacy::ReadFibonacci("0101", position);
  } catch (const GppUsPrivacy::FormatException& e) {
    EXPECT_STREQ(e.what(), "Unterminated Fibonacci code");
  }
  // The largest code that fits in 64 bits still reads.
  std::string big = std::string(90, '0') + "1" + "1";
  position = 0;
  EXPECT_GT(GppUsPrivacy::ReadFibonacci(big, position), uint64_t(1) << 62);
}

TEST(GppUsPrivacyTest, BitFieldsNeverReadPastTheEnd) {
  EXPECT_EQ(GppUsPrivacy::ReadInt("0110", 1, 2), 3u);
  EXPECT_EQ(GppUsPrivacy::ReadInt("0110", 4, 0), 0u);
  EXPECT_THROW(GppUsPrivacy::ReadInt("0110", 3, 2), GppUsPrivacy::FormatException);
  EXPECT_THROW(GppUsPrivacy::ReadInt("0110", 5, 0), GppUsPrivacy::FormatException);
  EXPECT_THROW(GppUsPrivacy::ReadInt("0110", 1, std::numeric_limits<size_t>::max()), GppUsPrivacy::FormatException);
}

TEST(GppUsPrivacyTest, AHugeRangeCostsNothingAndDoesNotFit) {
  // One range from 1 to 1 + 2^50.
  std::string bits = gpp_test::Bits(3, 6) + gpp_test::Bits(1, 6) + gpp_test::Bits(1, 12) + "1" + gpp_test::Fibonacci(1) +
                     gpp_test::Fibonacci(uint64_t(1) << 50);
  auto header = gpp_test::ToBase64(bits);
  auto ids = GppUsPrivacy::ReadHeaderSectionIds(header, 3);
  ASSERT_TRUE(ids);
  EXPECT_EQ(ids->size(), 4u);
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut(header + "~a~b~c", "7"), OptOut());
  // Ranges after the cut are still read: a second range with no bit left breaks the header, so
  // the section-id text is used. The first range's length is chosen so that the bits end exactly
  // at a character boundary.
  const std::string front = gpp_test::Bits(3, 6) + gpp_test::Bits(1, 6) + gpp_test::Bits(2, 12) + "1" + gpp_test::Fibonacci(1);
  std::string span;
  for (uint64_t a = 1, b = 2; span.empty(); b = a + b, a = b - a)
    if (a >= (uint64_t(1) << 40) && (front.size() + gpp_test::Fibonacci(a).size()) % 6 == 0) span = gpp_test::Fibonacci(a);
  auto broken = gpp_test::ToBase64(front + span);
  EXPECT_EQ(GppUsPrivacy::ReadHeaderSectionIds(broken, 3), std::nullopt);
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut(broken + "~" + Section(7, 1, 0, 0), "7"), OptOut(true));
}

}  // namespace
