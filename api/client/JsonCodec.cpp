/*
 * Turns response bytes into text and JSON trees, and gives the header's templates their read and
 * write options. ParseBody is the path for JSON results: it normalises the charset name, parses
 * well-formed UTF-8 directly and sends other bodies through ReadAsText first. Decoding is static
 * and keeps no state; the settings record is the codec's one member, fixed at construction and
 * consulted when options are built.
 */
#include "api/client/JsonCodec.h"

#include <cctype>
#include <stdexcept>
#include <utility>
#include <vector>

#include "api/client/model/Utf8.h"

namespace Velmo::Client {
namespace {

std::string NormalizedCharset(std::string_view charset) {
  std::string name;
  // Quotes and blanks go wherever they stand, so "UTF-8" in quotes becomes utf-8. The casts
  // matter: isspace and tolower are undefined for negative char values.
  for (char c : charset)
    if (c != '"' && c != '\'' && !std::isspace(static_cast<unsigned char>(c)))
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

bool IsUtf8(const std::string& name) { return name.empty() || name == "utf-8" || name == "utf8"; }

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// UTF-8 text with each ill-formed byte replaced by U+FFFD, as a text reader does.
std::string RepairedUtf8(std::string_view body) {
  std::string text;
  text.reserve(body.size());
  std::size_t index = 0;
  while (index < body.size()) {
    const std::size_t length = Utf8SequenceLength(body, index);
    // Only one byte is skipped, so decoding picks up again at the next well-formed sequence: 'a',
    // 0xFF, 'b' gives 'a', U+FFFD, 'b'.
    if (length == 0) {
      AppendUtf8(text, U'\uFFFD');
      ++index;
    } else {
      text.append(body.substr(index, length));
      index += length;
    }
  }
  return text;
}

}  // namespace

CustomJsonCodec::CustomJsonCodec() : CustomJsonCodec(nullptr) {}

// Null is replaced here, so the option builders below can dereference settings_ without a check.
CustomJsonCodec::CustomJsonCodec(std::shared_ptr<const JsonSettings> settings)
    : settings_(settings != nullptr ? std::move(settings) : std::make_shared<const JsonSettings>()) {}

const std::string& CustomJsonCodec::ContentType() {
  static const std::string contentType = "application/json";
  return contentType;
}

void CustomJsonCodec::SetContentType(std::string_view) { throw std::logic_error("Not allowed to set content type."); }

std::string CustomJsonCodec::ReadAsText(std::string_view body, std::string_view charset) {
  const std::string name = NormalizedCharset(charset);
  if (IsUtf8(name)) {
    // The mark must go before the validity check: it is well-formed UTF-8 itself and would stay in
    // the text.
    if (body.starts_with(kByteOrderMark)) body.remove_prefix(kByteOrderMark.size());
    return FindInvalidUtf8(body) == body.size() ? std::string(body) : RepairedUtf8(body);
  }
  if (name == "us-ascii" || name == "ascii") {
    std::string text(body);
    for (char& c : text)
      if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    return text;
  }
  if (name == "iso-8859-1" || name == "latin1" || name == "latin-1") {
    std::string text;
    text.reserve(body.size());
    // A Latin-1 byte is its own code point: 0xE9 becomes the two bytes C3 A9. Without the cast a
    // negative char would give a wrong code point.
    for (char c : body) AppendUtf8(text, static_cast<unsigned char>(c));
    return text;
  }
  throw std::runtime_error("The character set '" + std::string(charset) +
                           "' provided in the content type is not supported; the body cannot be read as text.");
}

bool CustomJsonCodec::IsPlainUtf8(std::string_view body, std::string_view charset) {
  return IsUtf8(NormalizedCharset(charset)) && !body.starts_with(kByteOrderMark) && FindInvalidUtf8(body) == body.size();
}

JsonDocument CustomJsonCodec::ParseBody(std::string_view body, std::string_view charset) {
  try {
    // Well-formed UTF-8 without a byte-order mark, the usual case, is parsed in place.
    std::string converted;
    if (!IsPlainUtf8(body, charset)) {
      // The view now points into `converted`, which is therefore declared outside this block.
      converted = ReadAsText(body, charset);
      body = converted;
    }
    return JsonDocument::Parse(body);
  } catch (const JsonDecodeError&) {
    // Rethrown as it is, since the handler below would rebuild it from its message alone.
    throw;
  } catch (const std::exception& error) {
    throw JsonDecodeError(error.what());
  }
}

// With levels = 1, [[1]] gives true: the outer array is level 1, the inner one level 2. A scalar
// is never too deep.
bool CustomJsonCodec::JsonNestsDeeperThan(const Json& value, std::size_t levels) {
  // Containers still to look into, with their own level (the outermost is level 1).
  std::vector<std::pair<const Json*, std::size_t>> pending;
  if (value.is_structured()) pending.emplace_back(&value, 1);
  while (!pending.empty()) {
    // Copied out before the pop, because `look` may grow the vector.
    const auto [container, level] = pending.back();
    pending.pop_back();
    if (level > levels) return true;
    auto look = [&](const Json& child) {
      if (child.is_structured()) pending.emplace_back(&child, level + 1);
    };
    if (container->is_object()) {
      for (const auto& member : container->get_ref<const Json::object_t&>()) look(member.second);
    } else {
      for (const Json& element : container->get_ref<const Json::array_t&>()) look(element);
    }
  }
  return false;
}

void CustomJsonCodec::FailNullResult() {
  throw JsonDecodeError("The body is empty or null, which is no value of the result type");
}

WriteOptions CustomJsonCodec::WriteOptionsNow() const { return WriteOptions{settings_->EffectiveOmitNullMembers()}; }

// Nulls are skipped in reading only when both settings say so; omitting them in writing is not
// enough.
ReadOptions CustomJsonCodec::ReadOptionsNow() const {
  return ReadOptions{.rejectUnknownMembers = settings_->rejectUnknownMembers,
                     .skipNullMembers = settings_->nullRuleAppliesToReading && settings_->EffectiveOmitNullMembers(),
                     .caseInsensitiveNames = settings_->caseInsensitiveNames,
                     .absentMembersKeepDefaults = settings_->absentMembersKeepDefaults};
}

}  // namespace Velmo::Client
