/*
 * Turns one parsed JSON value into a text, bool, number, UUID, date-time, decimal or enum number
 * for the JsonValue specializations, and gives files their refusals. The kind is checked before a
 * value is taken out, and a target passed by reference is assigned last, so a failed read leaves
 * it as it was. Failures go through the ReadContext, whose Fail and FailKind do not return. The
 * context also gives back the written digits of a number where the document kept them.
 */
#include "api/client/model/JsonValue.h"

#include <cmath>

#include "api/client/FileParameter.h"
#include "api/client/model/ErrorExcerpt.h"
#include "api/client/model/JsonErrors.h"
#include "api/client/model/NumberText.h"


namespace Velmo::Client::json_value {
// Must run before get_ref, which on a wrong kind throws the library's own type error instead of
// JsonDecodeError. It returns only when ok is true, so the lines after a call may rely on the
// kind.
void RequireKind(bool ok, std::string_view expected, const Json& json, ReadContext& context) {
  if (!ok) context.FailKind(expected, json);
}

void ReadText(const Json& json, std::string& value, ReadContext& context) {
  RequireKind(json.is_string(), "a string", json, context);
  value = json.get_ref<const std::string&>();
}

void ReadBool(const Json& json, bool& value, ReadContext& context) {
  RequireKind(json.is_boolean(), "a boolean", json, context);
  value = json.get<bool>();
}

std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max, std::string_view kind,
                         ReadContext& context) {
  // True for integers held as signed and as unsigned; a number held as a double is refused, even a
  // whole one.
  RequireKind(json.is_number_integer(), "an integer", json, context);
  if (json.is_number_unsigned()) {
    const auto value = json.get<std::uint64_t>();
    // Compared as unsigned, since a cast made first would wrap: 18446744073709551615 would become
    // -1 and pass. No check against min is needed, because the value is at least 0 and min is
    // negative for the signed types that call this.
    if (value > static_cast<std::uint64_t>(max)) context.Fail("Integer " + std::to_string(value) + " does not fit " + std::string(kind));
    return static_cast<std::int64_t>(value);
  }
  const auto value = json.get<std::int64_t>();
  if (value < min || value > max) context.Fail("Integer " + std::to_string(value) + " does not fit " + std::string(kind));
  return value;
}

double ReadDouble(const Json& json, ReadContext& context) {
  RequireKind(json.is_number(), "a number", json, context);
  return json.get<double>();
}

float ReadFloat(const Json& json, ReadContext& context) {
  const double number = ReadDouble(json, context);
  // Halfway between the largest float and the next power of two, and beyond, rounds to infinity.
  constexpr double kFirstBeyondFloat = 0x1.ffffffp127;
  // The negated comparison also refuses NaN, for which < is false. 3.4028235e38 lies just under
  // the bound and becomes the largest float, while 3.5e38 fails.
  if (!(std::fabs(number) < kFirstBeyondFloat)) {
    std::string text;
    if (const std::string* written = context.WrittenNumber(json)) {
      text = *written;
    } else {
      AppendShortestNumber(text, number);
    }
    context.Fail("Number " + Excerpt(text) + " does not fit float");
  }
  return static_cast<float>(number);
}

void ReadUuid(const Json& json, Uuid& value, ReadContext& context) {
  RequireKind(json.is_string(), "a UUID string", json, context);
  auto parsed = Uuid::Parse(json.get_ref<const std::string&>());
  // Fail does not return, so the dereference below runs only on a parsed value.
  if (!parsed) context.Fail(QuotedExcerpt(json.get_ref<const std::string&>()) + " is not a UUID");
  value = *parsed;
}

void ReadDateTime(const Json& json, DateTime& value, ReadContext& context) {
  RequireKind(json.is_string(), "a date-time string", json, context);
  auto parsed = DateTime::Parse(json.get_ref<const std::string&>());
  if (!parsed) context.Fail(QuotedExcerpt(json.get_ref<const std::string&>()) + " is not an ISO 8601 date-time");
  value = *parsed;
}

void ReadDecimal(const Json& json, Decimal& value, ReadContext& context) {
  RequireKind(json.is_number(), "a number", json, context);
  // Integers keep every digit; a fractional number keeps the digits it was written with.
  std::string digits;
  // The written digits come first: a body saying 1.50 holds the double 1.5, and only the kept text
  // still has the trailing zero.
  if (const std::string* written = context.WrittenNumber(json)) {
    digits = *written;
  } else if (json.is_number_unsigned()) {
    // Tested before is_number_integer, which is true for unsigned values too: read as int64,
    // 18446744073709551615 would give the digits -1.
    AppendShortestNumber(digits, json.get<std::uint64_t>());
  } else if (json.is_number_integer()) {
    AppendShortestNumber(digits, json.get<std::int64_t>());
  } else {
    AppendShortestNumber(digits, json.get<double>());
  }
  auto parsed = Decimal::Parse(digits);
  if (!parsed) context.Fail("Number " + Excerpt(digits) + " does not fit a decimal");
  value = *parsed;
}

std::int64_t ReadEnumNumber(const Json& json, std::string_view typeName,
                            const std::function<bool(std::string_view, std::int64_t&)>& byText,
                            const std::function<bool(std::int64_t)>& isMember, ReadContext& context) {
  // Stays 0 until byText finds the text; when it finds none, the call fails and the 0 is not
  // returned.
  std::int64_t number = 0;
  if (json.is_string()) {
    const auto& text = json.get_ref<const std::string&>();
    if (!byText(text, number)) context.Fail(QuotedExcerpt(text) + " is not a value of " + std::string(typeName));
    return number;
  }
  if (json.is_number_integer()) {
    number = json.is_number_unsigned() ? static_cast<std::int64_t>(json.get<std::uint64_t>()) : json.get<std::int64_t>();
    if (!isMember(number)) context.Fail(std::to_string(number) + " is not a value of " + std::string(typeName));
    return number;
  }
  // Reached by null, booleans, fractions, arrays and objects. FailKind does not return, so no
  // value follows it.
  context.FailKind("a " + std::string(typeName) + " text", json);
}

void AppendDouble(std::string& out, double value) { AppendInvariantNumber(out, value); }

void AppendFloat(std::string& out, float value) { AppendInvariantNumber(out, value); }

}  // namespace Velmo::Client::json_value

namespace Velmo::Client {

bool JsonValue<FileParameter>::Equal(const FileParameter& a, const FileParameter& b) {
  return a.Name == b.Name && a.ContentType == b.ContentType && a.Content == b.Content;
}

void JsonValue<FileParameter>::Write(JsonWriter&, const FileParameter& value, const WriteOptions&) {
  // Writing has no context to fail through, so the error is thrown directly.
  throw JsonEncodeError("The file '" + value.Name + "' has no JSON form; files travel as multipart parts");
}

void JsonValue<FileParameter>::Read(const Json&, FileParameter&, ReadContext& context) {
  context.Fail("A file has no JSON form");
}

void JsonValue<FileParameter>::AppendText(std::string& out, const FileParameter& value) { out += value.Name; }

}  // namespace Velmo::Client
