#include "platform/http/HttpMessages.h"

#include <algorithm>
#include <cctype>

namespace http {

std::string HttpResponseMessage::Charset() const {
  for (const HttpHeader& header : ContentHeaders) {
    if (!HeaderNameEquals(header.Name, "Content-Type") || header.Values.empty()) continue;
    std::string lower = header.Values.front();
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto at = lower.find("charset=");
    if (at == std::string::npos) return {};
    std::string value = header.Values.front().substr(at + 8);
    value = value.substr(0, value.find(';'));
    value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.pop_back();
    return value;
  }
  return {};
}

}  // namespace http
