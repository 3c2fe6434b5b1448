#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "api/client/model/Json.h"

namespace Velmo::Client {

// A parsed JSON body that remembers the written digits of fractional numbers whose double does
// not show them (trailing zeros, more than 17 significant digits), so that a decimal member
// reads exactly what the body said. Values keep their addresses for the document's lifetime.
class JsonDocument {
 public:
  // Objects and arrays nest at most this deep, as in the usual JSON readers.
  static constexpr std::size_t kMaxDepth = 64;

  // Blank text gives a null root. Malformed text, or text nesting deeper than kMaxDepth, throws
  // JsonDecodeError with the parser's message.
  static JsonDocument Parse(std::string_view text);
  // The same through the library's own reader, which Parse leaves anything unusual to, so that
  // every error and odd case reads as the library has it.
  static JsonDocument ParseWithLibrary(std::string_view text);

  const Json& Root() const { return *root_; }
  // The number as written when its double would not give back the same digits, else null.
  const std::string* WrittenNumber(const Json& number) const;

 private:
  JsonDocument() = default;

  std::unique_ptr<Json> root_;
  std::unordered_map<const Json*, std::string> writtenNumbers_;
};

}  // namespace Velmo::Client
