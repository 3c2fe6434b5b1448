#pragma once
#include <string_view>

namespace engine {

// ASCII white space: blank, tab, carriage return, line feed, form feed, vertical tab.
inline constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

// The text without its leading and trailing white space.
std::string_view TrimWhiteSpace(std::string_view text);

}  // namespace engine
