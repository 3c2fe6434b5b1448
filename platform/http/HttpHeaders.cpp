#include "platform/http/HttpHeaders.h"
#include "platform/engine/AsciiText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace http {

namespace {
constexpr std::array<std::string_view, 11> kContentHeaders = {
    "Allow",         "Content-Disposition", "Content-Encoding", "Content-Language",
    "Content-Length", "Content-Location",   "Content-MD5",      "Content-Range",
    "Content-Type",  "Expires",             "Last-Modified"};

bool IsBreaking(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte <= '\r' && (byte == '\r' || byte == '\n' || byte == '\0');
}

bool HasBreakingCharacter(std::string_view text) {
  // CR, LF and NUL all sort at or below CR, which the bytes of a header hardly ever do: eight
  // bytes at a time are tested for any byte below 0x0E, and only such a word is looked into.
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, sizeof word);
    if (((word - kOnes * 0x0E) & ~word & kHighs) == 0) continue;
    for (std::size_t i = at; i < at + 8; ++i)
      if (IsBreaking(text[i])) return true;
  }
  for (; at < text.size(); ++at)
    if (IsBreaking(text[at])) return true;
  return false;
}
}  // namespace

bool HeaderNameEquals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && engine::EqualsIgnoringCase(a, b);
}

bool IsContentHeaderName(std::string_view name) {
  // Called for every header of every exchange; most names fail at their first letter.
  if (name.empty()) return false;
  const char first = static_cast<char>(name.front() | 0x20);  // ASCII letters in lower case
  if (first != 'a' && first != 'c' && first != 'e' && first != 'l') return false;
  return std::any_of(kContentHeaders.begin(), kContentHeaders.end(),
                     [&](std::string_view known) { return HeaderNameEquals(known, name); });
}

bool IsHeaderToken(std::string_view name) {
  if (name.empty()) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
  });
}

void RequireSafeHeaderField(std::string_view name, std::string_view value) {
  if (HasBreakingCharacter(name))
    throw std::invalid_argument("The header name contains a line break or NUL character.");
  if (HasBreakingCharacter(value))
    throw std::invalid_argument("The value of header '" + std::string(name) +
                                "' contains a line break or NUL character.");
}

}  // namespace http
