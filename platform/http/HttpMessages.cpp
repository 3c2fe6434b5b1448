/*
 * Reads the charset by text search from the first Content-Type header that has a value.
 */
#include "platform/http/HttpMessages.h"

#include <algorithm>
#include <cctype>

namespace http {

std::string HttpResponseMessage::Charset() const {
  for (const HttpHeader& header : ContentHeaders) {
    if (!HeaderNameEquals(header.Name, "Content-Type") || header.Values.empty()) continue;
    const std::string& type = header.Values.front();
    constexpr std::string_view kParameter = "charset=";
    // Only the header's letters are lowered, so kParameter itself must be lower case.
    auto found = std::search(type.begin(), type.end(), kParameter.begin(), kParameter.end(), [](char a, char b) {
      return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
    if (found == type.end()) return {};
    std::string value(found + static_cast<std::ptrdiff_t>(kParameter.size()), type.end());
    // Without a semicolon find gives npos and the whole rest is kept. For charset="UTF-8" ; x=1
    // this leaves "UTF-8" and a space; the steps below drop the quotes, then the space.
    value = value.substr(0, value.find(';'));
    value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.pop_back();
    return value;
  }
  return {};
}

}  // namespace http
