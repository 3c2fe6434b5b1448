/*
 * Converts the token pair to and from JSON and judges a token's expiry from its payload. Reading a
 * pair throws on malformed input, whereas the expiry check answers true for it, so a damaged token
 * leads to a refresh or a new login instead of an error.
 */
#include "api/session/TokenData.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Velmo::Api::Session {
namespace {

// 0001-01-01T00:00:00Z and 9999-12-31T23:59:59Z in seconds since 1970.
constexpr double kEarliestInstant = -62135596800.0;
constexpr double kLatestInstant = 253402300799.0;

// Accepts both the URL-safe and the standard alphabet, with or without padding. Each character
// adds 6 bits and each full 8 bits leave as a byte: "TQ" is 19 and 16, together 12 bits, which
// give the byte 77 ("M") and 4 spare bits that are dropped.
std::optional<std::string> DecodeBase64Url(std::string_view text) {
  std::string out;
  std::uint32_t buffer = 0;
  int bits = 0;
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == '=') --end;
  for (std::size_t i = 0; i < end; ++i) {
    const char c = text[i];
    int value;
    if (c >= 'A' && c <= 'Z') value = c - 'A';
    else if (c >= 'a' && c <= 'z') value = c - 'a' + 26;
    else if (c >= '0' && c <= '9') value = c - '0' + 52;
    else if (c == '-' || c == '+') value = 62;
    else if (c == '_' || c == '/') value = 63;
    else return std::nullopt;
    // Old bits may fall off the top: at most 12 low bits are pending at a time, so the output is
    // unaffected.
    buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((buffer >> bits) & 0xFF));
    }
  }
  // A single character left after groups of four holds 6 bits, too few for a byte, so a length
  // such as 5 is invalid.
  if (end % 4 == 1) return std::nullopt;
  return out;
}

// Keeps three cases apart: a missing member gives an empty text, null gives an absent token, and
// any other non-text value throws. The message names the member but not its value.
std::optional<std::string> ReadToken(const nlohmann::json& document, const char* name) {
  auto member = document.find(name);
  if (member == document.end()) return std::string();
  if (member->is_null()) return std::nullopt;
  if (!member->is_string()) throw std::runtime_error(std::string("\"") + name + "\" is not a text.");
  return member->get<std::string>();
}

}  // namespace

TokenData TokenData::FromJson(std::string_view text) {
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    // The parser's own message quotes what it read, which may be a token.
    throw std::runtime_error("The text is not valid JSON (error at byte " + std::to_string(error.byte) + ").");
  }
  TokenData data;
  if (document.is_null()) return data;
  if (!document.is_object()) throw std::runtime_error("The token data is not a JSON object.");
  data.AccessToken = ReadToken(document, "access_token");
  data.RefreshToken = ReadToken(document, "refresh_token");
  return data;
}

std::string TokenData::ToJson() const {
  nlohmann::ordered_json document = nlohmann::ordered_json::object();
  // An empty token is still written, as ""; just an absent one is skipped.
  if (AccessToken) document["access_token"] = *AccessToken;
  if (RefreshToken) document["refresh_token"] = *RefreshToken;
  return document.dump(2);
}

bool TokenData::IsExpired(std::chrono::system_clock::time_point now, std::string_view token) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = token.find('.', start);
    // Empty parts are kept, so "a..c" still counts as three. Its empty payload then fails to parse
    // as JSON and the token counts as expired.
    parts.push_back(token.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (parts.size() != 3) return true;
  const auto payload = DecodeBase64Url(parts[1]);
  if (!payload) return true;
  // With exceptions switched off, bad JSON comes back as a discarded value, which the next line
  // turns into expired.
  const auto claims = nlohmann::json::parse(*payload, nullptr, false);
  if (claims.is_discarded() || !claims.is_object()) return true;
  const auto exp = claims.find("exp");
  if (exp == claims.end() || !exp->is_number()) return true;
  // Whole seconds, halves to even; the range check comes before any integer conversion.
  const double seconds = std::nearbyint(exp->get<double>());
  if (!std::isfinite(seconds) || seconds < kEarliestInstant || seconds > kLatestInstant) return true;
  // With exp 1000, a clock at 999.9 floors to 999 and the token is still good; at 1000.0 it has
  // expired.
  const std::chrono::sys_seconds instant{std::chrono::seconds(static_cast<std::int64_t>(seconds))};
  // Compared in whole seconds: the clock's own unit cannot hold the far end of the range.
  return std::chrono::floor<std::chrono::seconds>(now) >= instant;
}

}  // namespace Velmo::Api::Session
