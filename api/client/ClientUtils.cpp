/*
 * Turns values and media types into the text that goes on the wire, and reads a file name back out
 * of response headers. AppendParameter in the header and AppendJson here call each other, so
 * nested JSON is written by the same rules as native containers. HeaderText writes the
 * "name=value" form that FileNameFromHeaders searches, so the two must change together.
 * SelectHeaderContentType and the JsonFirst way of SelectHeaderAccept both rely on IsJsonMime to
 * recognise JSON. The functions share no mutable state: their static patterns and alphabets are
 * only read.
 */
#include "api/client/ClientUtils.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <regex>

#include "api/client/model/Utf8.h"

namespace Velmo::Client {

// Strings are written raw, without JSON quotes. An array or object goes back through
// AppendParameter, so [1,[2,3]] becomes "1,2,3" and {"a":1} becomes "[a, 1]".
void ClientUtils::AppendJson(std::string& out, const Json& value, std::string_view format) {
  switch (value.type()) {
    case Json::value_t::string: out += value.get_ref<const std::string&>(); break;
    case Json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; break;
    case Json::value_t::number_integer: out += std::to_string(value.get<std::int64_t>()); break;
    // Kept apart from the signed case because values above the signed 64-bit maximum would not
    // survive it.
    case Json::value_t::number_unsigned: out += std::to_string(value.get<std::uint64_t>()); break;
    case Json::value_t::number_float: AppendInvariantNumber(out, value.get<double>()); break;
    case Json::value_t::array: AppendParameter(out, value.get_ref<const Json::array_t&>(), format); break;
    case Json::value_t::object: AppendParameter(out, value.get_ref<const Json::object_t&>(), format); break;
    // These add no text, but the array loop still writes its commas: [1,null,2] gives "1,,2".
    case Json::value_t::binary:
    case Json::value_t::null:
    case Json::value_t::discarded: break;
  }
}

std::string ClientUtils::SanitizeFilename(std::string_view fileName) {
  const std::size_t separator = fileName.find_last_of("/\\");
  // A separator in last place is fine: substr at the very end gives an empty string, so "dir/"
  // yields "".
  return std::string(separator == std::string_view::npos ? fileName : fileName.substr(separator + 1));
}

bool ClientUtils::IsUsableFileName(std::string_view fileName) {
  if (fileName.empty() || fileName == "." || fileName == "..") return false;
  return std::none_of(fileName.begin(), fileName.end(), [](char c) {
    // Without the unsigned cast, UTF-8 bytes above 0x7F could be negative where char is signed and
    // would be refused as control characters.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F || c == '/' || c == '\\';
  });
}

std::string ClientUtils::HeaderText(std::string_view name, const std::vector<std::string>& values) {
  std::string text(name);
  text += '=';
  text += ParameterToString(values);
  return text;
}

std::optional<std::string> ClientUtils::FileNameFromHeaders(const std::vector<std::string>& headerTexts) {
  // The greedy ".*" takes the last "filename=" from which the rest of the text fits.
  static const std::regex pattern(R"(Content-Disposition=.*filename=['"]?([^'"\s]+)['"]?$)",
                                  std::regex::ECMAScript | std::regex::icase);
  // A text without a match is passed over, but the first match decides even if sanitizing leaves
  // an empty name. The name must reach the end of the text, so "filename=a.txt; size=3" proposes
  // nothing.
  for (const std::string& text : headerTexts) {
    std::smatch match;
    if (!std::regex_search(text, match, pattern)) continue;
    std::string name = match[1].str();
    std::erase_if(name, [](char c) { return c == '"' || c == '\''; });
    return SanitizeFilename(name);
  }
  return std::nullopt;
}

bool ClientUtils::IsJsonMime(std::string_view mime) {
  // Empty text ends here too, since all_of is true for an empty range.
  if (std::all_of(mime.begin(), mime.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }))
    return false;
  // The first group takes the bare type, the second an optional parameter part:
  // "application/vnd.x+json; charset=utf-8" matches, "text/json" does not.
  static const std::regex pattern(R"(^(application/json|[^;/ \t]+/[^;/ \t]+[+]json)[ \t]*(;.*)?$)",
                                  std::regex::ECMAScript | std::regex::icase);
  return std::regex_match(mime.begin(), mime.end(), pattern) || mime == "application/json-patch+json";
}

std::optional<std::string> ClientUtils::SelectHeaderContentType(const std::vector<std::string>& contentTypes) {
  if (contentTypes.empty()) return std::nullopt;
  for (const std::string& type : contentTypes)
    if (IsJsonMime(type)) return type;
  return contentTypes.front();
}

std::optional<std::string> ClientUtils::SelectHeaderAccept(const std::vector<std::string>& accepts,
                                                           AcceptSelection selection) {
  if (accepts.empty()) return std::nullopt;
  std::vector<std::string> ordered = accepts;
  // Here the whole text is compared, not matched by IsJsonMime, so "application/json;
  // charset=utf-8" does not count. When no entry matches, all types are joined in their given
  // order.
  if (selection == AcceptSelection::JsonAlone) {
    const auto isJson = [](const std::string& type) {
      return std::equal(type.begin(), type.end(), std::string_view("application/json").begin(),
                        std::string_view("application/json").end(), [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) == b;
                        });
    };
    if (std::any_of(accepts.begin(), accepts.end(), isJson)) return "application/json";
  } else {
    // The stable form keeps the caller's order within both groups: "text/plain",
    // "application/json", "text/csv" become "application/json,text/plain,text/csv".
    std::stable_partition(ordered.begin(), ordered.end(), [](const std::string& type) { return IsJsonMime(type); });
  }
  std::string joined;
  for (const std::string& type : ordered) {
    if (!joined.empty()) joined += ',';
    joined += type;
  }
  return joined;
}

