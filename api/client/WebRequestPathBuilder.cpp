/*
 * Builds a request address by filling placeholders in the stored path and appending to the stored
 * query, then joining both to the base URL.
 */
#include "api/client/WebRequestPathBuilder.h"

#include "api/client/ClientErrors.h"
#include "api/client/UrlEncoding.h"

namespace Velmo::Client {

void WebRequestPathBuilder::AddPathParameters(const StringMap& parameters) {
  for (const auto& [name, value] : parameters) {
    const std::string placeholder = "{" + name + "}";
    // Tested before the value is, so a parameter the path does not use cannot fail the call.
    if (_path.find(placeholder) == std::string::npos) continue;
    if (value == "." || value == "..")
      throw ArgumentError("Path parameter '" + name + "' cannot be '" + value + "'.", name);
    const std::string escaped = EscapeDataString(value);
    // The search resumes after the inserted text, so each step moves forward and repeated
    // placeholders are all filled.
    for (std::size_t at = _path.find(placeholder); at != std::string::npos;
         at = _path.find(placeholder, at + escaped.size()))
      _path.replace(at, placeholder.size(), escaped);
  }
}

void WebRequestPathBuilder::AddQueryParameters(const Multimap<std::string, std::string>& parameters) {
  for (const auto& [name, values] : parameters)
    for (const std::string& value : values) _query += name + "=" + EscapeDataString(value) + "&";
}

std::string WebRequestPathBuilder::GetFullUri() const {
  std::string uri = _baseUrl + _path + _query;
  uri.pop_back();
  return uri;
}

}  // namespace Velmo::Client
