/*
 * Checks the ad event record on its own, without a client or a server: its JSON text, its readable
 * text form and the null checks in its constructor. Most tests start from one valid event with
 * zero numbers and change single members. Two rules run through them: zero values and empty texts
 * are real values and are written, while null is refused at construction but left out of the JSON
 * if set later.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "api/client/ClientErrors.h"
#include "api/client/JsonCodec.h"
#include "api/client/model/JsonSettings.h"
#include "api/events/adevent/AdEvent.h"
#include "tests/support/ClientTestSupport.h"

namespace ad_event_test {

using Velmo::BAdEventService::Model::AdEvent;
using Velmo::Client::CustomJsonCodec;
using Velmo::Client::DateTime;
using Velmo::Client::DateTimeKind;
using Velmo::Client::Decimal;
using Velmo::Client::Json;

class AdEventTest : public ::testing::Test {
 protected:
  // Kept as a fixture member so that the JSON defaults, which leave out null members, are in place
  // before each test body runs.
  testing_support::FacadeJsonDefaults jsonDefaults_;
};

// The result is dereferenced unchecked, so the text must be a valid decimal.
Decimal Amount(const char* text) { return *Decimal::Parse(text); }

// Braces give the default value of each type: zero for the amounts and the first day of year 1 for
// the dates. The texts are filled because the constructor rejects null ones.
AdEvent StringsOnly() {
  return AdEvent(0, "max", "banner", {}, "USD", "net", {}, {}, 0, "menu", 0, "DE", "cmp1", 0, {}, 0, "unit");
}

TEST_F(AdEventTest, StringsOnlyWritesAllSeventeenMembersWithZeroValues) {
  // No member is dropped for being zero, and the zero amounts are written as 0.0, not as 0.
  EXPECT_EQ(CustomJsonCodec().Serialize(StringsOnly()),
            R"({"session":0,"mediationName":"max","adType":"banner","revenue":0.0,"currency":"USD",)"
            R"("networkName":"net","adLoadTime":"0001-01-01T00:00:00","adWatchTime":"0001-01-01T00:00:00",)"
            R"("timeSinceLastLoadedAd":0,"adPlacement":"menu","campaignType":0,"country":"DE","cmp":"cmp1",)"
            R"("att":0,"adLoadedRevenue":0.0,"adUnitIdIndex":0,"adUnitId":"unit"})");
}

TEST_F(AdEventTest, DecimalAmountsKeepTheirExactDigits) {
  struct Case {
    const char* given;
    const char* written;
  };
  // A whole amount gains ".0", while given decimals stay as they are, so "1.50" keeps its last
  // zero. The long value is 2^96 - 1, with more digits than a double can hold, and the smallest
  // has 28 decimal places and must not turn into exponent form.
  for (const Case& c : {Case{"0.1", "0.1"}, Case{"2", "2.0"}, Case{"0.000123", "0.000123"}, Case{"1.50", "1.50"},
                        Case{"-0.75", "-0.75"}, Case{"79228162514264337593543950335", "79228162514264337593543950335.0"},
                        Case{"0.0000000000000000000000000001", "0.0000000000000000000000000001"}}) {
    SCOPED_TRACE(c.given);
    AdEvent event = StringsOnly();
    event.Revenue = Amount(c.given);
    event.AdLoadedRevenue = Amount(c.given);
    const std::string body = CustomJsonCodec().Serialize(event);
    // The comma is part of the search so that a longer number cannot match: "2.0" alone would also
    // be found in 2.05. Both amounts are followed by another member, so the comma is there.
    EXPECT_NE(body.find(std::string("\"revenue\":") + c.written + ","), std::string::npos) << body;
    EXPECT_NE(body.find(std::string("\"adLoadedRevenue\":") + c.written + ","), std::string::npos) << body;
  }
}

TEST_F(AdEventTest, DatesCarryTheirKind) {
  AdEvent event = StringsOnly();
  event.AdLoadTime = DateTime(2024, 3, 5, 14, 7, 9, 1'234'500, DateTimeKind::Utc);
  // The last argument is the offset in minutes: 120 becomes "+02:00". The UTC date above is marked
  // with "Z" instead.
  event.AdWatchTime = DateTime(2024, 3, 5, 16, 7, 9, 0, DateTimeKind::Local, 120);
  const Json body = Json::parse(CustomJsonCodec().Serialize(event));
  EXPECT_EQ(body["adLoadTime"], "2024-03-05T14:07:09.12345Z");
  EXPECT_EQ(body["adWatchTime"], "2024-03-05T16:07:09+02:00");
}

TEST_F(AdEventTest, ConstructorNamesTheFirstNullTextInMemberOrder) {
  // Returns the text "no error" when nothing is thrown, so accepted arguments can be checked with
  // the same comparison.
  auto messageOf = [](auto make) { return testing_support::ThrownMessage<std::invalid_argument>(make); };
  // With no arguments all texts are null and the first of them is named. The session comes earlier
  // but is a number, which falls back to a default and is not checked.
  EXPECT_EQ(messageOf([] { AdEvent(); }), "mediationName is a required property for AdEvent and cannot be null");
  EXPECT_EQ(messageOf([] { AdEvent(1, std::nullopt, std::nullopt, {}, "USD"); }),
            "mediationName is a required property for AdEvent and cannot be null");
  EXPECT_EQ(messageOf([] { AdEvent(0, "max", std::nullopt); }),
            "adType is a required property for AdEvent and cannot be null");
  EXPECT_EQ(messageOf([] { AdEvent(0, "m", "a", {}, "c", "n", {}, {}, 0, "p", 0, "DE", std::nullopt); }),
            "cmp is a required property for AdEvent and cannot be null");
  EXPECT_EQ(messageOf([] { AdEvent(0, "m", "a", {}, "c", "n", {}, {}, 0, "p", 0, "DE", "cmp", 0, {}, 0); }),
            "adUnitId is a required property for AdEvent and cannot be null");
  // Empty texts pass, as only null is refused.
  EXPECT_EQ(messageOf([] { AdEvent(0, "", "", {}, "", "", {}, {}, 0, "", 0, "", "", 0, {}, 0, ""); }), "no error");
  // The error's parameter name is the whole text, as the message.
  const auto error =
      testing_support::ErrorOf<Velmo::Client::ArgumentNullError>([] { AdEvent(0, "max", std::nullopt); });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->ParamName(), "adType is a required property for AdEvent and cannot be null");
}

TEST_F(AdEventTest, TextSetToNullAfterConstructionIsLeftOut) {
  AdEvent event = StringsOnly();
  event.Country.reset();
  const Json body = Json::parse(CustomJsonCodec().Serialize(event));
  EXPECT_FALSE(body.contains("country"));
  EXPECT_EQ(body.size(), 16U);
  EXPECT_EQ(Json::parse(event.ToJson()), body);
  // A null text still has its line in the readable form, with nothing after the colon and blank,
  // whereas the JSON drops the member.
  EXPECT_NE(event.ToString().find("\n  Country: \n"), std::string::npos);
}

TEST_F(AdEventTest, TextFormShowsEveryPropertyInOrder) {
  AdEvent event = StringsOnly();
  event.Session = 3;
  event.Revenue = Amount("0.0125");
  event.AdLoadTime = DateTime(2024, 3, 5, 14, 7, 9, 0, DateTimeKind::Utc);
  // This form differs from the JSON: a zero amount reads 0 and not 0.0, and dates are written
  // month first, without a fraction or a zone mark even for a UTC value.
  EXPECT_EQ(event.ToString(),
            "class AdEvent {\n"
            "  Session: 3\n"
            "  MediationName: max\n"
            "  AdType: banner\n"
            "  Revenue: 0.0125\n"
            "  Currency: USD\n"
            "  NetworkName: net\n"
            "  AdLoadTime: 03/05/2024 14:07:09\n"
            "  AdWatchTime: 01/01/0001 00:00:00\n"
            "  TimeSinceLastLoadedAd: 0\n"
            "  AdPlacement: menu\n"
            "  CampaignType: 0\n"
            "  Country: DE\n"
            "  Cmp: cmp1\n"
            "  Att: 0\n"
            "  AdLoadedRevenue: 0\n"
            "  AdUnitIdIndex: 0\n"
            "  AdUnitId: unit\n"
            "}\n");
  EXPECT_TRUE(event.Validate().empty());
}

}  // namespace
