#pragma once
#include <string_view>

#include "api/client/model/DateTime.h"
#include "api/client/model/Json.h"
#include "api/client/model/JsonWriter.h"
#include "api/client/model/ReadContext.h"

namespace Velmo::Client {

// The JSON form of a date alone, "yyyy-MM-dd", for a member that travels without a time of day.
// It reads and writes like the member types of JsonValue.h; no model member uses it.
class OpenAPIDateConverter {
 public:
  static constexpr std::string_view DateTimeFormat = "yyyy-MM-dd";

  // The date of the value; its time of day and offset are not written.
  static void Write(JsonWriter& writer, const DateTime& value);
  // Exactly "yyyy-MM-dd" of a calendar date, read as midnight of that day, unspecified; anything
  // else fails the decode.
  static void Read(const Json& json, DateTime& value, ReadContext& context);
};

}  // namespace Velmo::Client
