/*
 * Pins the text forms of Uuid, DateTime and Decimal: which input Parse accepts, what the writers
 * give back and how values compare. Most tests walk a table and stream the row's input into the
 * failure message, so a broken row names itself. Malformed text makes Parse return an empty
 * result, while an impossible date given to the DateTime constructor or a bad format pattern
 * throws std::invalid_argument. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "api/client/model/DateTime.h"
#include "api/client/model/Decimal.h"
#include "api/client/model/Uuid.h"

namespace Velmo::Client {
namespace {

// In the brace form a number is judged by its value, not by its digit count. 0XA1B2C3D has seven
// digits and is padded to 0a1b2c3d, and 0x000a1b2c3d has ten but still fits 32 bits. Upper case
// and blanks between the parts are accepted there too.
TEST(UuidTest, ParsesEveryAcceptedFormIntoTheLowerCaseHyphenatedText) {
  const std::string canonical = "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9";
  for (std::string_view text : {"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9", "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9",
                                "{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}", "0a1b2c3d4e5f60718293a4b5c6d7e8f9",
                                "{0x0a1b2c3d,0x4e5f,0x6071,{0x82,0x93,0xa4,0xb5,0xc6,0xd7,0xe8,0xf9}}",
                                "{0XA1B2C3D,0X4E5F,0X6071,{0X82,0X93,0XA4,0XB5,0XC6,0XD7,0XE8,0XF9}}",
                                "{ 0x0a1b2c3d, 0x4e5f, 0x6071, { 0x82, 0x93, 0xa4, 0xb5, 0xc6, 0xd7, 0xe8, 0xf9 } }",
                                "{0x000a1b2c3d,0x4e5f,0x6071,{0x82,0x93,0xa4,0xb5,0xc6,0xd7,0xe8,0xf9}}"}) {
    auto uuid = Uuid::Parse(text);
    // An ASSERT, because the next line dereferences the result.
    ASSERT_TRUE(uuid) << text;
    EXPECT_EQ(uuid->ToString(), canonical) << text;
  }
  EXPECT_EQ(Uuid().ToString(), "00000000-0000-0000-0000-000000000000");
  EXPECT_TRUE(Uuid().IsZero());
  EXPECT_FALSE(Uuid::Parse(canonical)->IsZero());
}

TEST(UuidTest, RefusesMalformedText) {
  // The range limits sit next to accepted values: 0x10a1b2c3d needs more than 32 bits, and 0x100
  // is 256, one more than a byte holds. An opening brace without its closing one is refused as
  // well.
  for (std::string_view text : {"", "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f", "0a1b2c3d_4e5f_6071_8293_a4b5c6d7e8f9",
                                "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8fg", "{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9",
                                "0a1b2c3d-4e5f60718293-a4b5c6d7e8f9-",
                                // The hexadecimal structure: a number wider than its field, a
                                // missing prefix, number or brace, a byte short, junk after.
                                "{0x10a1b2c3d,0x4e5f,0x6071,{0x82,0x93,0xa4,0xb5,0xc6,0xd7,0xe8,0xf9}}",
                                "{0x0a1b2c3d,0x4e5f,0x6071,{0x82,0x93,0xa4,0xb5,0xc6,0xd7,0xe8,0x100}}",
                                "{0x0a1b2c3d,4e5f,0x6071,{0x82,0x93,0xa4,0xb5,0xc6,0xd7,0xe8,0xf9}}",
                                "{0x0a1b2c3d,0x,0x6071,{0x82,0x93,0xa4,0xb5,0xc6,0xd7,0xe8,0xf9}}",
                                "{0x0a1b2c3d,0x4e5f,0x6071,0x82,0x93,0xa4,0xb5,0xc6,0xd7,0xe8,0xf9}",
                                "{0x0a1b2c3d,0x4e5f,0x6071,{0x82,0x93,0xa4,0xb5,0xc6,0xd7,0xe8}}",
                                "{0x0a1b2c3d,0x4e5f,0x6071,{0x82,0x93,0xa4,0xb5,0xc6,0xd7,0xe8,0xf9}}x",
                                "{0x0a1b2c3d,0x4e5f,0x6071,{0x82,0x93,0xa4,0xb5,0xc6,0xd7,0xe8,0xfg}}"})
    EXPECT_FALSE(Uuid::Parse(text)) << text;
}

// The fraction argument counts ticks of 100 nanoseconds, so 1'230'000 of 10'000'000 is .123. The
// JSON form drops trailing zeros, and the point with them when the fraction is zero; the
// round-trip form keeps seven digits. The offset is in minutes: -(9 * 60 + 30) is -570, written
// -09:30.
TEST(DateTimeTest, JsonAndRoundTripFormsCarryTheFractionAndTheKind) {
  struct Case {
    DateTime value;
    std::string json;
    std::string roundTrip;
  };
  const Case cases[] = {
      {DateTime(), "0001-01-01T00:00:00", "0001-01-01T00:00:00.0000000"},
      {DateTime(2024, 2, 29, 13, 5, 9, 1'230'000, DateTimeKind::Utc), "2024-02-29T13:05:09.123Z",
       "2024-02-29T13:05:09.1230000Z"},
      {DateTime(1999, 12, 31, 23, 59, 59, 9'999'999, DateTimeKind::Local, 2 * 60), "1999-12-31T23:59:59.9999999+02:00",
       "1999-12-31T23:59:59.9999999+02:00"},
      {DateTime(2000, 1, 1, 0, 0, 0, 0, DateTimeKind::Local, -(9 * 60 + 30)), "2000-01-01T00:00:00-09:30",
       "2000-01-01T00:00:00.0000000-09:30"},
      {DateTime(9999, 12, 31, 23, 59, 59, 0, DateTimeKind::Utc), "9999-12-31T23:59:59Z", "9999-12-31T23:59:59.0000000Z"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.ToIso8601(), c.json);
    EXPECT_EQ(c.value.ToRoundTrip(), c.roundTrip);
    // Both written forms must read back to the value they came from, so dropping zeros in the JSON
    // form loses nothing.
    EXPECT_EQ(DateTime::Parse(c.json), c.value) << c.json;
    EXPECT_EQ(DateTime::Parse(c.roundTrip), c.value) << c.roundTrip;
  }
}

TEST(DateTimeTest, CalendarArithmeticMatchesKnownDays) {
  // 1970-01-01 is day 719,162 after 0001-01-01; leap rules of 1900 and 2000 differ.
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 719162LL * 86400 * DateTime::kTicksPerSecond);
  EXPECT_EQ(DateTime::FromSystemTime(std::chrono::system_clock::time_point{}).ToIso8601(), "1970-01-01T00:00:00Z");
  // The dates sit around leap days and year ends, where a wrong count of leap years would move the
  // result by a day.
  for (auto [y, m, d] : {std::tuple{1900, 2, 28}, {1900, 3, 1}, {2000, 2, 29}, {2000, 12, 31}, {2400, 12, 31},
                         {1600, 2, 29}, {1, 12, 31}}) {
    // Noon keeps the ticks from being a whole number of days, so FromTicks has to split the day
    // from the time.
    const DateTime value(y, m, d, 12);
    EXPECT_EQ(DateTime::FromTicks(value.Ticks()), value);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%02d/%02d/%04d 12:00:00", m, d, y);
    EXPECT_EQ(value.ToGeneralText(), expected);
  }
  // 1900 is divisible by 100 but not by 400, so its February ends on the 28th.
  EXPECT_THROW(DateTime(1900, 2, 29), std::invalid_argument);
  EXPECT_THROW(DateTime(2023, 13, 1), std::invalid_argument);
}

TEST(DateTimeTest, RefusesMalformedText) {
  // The last row has a valid shape but eight fraction digits. Rounded to seven they carry into the
  // next second, which would be in the year 10000, past the last year a DateTime holds.
  for (std::string_view text : {"", "2024-01-01", "2024-01-01 10:00:00", "2024-02-30T00:00:00", "2024-01-01T24:00:00",
                                "2024-01-01T10:00:00.", "2024-01-01T10:00:00+2", "2024-01-01T10:00:00+02:",
                                "2024-01-01T10:00:00+02:60", "2024-01-01T10:00:00Zjunk", "2024-01-01T10:00:00+15:00",
                                "9999-12-31T23:59:59.99999995"})
    EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTimeTest, ReadsNanosecondsAndCompactOffsets) {
  struct Case {
    std::string_view text;
    std::string json;
  };
  // Digits past the seventh are rounded, not cut: .123456789 becomes .1234568 and .12345674
  // becomes .1234567. A carry can run through the whole date, as .99999999 at 23:59:59 gives
  // midnight of the next day.
  const Case cases[] = {
      {"2024-01-01T10:00:00.123456789Z", "2024-01-01T10:00:00.1234568Z"},
      {"2024-01-01T10:00:00.12345674Z", "2024-01-01T10:00:00.1234567Z"},
      {"2024-01-01T23:59:59.99999999Z", "2024-01-02T00:00:00Z"},
      {"2024-01-01T10:00:00+0200", "2024-01-01T10:00:00+02:00"},
      {"2024-01-01T10:00:00-05", "2024-01-01T10:00:00-05:00"},
  };
  for (const Case& c : cases) {
    auto parsed = DateTime::Parse(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(parsed->ToIso8601(), c.json) << c.text;
  }
}

TEST(DateTimeTest, FormatsStandardAndCustomPatterns) {
  const DateTime local(2024, 3, 9, 17, 5, 4, 1'200'000, DateTimeKind::Local, 330);
  const DateTime utc(2024, 3, 10, 0, 0, 0, 0, DateTimeKind::Utc);
  struct Case {
    // A reference member works even for the row built from a temporary: brace initialization of an
    // aggregate extends that temporary's life to the table's.
    const DateTime& value;
    std::string_view format;
    std::string text;
  };
  // The f letters write a fixed number of digits, while F drops trailing zeros and, for a zero
  // fraction, the point before it. K gives the offset for Local, Z for Utc and nothing for a value
  // without a kind. An empty pattern means the same as "o".
  const Case cases[] = {
      {local, "o", "2024-03-09T17:05:04.1200000+05:30"},
      {local, "", "2024-03-09T17:05:04.1200000+05:30"},
      {local, "s", "2024-03-09T17:05:04"},
      {utc, "u", "2024-03-10 00:00:00Z"},
      {local, "d", "03/09/2024"},
      {local, "D", "Saturday, 09 March 2024"},
      {utc, "R", "Sun, 10 Mar 2024 00:00:00 GMT"},
      {local, "G", "03/09/2024 17:05:04"},
      {local, "yyyy-MM-dd HH:mm:ss.fff zzz", "2024-03-09 17:05:04.120 +05:30"},
      {local, "yy M d h:m:s tt", "24 3 9 5:5:4 PM"},
      {utc, "hh tt z zz", "12 AM +0 +00"},
      {local, "ss.FFFFFFF", "04.12"},
      {utc, "ss.FFF", "00"},
      {local, "'at' HH\\h 'K:'K", "at 17h K:+05:30"},
      {utc, "yyyyMMddTHHmmssK", "20240310T000000Z"},
      {DateTime(5, 1, 1), "yyyy|yyyyy|K", "0005|00005|"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.text) << c.format;
  EXPECT_THROW(utc.ToString("x"), std::invalid_argument);
  // A tick is the seventh fraction digit, so eight f letters ask for more than a value has.
  EXPECT_THROW(utc.ToString("ffffffff"), std::invalid_argument);
}

TEST(DecimalTest, KeepsTheGivenDigitsAndScale) {
  struct Case {
    std::string_view input;
    std::string text;
    std::string json;
  };
  // Leading zeros go, but trailing fraction zeros stay, because they are the scale. An exponent is
  // worked into the digits: 1.5e2 is 150. The JSON form adds .0 only where the text has no
  // fraction. The largest row is 2^96 - 1, and a negative zero loses its sign.
  const Case cases[] = {
      {"0", "0", "0.0"},
      {"12.50", "12.50", "12.50"},
      {"-0.000100", "-0.000100", "-0.000100"},
      {"007", "7", "7.0"},
      {"1.5e2", "150", "150.0"},
      {"125e-3", "0.125", "0.125"},
      {"0.1234567890123456789012345678", "0.1234567890123456789012345678", "0.1234567890123456789012345678"},
      {"79228162514264337593543950335", "79228162514264337593543950335", "79228162514264337593543950335.0"},
      {"-0.0", "0.0", "0.0"},
  };
  for (const Case& c : cases) {
    auto value = Decimal::Parse(c.input);
    ASSERT_TRUE(value) << c.input;
    EXPECT_EQ(value->ToString(), c.text) << c.input;
    EXPECT_EQ(value->ToJsonNumber(), c.json) << c.input;
  }
  EXPECT_EQ(Decimal(-42).ToString(), "-42");
  // The smallest 64-bit integer has no positive counterpart in its own type, so it shows that the
  // sign is split off without overflow.
  EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::min()).ToString(), "-9223372036854775808");
}

TEST(DecimalTest, RefusesWhatADecimalCannotHold) {
  // The long integer is 2^96, one past the largest value, and the long fraction has 29 digits
  // where 28 are accepted.
  for (std::string_view text : {"", "-", ".", "1.2.3", "12a", "1e", "79228162514264337593543950336",
                                "0.12345678901234567890123456789", "NaN", "0x10"})
    EXPECT_FALSE(Decimal::Parse(text)) << text;
}

TEST(DecimalTest, ComparesByValue) {
  EXPECT_EQ(*Decimal::Parse("1.5"), *Decimal::Parse("1.50"));
  EXPECT_EQ(*Decimal::Parse("0.00"), Decimal());
  EXPECT_NE(*Decimal::Parse("1.5"), *Decimal::Parse("-1.5"));
  EXPECT_NE(*Decimal::Parse("1.5"), *Decimal::Parse("15"));
  EXPECT_TRUE(Decimal::Parse("0.000")->IsZero());

  // Ordered pairs, smaller first.
  const std::pair<std::string_view, std::string_view> ordered[] = {
      {"-2", "0.1"}, {"-1.5", "-1.25"}, {"0.99", "1"}, {"1.0", "1.01"}, {"9", "10.00"}, {"-0.001", "0"}};
  // The pairs differ in sign or scale, so comparing bare digits would fail: 0.99 is below 1
  // although 99 is above 1.
  for (const auto& [low, high] : ordered) {
    EXPECT_LT(*Decimal::Parse(low), *Decimal::Parse(high)) << low << " < " << high;
    EXPECT_GT(*Decimal::Parse(high), *Decimal::Parse(low)) << high << " > " << low;
  }
  // This compares the optionals themselves; as both hold a value, std::optional compares the
  // decimals inside.
  EXPECT_TRUE(Decimal::Parse("1.50") <= Decimal::Parse("1.5"));
  EXPECT_FALSE(*Decimal::Parse("1.0") > Decimal(1));
}

}  // namespace
}  // namespace Velmo::Client
