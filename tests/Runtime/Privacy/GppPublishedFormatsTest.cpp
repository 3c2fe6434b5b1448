#include <gtest/gtest.h>

#include <map>

#include "Runtime/Privacy/GppUsPrivacy.h"
#include "tests/Runtime/Privacy/GppTestEncoder.h"

// Strings written field by field from the published GPP and TCF v2 formats, independently of
// the decoder's own offset tables: if a layout pointed one field off, the neighbouring notice,
// sensitive-data and MSPA fields (all filled in below) would answer in its place.
namespace {

using Velmo::GppUsPrivacy;
using Ids = std::vector<int64_t>;
using OptOut = std::optional<bool>;

struct Field {
  const char* name;
  int width;
};
using FieldList = std::vector<Field>;

const FieldList kMspa = {{"MspaCoveredTransaction", 2}, {"MspaOptOutOptionMode", 2}, {"MspaServiceProviderMode", 2}};

FieldList With(FieldList front, const FieldList& back) {
  front.insert(front.end(), back.begin(), back.end());
  return front;
}

struct PublishedSection {
  int64_t id;
  const char* name;
  FieldList fields;
};

const std::vector<PublishedSection>& Sections() {
  static const std::vector<PublishedSection> sections = {
      {7, "usnat",
       With({{"Version", 6}, {"SharingNotice", 2}, {"SaleOptOutNotice", 2}, {"SharingOptOutNotice", 2},
             {"TargetedAdvertisingOptOutNotice", 2}, {"SensitiveDataProcessingOptOutNotice", 2},
             {"SensitiveDataLimitUseNotice", 2}, {"SaleOptOut", 2}, {"SharingOptOut", 2}, {"TargetedAdvertisingOptOut", 2},
             {"SensitiveDataProcessing", 24}, {"KnownChildSensitiveDataConsents", 4}, {"PersonalDataConsents", 2}},
            kMspa)},
      {8, "usca",
       With({{"Version", 6}, {"SaleOptOutNotice", 2}, {"SharingOptOutNotice", 2}, {"SensitiveDataLimitUseNotice", 2},
             {"SaleOptOut", 2}, {"SharingOptOut", 2}, {"SensitiveDataProcessing", 18},
             {"KnownChildSensitiveDataConsents", 4}, {"PersonalDataConsents", 2}},
            kMspa)},
      {9, "usva",
       With({{"Version", 6}, {"SharingNotice", 2}, {"SaleOptOutNotice", 2}, {"TargetedAdvertisingOptOutNotice", 2},
             {"SaleOptOut", 2}, {"TargetedAdvertisingOptOut", 2}, {"SensitiveDataProcessing", 16},
             {"KnownChildSensitiveDataConsents", 2}},
            kMspa)},
      {10, "usco",
       With({{"Version", 6}, {"SharingNotice", 2}, {"SaleOptOutNotice", 2}, {"TargetedAdvertisingOptOutNotice", 2},
             {"SaleOptOut", 2}, {"TargetedAdvertisingOptOut", 2}, {"SensitiveDataProcessing", 14},
             {"KnownChildSensitiveDataConsents", 2}},
            kMspa)},
      {11, "usut",
       With({{"Version", 6}, {"SharingNotice", 2}, {"SaleOptOutNotice", 2}, {"TargetedAdvertisingOptOutNotice", 2},
             {"SensitiveDataProcessingOptOutNotice", 2}, {"SaleOptOut", 2}, {"TargetedAdvertisingOptOut", 2},
             {"SensitiveDataProcessing", 16}, {"KnownChildSensitiveDataConsents", 2}},
            kMspa)},
      {12, "usct",
       With({{"Version", 6}, {"SharingNotice", 2}, {"SaleOptOutNotice", 2}, {"TargetedAdvertisingOptOutNotice", 2},
             {"SaleOptOut", 2}, {"TargetedAdvertisingOptOut", 2}, {"SensitiveDataProcessing", 16},
             {"KnownChildSensitiveDataConsents", 6}},
            kMspa)},
  };
  return sections;
}

bool IsOptOutField(const std::string& name) {
  return name == "SaleOptOut" || name == "SharingOptOut" || name == "TargetedAdvertisingOptOut";
}

// A consent form's section: version 1, every notice "provided" (1), every sensitive-data and
// child-consent pair 1, MSPA fields 1, 2, 1, and the given opt-out values (others 0).
std::string Encode(const FieldList& fields, const std::map<std::string, int>& optOuts, bool urlSafe = true) {
  std::string bits;
  for (auto& field : fields) {
    const std::string name = field.name;
    uint64_t value = 0;
    if (name == "Version") {
      value = 1;
    } else if (IsOptOutField(name)) {
      auto it = optOuts.find(name);
      value = it == optOuts.end() ? 0 : uint64_t(it->second);
    } else if (name == "MspaOptOutOptionMode") {
      value = 2;
    } else {
      for (int i = 0; i < field.width; i += 2) value = (value << 2) | 1;  // 01 in every pair
    }
    bits += gpp_test::Bits(value, field.width);
  }
  return gpp_test::ToBase64(bits, urlSafe);
}

TEST(GppPublishedFormatsTest, UsSectionsWrittenFromTheirFieldListsDecode) {
  for (auto& section : Sections()) {
    SCOPED_TRACE(section.name);
    std::vector<std::string> optOutFields;
    for (auto& field : section.fields)
      if (IsOptOutField(field.name)) optOutFields.push_back(field.name);
    const std::string header = gpp_test::Header({section.id});
    auto decode = [&](const std::map<std::string, int>& values, bool urlSafe) {
      return GppUsPrivacy::TryGetOptOut(header + "~" + Encode(section.fields, values, urlSafe), "");
    };
    for (bool urlSafe : {true, false}) {
      std::map<std::string, int> allNo, none;
      for (auto& name : optOutFields) allNo[name] = 2;
      EXPECT_EQ(decode(allNo, urlSafe), OptOut(false));
      EXPECT_EQ(decode(none, urlSafe), OptOut());
      for (auto& name : optOutFields) {
        auto one = allNo;
        one[name] = 1;
        EXPECT_EQ(decode(one, urlSafe), OptOut(true)) << name;
        std::map<std::string, int> alone = {{name, 1}};
        EXPECT_EQ(decode(alone, urlSafe), OptOut(true)) << name << " alone";
      }
    }
    // The global privacy control sub-section after '.' changes nothing.
    std::map<std::string, int> allNo;
    for (auto& name : optOutFields) allNo[name] = 2;
    EXPECT_EQ(GppUsPrivacy::TryGetOptOut(header + "~" + Encode(section.fields, allNo) + ".YA", ""), OptOut(false));
  }
}

TEST(GppPublishedFormatsTest, HeadersWithFibonacciCodedRanges) {
  // Written by hand from the header format: type 3, version 1, the range count, then per range
  // a single/range bit and Fibonacci-coded offsets.
  struct Case {
    const char* header;
    Ids ids;
  };
  const std::vector<Case> cases = {
      {"DBABM", {2}},                      // EU TCF v2 only
      {"DBACNY", {2, 6}},                  // EU TCF v2 and US Privacy v1
      {"DBABLA", {7}},                     // US national, padded with a zero character
      {"DBABBg", {8}},                     // California
      {"DBACOP", {2, 7, 8}},               // single 2, then the range 7..8
      {"DBADNb", {2, 6, 7}},               // three singles
      {"DBACLM", {7, 9}},                  // offsets from the previous end
      {"DBADOMYw", {2, 7, 8, 9, 10, 11, 12, 15}},
      {"DBABrJg", {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
  };
  for (auto& c : cases) EXPECT_EQ(GppUsPrivacy::ReadHeaderSectionIds(c.header, 32), c.ids) << c.header;
}

TEST(GppPublishedFormatsTest, AWholeStringOfSeveralSectionsInMixedAlphabets) {
  const std::string tcf = "CPXxRfAPXxRfAAfKABENB-CgAAAAAAAAAAYgAAAAAAAA";
  const auto& national = Sections()[0].fields;
  const auto& california = Sections()[1].fields;
  auto gpp = [&](int nationalSale, int californiaSharing) {
    // The header lists 2, 7 and 8: TCF in the URL-safe alphabet, California in the standard one.
    return "DBACOP~" + tcf + "~" + Encode(national, {{"SaleOptOut", nationalSale}, {"SharingOptOut", 2}}) + ".YA~" +
           Encode(california, {{"SaleOptOut", 2}, {"SharingOptOut", californiaSharing}}, false);
  };
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut(gpp(2, 2), "2_7_8"), OptOut(false));
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut(gpp(1, 2), "2_7_8"), OptOut(true));
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut(gpp(2, 1), "2_7_8"), OptOut(true));
  // Cut anywhere: too few pieces give no answer; then the whole national section says no; the
  // California opt-out counts once its field (bits 14 and 15, in the third character) is there.
  const std::string whole = gpp(2, 1);
  const size_t californiaStart = whole.rfind('~') + 1;
  for (size_t length = 0; length < whole.size(); ++length) {
    OptOut expected = length < californiaStart ? OptOut() : OptOut(length >= californiaStart + 3);
    EXPECT_EQ(GppUsPrivacy::TryGetOptOut(whole.substr(0, length), "2_7_8"), expected) << length;
  }
}

