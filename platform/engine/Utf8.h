#pragma once
#include <string>
#include <string_view>

namespace engine {

// Strict UTF-8 as stored text must be: no overlong forms, no surrogates, nothing above U+10FFFF,
// no cut-off sequences.
bool IsValidUtf8(std::string_view text);
// The text for an error message: valid sequences as they are, every other byte as \xNN.
std::string Utf8ForMessage(std::string_view text);
// Throws std::invalid_argument naming the store and the key when the key or the text is not
// valid UTF-8; `what` is the store's name for its messages ("Preferences", say).
void RequireUtf8(std::string_view what, std::string_view key, std::string_view text = {});

}  // namespace engine
