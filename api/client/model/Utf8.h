#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Velmo::Client {

// Length of the well-formed UTF-8 sequence that starts at text[index], or 0 when it is
// ill-formed (stray continuation bytes, overlong forms, surrogates, code points above
// U+10FFFF, cut-off sequences).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t index);

// Index of the first ill-formed byte, or text.size() when the whole text is UTF-8.
std::size_t FindInvalidUtf8(std::string_view text);

// Appends a code point below U+110000 in UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace Velmo::Client
