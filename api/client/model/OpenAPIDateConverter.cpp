/*
 * Carries a date without time of day between DateTime and its ten-character JSON string. Write
 * leaves the formatting to DateTime::ToString, while Read checks the shape, cuts out three numbers
 * and lets the DateTime constructor judge them.
 */
#include "api/client/model/OpenAPIDateConverter.h"

#include <cctype>
#include <stdexcept>
#include <string>

#include "api/client/model/ErrorExcerpt.h"
#include "api/client/model/JsonValue.h"

namespace Velmo::Client {
namespace {

// Digits of text[from, from + count) as a number, or -1.
int Digits(std::string_view text, std::size_t from, std::size_t count) {
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

void OpenAPIDateConverter::Write(JsonWriter& writer, const DateTime& value) {
  writer.String(value.ToString(DateTimeFormat));
}

void OpenAPIDateConverter::Read(const Json& json, DateTime& value, ReadContext& context) {
  json_value::RequireKind(json.is_string(), "a date string", json, context);
  const std::string& text = json.get_ref<const std::string&>();
  // The size test comes first so that the fixed indexes stay inside the text. A -1 is passed
  // along: "2024-1x-05" gives month -1, hence day -1.
  const int year = text.size() == 10 && text[4] == '-' && text[7] == '-' ? Digits(text, 0, 4) : -1;
  const int month = year < 0 ? -1 : Digits(text, 5, 2);
  const int day = month < 0 ? -1 : Digits(text, 8, 2);
  try {
    if (day >= 0) {
      value = DateTime(year, month, day);
      return;
    }
  } catch (const std::invalid_argument&) {
  }
  // Reached both by a malformed text and by numbers the constructor refused with invalid_argument.
  context.Fail(QuotedExcerpt(text) + " is not a date of the form " + std::string(DateTimeFormat));
}

}  // namespace Velmo::Client
