#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "api/client/model/Json.h"

namespace Velmo::Client {

// Writes JSON text directly, compact or indented, so that numbers can carry exact digits
// (decimals) and every text is checked to be UTF-8. Invalid UTF-8 throws JsonEncodeError, and
// so does nesting deeper than a reader takes (JsonDocument::kMaxDepth levels), which also bounds
// the recursion of writing a JSON tree.
// The indented form puts each member and element on its own line, ": " after keys, and writes
// empty containers as {} and [].
class JsonWriter {
 public:
  // indent < 0: compact; otherwise that many spaces per level.
  explicit JsonWriter(int indent = -1);

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view name);

  void String(std::string_view text);
  void Int(std::int64_t value);
  void UInt(std::uint64_t value);
  // Shortest text that reads back to the same value, ".0" added when it has neither a point
  // nor an exponent; a value that is not finite is written as null.
  void Double(double value);
  void Float(float value);
  void Bool(bool value);
  void Null();
  // A number whose text the caller has already formed.
  void RawNumber(std::string_view text);
  // Any JSON value, recursively.
  void Value(const Json& value);

  // The refusal's message for nesting deeper than JsonDocument::kMaxDepth levels.
  static std::string TooDeepMessage();

  const std::string& Text() const { return out_; }
  std::string Take() { return std::move(out_); }

 private:
  void BeforeValue();
  void Open(char bracket);
  void NewLine();
  void Close(char bracket);
  void Quoted(std::string_view text);

  static constexpr std::size_t kFirstRoom = 64;
  struct Level {
    bool empty = true;
  };
  int indent_;
  std::string out_;
  std::vector<Level> levels_;
  bool afterKey_ = false;
};

}  // namespace Velmo::Client
