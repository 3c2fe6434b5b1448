#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Velmo::Client {

// Outside texts quoted in error messages are cut, so that a huge token in a body cannot make a
// huge message: a text longer than kExcerptLimit bytes shows its first bytes, "..." and its
// length ("abc... (10485760 bytes)"); a shorter one shows whole.
inline constexpr std::size_t kExcerptLimit = 64;

std::string Excerpt(std::string_view text);
// The same between single quotes, the length after the closing quote: 'abc...' (10485760 bytes).
std::string QuotedExcerpt(std::string_view text);

}  // namespace Velmo::Client
