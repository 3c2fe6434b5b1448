/*
 * Pins how the two progress records, one with and one without the vendor ad id, are written as
 * request body, indented JSON and text. Full records with distinct values are built by two
 * helpers, and a table of single-member changes, shared through templates, is run against both
 * types. The rule behind the table is that unset members, a zero level and a zero offer id are
 * left out, while empty strings and enum values numbered 0 are written. No server or client is
 * involved.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "api/client/JsonCodec.h"
#include "api/events/level/ProgressLogRequest.h"
#include "api/events/level/ProgressLogWithoutAdIdsRequest.h"

namespace progress_log_requests_test {

using Velmo::BLevelApi::Model::ProgressLogRequest;
using Velmo::BLevelApi::Model::ProgressLogWithoutAdIdsRequest;
using Velmo::Client::CustomJsonCodec;
using Velmo::Client::Json;
using Velmo::Client::Uuid;

// Parsed from upper case on purpose: every expected body and text below shows it in lower case.
const Uuid kOffer = *Uuid::Parse("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");

// The body exactly as the runtime's codec writes it.
template <class R>
std::string Body(const R& record) {
  // This is the compact form without blanks or line breaks; the record's own ToJson indents, so
  // the two agree only on an empty record.
  return CustomJsonCodec().Serialize(record);
}

// Every member is away from its default and no two strings are equal, so a swapped constructor
// argument shows up in the tests.
ProgressLogRequest FullRecord() {
  return ProgressLogRequest(7, ProgressLogRequest::LevelTypeEnum::TYPE2, ProgressLogRequest::PlatformEnum::ANDROID,
                            "net", "camp", "chan", "dev", "vendor", "1.4.2", kOffer);
}

// Body order is not constructor order: the constructor takes level, type, platform, but the body
// starts with type, platform, level. The enumerator TYPE2 is written as "TYPE_2".
TEST(ProgressLogRequestTest, FullRecordWritesEveryMemberInBodyOrder) {
  EXPECT_EQ(Body(FullRecord()),
            R"({"levelType":"TYPE_2","platform":"ANDROID","level":7,"network":"net","campaign":"camp",)"
            R"("channel":"chan","deviceId":"dev","vendorAdId":"vendor","appVersion":"1.4.2",)"
            R"("offerId":"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"})");
}

// With nothing set no member is left to write, and indentation adds no line break inside the empty
// object.
TEST(ProgressLogRequestTest, DefaultRecordIsAnEmptyObject) {
  EXPECT_EQ(Body(ProgressLogRequest()), "{}");
  EXPECT_EQ(Body(ProgressLogWithoutAdIdsRequest()), "{}");
  EXPECT_EQ(ProgressLogRequest().ToJson(), "{}");
}

// Same values as FullRecord minus the vendor ad id, which lets both types share one table of
// cases. It writes nine members instead of ten.
ProgressLogWithoutAdIdsRequest FullRecordWithoutAdIds() {
  return ProgressLogWithoutAdIdsRequest(7, ProgressLogWithoutAdIdsRequest::LevelTypeEnum::TYPE2,
                                        ProgressLogWithoutAdIdsRequest::PlatformEnum::ANDROID, "net", "camp", "chan",
                                        "dev", "1.4.2", kOffer);
}

// One member of a full record changed, and what the body must then hold under its name.
template <class R>
struct MemberCase {
  const char* name;
  // Applied to a copy of the full record, and must touch just the one member named below, because
  // the size check allows for a single loss.
  std::function<void(R&)> change;
  const char* member;
  std::optional<Json> expected;  // nothing: the member is absent
};

// Cases common to both records: every member at its default is left out, set values are kept.
template <class R>
std::vector<MemberCase<R>> SharedMemberCases() {
  using Type = typename R::LevelTypeEnum;
  using Platform = typename R::PlatformEnum;
  // Optional members are dropped only when unset, so an empty network stays as "" and TYPE1 and
  // IOS are written despite their number 0. Level is a plain number, so 0 means absent, while 1
  // and -3 are kept.
  return {
      {"level zero", [](R& r) { r.Level = 0; }, "level", std::nullopt},
      {"level one", [](R& r) { r.Level = 1; }, "level", Json(1)},
      {"negative level", [](R& r) { r.Level = -3; }, "level", Json(-3)},
      {"type not set", [](R& r) { r.LevelType.reset(); }, "levelType", std::nullopt},
      {"TYPE1 is numbered 0 yet written", [](R& r) { r.LevelType = Type::TYPE1; }, "levelType", Json("TYPE_1")},
      {"TYPE3", [](R& r) { r.LevelType = Type::TYPE3; }, "levelType", Json("TYPE_3")},
      {"TYPE4", [](R& r) { r.LevelType = Type::TYPE4; }, "levelType", Json("TYPE_4")},
      {"TYPE5", [](R& r) { r.LevelType = Type::TYPE5; }, "levelType", Json("TYPE_5")},
      {"platform not set", [](R& r) { r.Platform.reset(); }, "platform", std::nullopt},
      {"IOS is numbered 0 yet written", [](R& r) { r.Platform = Platform::IOS; }, "platform", Json("IOS")},
      {"null network", [](R& r) { r.Network.reset(); }, "network", std::nullopt},
      {"empty network", [](R& r) { r.Network = ""; }, "network", Json("")},
      {"null campaign", [](R& r) { r.Campaign.reset(); }, "campaign", std::nullopt},
      {"empty campaign", [](R& r) { r.Campaign = ""; }, "campaign", Json("")},
      {"null channel", [](R& r) { r.Channel.reset(); }, "channel", std::nullopt},
      {"null device id", [](R& r) { r.DeviceId.reset(); }, "deviceId", std::nullopt},
      {"null app version", [](R& r) { r.AppVersion.reset(); }, "appVersion", std::nullopt},
      {"empty app version", [](R& r) { r.AppVersion = ""; }, "appVersion", Json("")},
      {"zero offer id", [](R& r) { r.OfferId = Uuid(); }, "offerId", std::nullopt},
      {"upper-case offer id is written in lower case",
       [](R& r) { r.OfferId = *Uuid::Parse("FFFFFFFF-0000-ABCD-EF01-23456789ABCD"); }, "offerId",
       Json("ffffffff-0000-abcd-ef01-23456789abcd")},
  };
}

// Changes one member at a time and checks both that member and the size of the body, so a change
// that also adds or drops another member is caught.
template <class R>
void ExpectMemberCases(const R& full, const std::vector<MemberCase<R>>& cases, std::size_t fullSize) {
  // Confirms the starting point; if the full record already lacked a member, the sizes below would
  // mean nothing.
  ASSERT_EQ(Json::parse(Body(full)).size(), fullSize);
  for (const MemberCase<R>& c : cases) {
    SCOPED_TRACE(c.name);
    // A new copy for each case, so changes do not add up.
    R record = full;
    c.change(record);
    const Json body = Json::parse(Body(record));
    if (c.expected) {
      // Must come before the lookup, since indexing a constant Json by an absent key is not
      // allowed.
      ASSERT_TRUE(body.contains(c.member));
      EXPECT_EQ(body[c.member], *c.expected);
    } else {
      EXPECT_FALSE(body.contains(c.member));
    }
    // With ten members in the full record, a dropped one leaves nine and a changed one leaves ten.
    EXPECT_EQ(body.size(), c.expected ? fullSize : fullSize - 1);
    // Checked at compile time for this type alone; in the other record the vendor ad id is a
    // normal member.
    if constexpr (std::is_same_v<R, ProgressLogWithoutAdIdsRequest>) {
      EXPECT_FALSE(body.contains("vendorAdId"));
    }
  }
}

TEST(ProgressLogRequestTest, MembersAtTheirDefaultAreLeftOutAndOthersKept) {
  auto cases = SharedMemberCases<ProgressLogRequest>();
  // Added here and not in the shared table because the other record has no VendorAdId field, so
  // such a lambda would not compile for it.
  cases.push_back({"null vendor ad id", [](auto& r) { r.VendorAdId.reset(); }, "vendorAdId", std::nullopt});
  cases.push_back({"empty vendor ad id", [](auto& r) { r.VendorAdId = ""; }, "vendorAdId", Json("")});
  ExpectMemberCases(FullRecord(), cases, 10);
}

TEST(ProgressLogWithoutAdIdsRequestTest, MembersAtTheirDefaultAreLeftOutAndOthersKept) {
  ExpectMemberCases(FullRecordWithoutAdIds(), SharedMemberCases<ProgressLogWithoutAdIdsRequest>(), 9);
}

// Reads the fields directly, so an error in the constructor can be told from an error in writing
// the body.
TEST(ProgressLogRequestTest, ConstructorStoresEachValueUnderItsProperty) {
  const ProgressLogRequest record = FullRecord();
  EXPECT_EQ(record.Level, 7);
  EXPECT_EQ(record.LevelType, ProgressLogRequest::LevelTypeEnum::TYPE2);
  EXPECT_EQ(record.Platform, ProgressLogRequest::PlatformEnum::ANDROID);
  EXPECT_EQ(record.Network, "net");
  EXPECT_EQ(record.Campaign, "camp");
  EXPECT_EQ(record.Channel, "chan");
  EXPECT_EQ(record.DeviceId, "dev");
  EXPECT_EQ(record.VendorAdId, "vendor");
  EXPECT_EQ(record.AppVersion, "1.4.2");
  EXPECT_EQ(record.OfferId, kOffer);
}

// The text form follows constructor order and prints enumerator names (TYPE2, not "TYPE_2").
TEST(ProgressLogRequestTest, TextFormListsPropertiesInTheirOrder) {
  EXPECT_EQ(FullRecord().ToString(),
            "class ProgressLogRequest {\n"
            "  Level: 7\n"
            "  LevelType: TYPE2\n"
            "  Platform: ANDROID\n"
            "  Network: net\n"
            "  Campaign: camp\n"
            "  Channel: chan\n"
            "  DeviceId: dev\n"
            "  VendorAdId: vendor\n"
            "  AppVersion: 1.4.2\n"
            "  OfferId: 0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9\n"
            "}\n");
  // Unlike JSON, the text leaves nothing out: unset members have an empty value, and the level and
  // offer id show their zeros.
  EXPECT_EQ(ProgressLogRequest().ToString(),
            "class ProgressLogRequest {\n"
            "  Level: 0\n"
            "  LevelType: \n"
            "  Platform: \n"
            "  Network: \n"
            "  Campaign: \n"
            "  Channel: \n"
            "  DeviceId: \n"
            "  VendorAdId: \n"
            "  AppVersion: \n"
            "  OfferId: 00000000-0000-0000-0000-000000000000\n"
            "}\n");
}

// The type is written before the level because of the fixed member order, not because it was set
// first.
TEST(ProgressLogRequestTest, IndentedJsonUsesTwoBlanks) {
  ProgressLogRequest record;
  record.LevelType = ProgressLogRequest::LevelTypeEnum::TYPE1;
  record.Level = 3;
  EXPECT_EQ(record.ToJson(), "{\n  \"levelType\": \"TYPE_1\",\n  \"level\": 3\n}");
}

// The empty network shows the difference between the forms: JSON keeps it as "", while in the text
// it looks just like an unset one.
TEST(ProgressLogWithoutAdIdsRequestTest, BodyAndTextHaveNoVendorAdId) {
  const ProgressLogWithoutAdIdsRequest record(
      2, ProgressLogWithoutAdIdsRequest::LevelTypeEnum::TYPE1, ProgressLogWithoutAdIdsRequest::PlatformEnum::ANDROID,
      "", "camp", "chan", "dev", "1.4.2", kOffer);
  EXPECT_EQ(Body(record),
            R"({"levelType":"TYPE_1","platform":"ANDROID","level":2,"network":"","campaign":"camp",)"
            R"("channel":"chan","deviceId":"dev","appVersion":"1.4.2",)"
            R"("offerId":"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"})");
  EXPECT_EQ(record.ToString(),
            "class ProgressLogWithoutAdIdsRequest {\n"
            "  Level: 2\n"
            "  LevelType: TYPE1\n"
            "  Platform: ANDROID\n"
            "  Network: \n"
            "  Campaign: camp\n"
            "  Channel: chan\n"
            "  DeviceId: dev\n"
            "  AppVersion: 1.4.2\n"
            "  OfferId: 0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9\n"
            "}\n");
}

// Casting between the two enums works only while both number their level types alike. Inserting or
// reordering a value in one of them would break this test.
TEST(ProgressLogWithoutAdIdsRequestTest, LevelTypesConvertByNumber) {
  using WithIds = ProgressLogRequest::LevelTypeEnum;
  using WithoutIds = ProgressLogWithoutAdIdsRequest::LevelTypeEnum;
  for (WithIds type : {WithIds::TYPE1, WithIds::TYPE2, WithIds::TYPE3, WithIds::TYPE4, WithIds::TYPE5}) {
    ProgressLogWithoutAdIdsRequest record;
    record.LevelType = static_cast<WithoutIds>(type);
    ProgressLogRequest original;
    original.LevelType = type;
    // Compares the written names, so equal numbers with different names would also fail.
    EXPECT_EQ(Json::parse(Body(record))["levelType"], Json::parse(Body(original))["levelType"]);
  }
}

// Even a record with nothing set yields no validation results, so Validate cannot be used to
// detect an incomplete record.
TEST(ProgressLogRequestTest, ValidateReportsNothing) {
  EXPECT_TRUE(ProgressLogRequest().Validate().empty());
  EXPECT_TRUE(FullRecord().Validate().empty());
  EXPECT_TRUE(ProgressLogWithoutAdIdsRequest().Validate().empty());
}

}  // namespace