TEST(GppPublishedFormatsTest, AHeaderBrokenInsideAFibonacciCodeBreaksTheWholeString) {
  const std::string national = gpp_test::UsCore(GppUsPrivacy::UsNational, 1, 0, 0);
  // One single-id range whose Fibonacci code never closes: the string is broken, and the
  // section-id key does not stand in for its header.
  EXPECT_EQ(GppUsPrivacy::ReadHeaderSectionIds("DBABAA", 10), std::nullopt);
  EXPECT_EQ(GppUsPrivacy::TryGetOptOut("DBABAA~" + national, "7"), OptOut());
  // A header that is merely not one (wrong type, too short, not Base64) lets it stand in.
  for (std::string header : {"ABABLA", "DBA", "DB*BLA", ""})
    EXPECT_EQ(GppUsPrivacy::TryGetOptOut(header + "~" + national, "7"), OptOut(true)) << header;
}

// The TCF v2 core segment, read with the same bit reader: the IAB's example string.
TEST(GppPublishedFormatsTest, TheCoreOfARealTcfV2String) {
  auto bits = GppUsPrivacy::DecodeBits("CPXxRfAPXxRfAAfKABENB-CgAAAAAAAAAAYgAAAAAAAA");
  ASSERT_TRUE(bits);
  struct Case {
    const char* field;
    size_t offset, width;
    uint64_t value;
  };
  const std::vector<Case> cases = {
      {"Version", 0, 6, 2},
      {"Created (deciseconds)", 6, 36, 16504920000},  // 2022-04-20
      {"LastUpdated", 42, 36, 16504920000},
      {"CmpId", 78, 12, 31},
      {"CmpVersion", 90, 12, 640},
      {"ConsentScreen", 102, 6, 1},
      {"ConsentLanguage first letter", 108, 6, 'E' - 'A'},
      {"ConsentLanguage second letter", 114, 6, 'N' - 'A'},
      {"VendorListVersion", 120, 12, 126},
      {"TcfPolicyVersion", 132, 6, 2},
      {"IsServiceSpecific", 138, 1, 1},
      {"PurposesConsent", 152, 24, 0},
      {"PublisherCC first letter", 201, 6, 'D' - 'A'},
      {"PublisherCC second letter", 207, 6, 'E' - 'A'},
      {"MaxVendorId", 213, 16, 0},
  };
  for (auto& c : cases) EXPECT_EQ(GppUsPrivacy::ReadInt(*bits, c.offset, c.width), c.value) << c.field;
}

}  // namespace
