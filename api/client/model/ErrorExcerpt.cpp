#include "api/client/model/ErrorExcerpt.h"

namespace Velmo::Client {
namespace {

constexpr std::size_t kShownBytes = 32;

// The first bytes of a long text, ending before a UTF-8 sequence that would be cut.
std::string_view Prefix(std::string_view text) {
  std::size_t length = kShownBytes;
  while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
  return text.substr(0, length == 0 ? kShownBytes : length);
}

std::string Length(std::string_view text) { return " (" + std::to_string(text.size()) + " bytes)"; }

}  // namespace

std::string Excerpt(std::string_view text) {
  if (text.size() <= kExcerptLimit) return std::string(text);
  return std::string(Prefix(text)) + "..." + Length(text);
}

std::string QuotedExcerpt(std::string_view text) {
  if (text.size() <= kExcerptLimit) return "'" + std::string(text) + "'";
  return "'" + std::string(Prefix(text)) + "...'" + Length(text);
}

}  // namespace Velmo::Client
