/*
 * Builds JSON text by appending to one string, while a stack of open containers decides commas and
 * indentation. Value methods go through BeforeValue, which places the separator, and then append
 * their own text. A key takes the separator for its member and sets a flag so that the value after
 * it adds none. Callers must pair begin and end calls, and write a key before each value inside an
 * object.
 */
#include "api/client/model/JsonWriter.h"

#include <cmath>

#include "api/client/model/JsonDocument.h"
#include "api/client/model/JsonErrors.h"
#include "api/client/model/NumberText.h"
#include "api/client/model/Utf8.h"

namespace Velmo::Client {
JsonWriter::JsonWriter(int indent) : indent_(indent) {}

void JsonWriter::NewLine() {
  // Called only when indent_ is not negative, so the cast below cannot wrap. Two open levels at
  // indent 2 give four spaces.
  out_ += '\n';
  out_.append(levels_.size() * static_cast<std::size_t>(indent_), ' ');
}

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  // A top-level value has no container, hence no comma or line break.
  if (levels_.empty()) return;
  if (!levels_.back().empty) out_ += ',';
  levels_.back().empty = false;
  if (indent_ >= 0) NewLine();
}

std::string JsonWriter::TooDeepMessage() {
  return "The body nests deeper than " + std::to_string(JsonDocument::kMaxDepth) + " levels";
}

void JsonWriter::Open(char bracket) {
  // Checked before anything is appended, so a refused container leaves no stray comma or bracket.
  if (levels_.size() >= JsonDocument::kMaxDepth) throw JsonEncodeError(TooDeepMessage());
  BeforeValue();
  // A container hardly ever fits the string's inline room: make room once rather than grow twice.
  if (out_.empty()) out_.reserve(kFirstRoom);
  out_ += bracket;
  levels_.push_back({});
}

void JsonWriter::BeginObject() { Open('{'); }

void JsonWriter::BeginArray() { Open('['); }

void JsonWriter::Close(char bracket) {
  // Needs an open container. The level is popped before NewLine so that the closing bracket lines
  // up with the line that opened it; an empty container skips the break and stays {} or [].
  const bool empty = levels_.back().empty;
  levels_.pop_back();
  if (!empty && indent_ >= 0) NewLine();
  out_ += bracket;
}

void JsonWriter::EndObject() { Close('}'); }

void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Key(std::string_view name) {
  BeforeValue();
  Quoted(name);
  out_ += indent_ >= 0 ? ": " : ":";
  afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
  BeforeValue();
  Quoted(text);
}

void JsonWriter::Quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out_ += '"';
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Bytes from 0x80 up must start a well-formed sequence, which is copied whole and unescaped;
    // length 0 marks an ill-formed one.
    if (c >= 0x80) {
      const std::size_t length = Utf8SequenceLength(text, i);
      if (length == 0)
        throw JsonEncodeError("Text is not valid UTF-8: ill-formed byte 0x" + std::string{kHex[c >> 4], kHex[c & 0x0F]} +
                              " at index " + std::to_string(i));
      out_.append(text.substr(i, length));
      i += length;
      continue;
    }
    switch (c) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\b': out_ += "\\b"; break;
      case '\f': out_ += "\\f"; break;
      case '\n': out_ += "\\n"; break;
      case '\r': out_ += "\\r"; break;
      case '\t': out_ += "\\t"; break;
      default:
        if (c < 0x20) {
          out_ += "\\u00";
          out_ += kHex[c >> 4];
          out_ += kHex[c & 0x0F];
        } else {
          out_ += static_cast<char>(c);
        }
    }
    ++i;
  }
  out_ += '"';
}

void JsonWriter::Int(std::int64_t value) {
  BeforeValue();
  AppendShortestNumber(out_, value);
}

void JsonWriter::UInt(std::uint64_t value) {
  BeforeValue();
  AppendShortestNumber(out_, value);
}

void JsonWriter::Double(double value) {
  // Null places the separator itself, so this must come before BeforeValue or the comma would be
  // written twice.
  if (!std::isfinite(value)) return Null();
  BeforeValue();
  const std::size_t start = out_.size();
  AppendShortestNumber(out_, value);
  // The search begins at this number, since earlier text such as "true" may hold an 'e'. So 3
  // becomes 3.0, while 1e+20 stays as it is.
  if (out_.find_first_of(".e", start) == std::string::npos) out_ += ".0";
}

void JsonWriter::Float(float value) {
  if (!std::isfinite(value)) return Null();
  BeforeValue();
  const std::size_t start = out_.size();
  // Passed as a float: widened to double, 0.1f would need the digits 0.10000000149011612 to read
  // back.
  AppendShortestNumber(out_, value);
  if (out_.find_first_of(".e", start) == std::string::npos) out_ += ".0";
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void JsonWriter::RawNumber(std::string_view text) {
  BeforeValue();
  out_.append(text);
}

void JsonWriter::Value(const Json& value) {
  switch (value.type()) {
    case Json::value_t::object:
      BeginObject();
      for (const auto& [key, element] : value.get_ref<const Json::object_t&>()) {
        Key(key);
        Value(element);
      }
      EndObject();
      break;
    case Json::value_t::array:
      BeginArray();
      // The recursion ends at the depth limit because Open throws there.
      for (const Json& element : value.get_ref<const Json::array_t&>()) Value(element);
      EndArray();
      break;
    case Json::value_t::string: String(value.get_ref<const std::string&>()); break;
    case Json::value_t::boolean: Bool(value.get<bool>()); break;
    case Json::value_t::number_integer: Int(value.get<std::int64_t>()); break;
    case Json::value_t::number_unsigned: UInt(value.get<std::uint64_t>()); break;
    case Json::value_t::number_float: Double(value.get<double>()); break;
    case Json::value_t::binary:
      throw JsonEncodeError("Binary values have no JSON text");
    case Json::value_t::null:
    case Json::value_t::discarded: Null(); break;
  }
}

}  // namespace Velmo::Client
