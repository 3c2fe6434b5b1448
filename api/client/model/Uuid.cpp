/*
 * Parses several spellings of a 128-bit identifier into sixteen bytes and writes them back in one
 * form. Uuid::Parse sends text with an opening brace and a comma to ParseHexStructure, which lets
 * ReadHexField consume its view field by field; other text goes through a single loop over
 * hexadecimal digits. Bytes are stored in the order their digits are written, so ToString needs no
 * reordering. Malformed text yields nullopt.
 */
#include "api/client/model/Uuid.h"

namespace Velmo::Client {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsHyphenPosition(std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

// Reads "0x" and a hexadecimal number of at most `bytes` bytes up to `end`, stores it big-endian
// at `out` and moves `text` past the end mark.
bool ReadHexField(std::string_view& text, char end, std::size_t bytes, std::uint8_t* out) {
  if (text.size() < 2 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return false;
  text.remove_prefix(2);
  const std::size_t length = text.find(end);
  // Length 0 means "0x" without digits; npos means the end mark is absent.
  if (length == 0 || length == std::string_view::npos) return false;
  std::uint64_t value = 0;
  for (char c : text.substr(0, length)) {
    const int digit = HexDigit(c);
    if (digit < 0) return false;
    value = value << 4 | static_cast<std::uint64_t>(digit);
    // In a two-byte field "0x12345" fails at its fifth digit, when a bit above the sixteenth is
    // set. Leading zeros do not count towards the width.
    if (value >> (8 * bytes) != 0) return false;  // also stops before the shift overflows
  }
  // For four bytes the shifts are 24, 16, 8 and 0, so 0x0a1b2c3d is stored as 0a 1b 2c 3d.
  for (std::size_t i = 0; i < bytes; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * (bytes - 1 - i)));
  text.remove_prefix(length + 1);
  return true;
}

// "{0x00000000,0x0000,0x0000,{0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00}}": each number one or
// more digits within its width; blanks anywhere are ignored.
std::optional<Uuid> ParseHexStructure(std::string_view written) {
  std::string compact;
  for (char c : written)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') compact += c;
  std::string_view text = compact;
  if (text.size() < 2 || text.front() != '{' || text.back() != '}') return std::nullopt;
  // Only the outer braces go; the inner closing brace stays as the end mark of the last byte.
  text = text.substr(1, text.size() - 2);
  std::array<std::uint8_t, 16> bytes{};
  if (!ReadHexField(text, ',', 4, &bytes[0]) || !ReadHexField(text, ',', 2, &bytes[4]) ||
      !ReadHexField(text, ',', 2, &bytes[6]))
    return std::nullopt;
  if (text.empty() || text.front() != '{') return std::nullopt;
  text.remove_prefix(1);
  for (std::size_t i = 0; i < 8; ++i)
    if (!ReadHexField(text, i < 7 ? ',' : '}', 1, &bytes[8 + i])) return std::nullopt;
  // Text left after the inner closing brace makes the structure invalid.
  if (!text.empty()) return std::nullopt;
  return Uuid(bytes);
}

}  // namespace

std::optional<Uuid> Uuid::Parse(std::string_view text) {
  if (!text.empty() && text.front() == '{' && text.find(',') != std::string_view::npos) return ParseHexStructure(text);
  // 38 is the hyphenated 36 plus two enclosing characters, so 32 bare digits in braces are not
  // unwrapped and fail the length test.
  const bool enclosed = text.size() == 38 && ((text.front() == '{' && text.back() == '}') ||
                                              (text.front() == '(' && text.back() == ')'));
  if (enclosed) text = text.substr(1, 36);
  const bool hyphenated = text.size() == 36;
  if (!hyphenated && text.size() != 32) return std::nullopt;
  std::array<std::uint8_t, 16> bytes{};
  // Counts digits only, so hyphens do not shift the byte position; both accepted lengths hold 32
  // digits, which keeps nibble / 2 below 16.
  std::size_t nibble = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (hyphenated && IsHyphenPosition(i)) {
      if (text[i] != '-') return std::nullopt;
      continue;
    }
    const int digit = HexDigit(text[i]);
    if (digit < 0) return std::nullopt;
    // The first digit of a pair fills the high half and the second is merged in: "a" then "b"
    // gives a0, then ab.
    bytes[nibble / 2] = static_cast<std::uint8_t>(bytes[nibble / 2] | (nibble % 2 == 0 ? digit << 4 : digit));
    ++nibble;
  }
  return Uuid(bytes);
}

std::string Uuid::ToString() const {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (std::size_t i = 0; i < bytes_.size(); ++i) {
    // Hyphens before bytes 4, 6, 8 and 10 land at text positions 8, 13, 18 and 23, where Parse
    // expects them.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kDigits[bytes_[i] >> 4];
    text += kDigits[bytes_[i] & 0x0F];
  }
  return text;
}

bool Uuid::IsZero() const {
  for (std::uint8_t b : bytes_)
    if (b != 0) return false;
  return true;
}

}  // namespace Velmo::Client