// Works on finished JSON, so quotes, backslashes and escapes already in it pass through unchanged.
// Each other character is decoded from UTF-8 and written as one or two UTF-16 units.
std::string ClientUtils::EscapeNonAscii(std::string_view json) {
  static constexpr char kHex[] = "0123456789abcdef";
  const auto appendUnit = [](std::string& out, std::uint32_t unit) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
  };
  std::string out;
  out.reserve(json.size());
  for (std::size_t i = 0; i < json.size();) {
    const auto byte = static_cast<unsigned char>(json[i]);
    if (byte >= 32 && byte <= 126) {
      out += json[i++];
      continue;
    }
    const std::size_t length = byte < 0x80 ? 1 : Utf8SequenceLength(json, i);
    if (length == 0) {  // the writer only produces UTF-8; keep a stray byte visible all the same
      appendUnit(out, byte);
      ++i;
      continue;
    }
    std::uint32_t codePoint = length == 1 ? byte : byte & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) codePoint = codePoint << 6 | (static_cast<unsigned char>(json[i + k]) & 0x3F);
    if (codePoint >= 0x10000) {
      // Code points beyond 16 bits need a surrogate pair. U+1F600 less 0x10000 is 0xF600; its
      // upper ten bits give D83D and its lower ten DE00.
      codePoint -= 0x10000;
      appendUnit(out, 0xD800 + (codePoint >> 10));
      appendUnit(out, 0xDC00 + (codePoint & 0x3FF));
    } else {
      appendUnit(out, codePoint);
    }
    i += length;
  }
  return out;
}

std::string ClientUtils::Base64Encode(std::string_view text) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((text.size() + 2) / 3 * 4);
  std::size_t i = 0;
  // Written as i + 2 < size because size - 2 would wrap around for texts shorter than two bytes.
  for (; i + 2 < text.size(); i += 3) {
    const std::uint32_t triple = static_cast<unsigned char>(text[i]) << 16 |
                                 static_cast<unsigned char>(text[i + 1]) << 8 | static_cast<unsigned char>(text[i + 2]);
    for (int shift = 18; shift >= 0; shift -= 6) out += kAlphabet[(triple >> shift) & 0x3F];
  }
  // One or two bytes are left over; the missing ones count as zero bits and "=" fills the group to
  // four characters. "Ma" gives 0x4D6100, whose first three sextets 19, 22 and 4 make "TWE=".
  if (const std::size_t rest = text.size() - i; rest > 0) {
    std::uint32_t triple = static_cast<unsigned char>(text[i]) << 16;
    if (rest == 2) triple |= static_cast<unsigned char>(text[i + 1]) << 8;
    out += kAlphabet[(triple >> 18) & 0x3F];
    out += kAlphabet[(triple >> 12) & 0x3F];
    out += rest == 2 ? kAlphabet[(triple >> 6) & 0x3F] : '=';
    out += '=';
  }
  return out;
}

std::vector<std::uint8_t> ClientUtils::ReadAsBytes(std::istream& stream) {
  // Stream buffer iterators take the bytes as they are; istream_iterator would skip white space by
  // default.
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

}  // namespace Velmo::Client
