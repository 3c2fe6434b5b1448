#pragma once
#include <string>
#include <string_view>

#include "api/client/Multimap.h"
#include "api/client/OrderedMap.h"

namespace Velmo::Client {

// The address of one request: the base URL and the path joined as they are, each "{name}" of the
// path replaced by its value percent-encoded as URI data, then the query values in insertion
// order, each name unchanged, "=" and the encoded value. Request building is its only user.
class WebRequestPathBuilder {
 public:
  WebRequestPathBuilder(std::string_view baseUrl, std::string_view path) : _baseUrl(baseUrl), _path(path) {}

  // A value of "." or ".." fails with ArgumentError: it survives encoding and would name
  // another resource.
  void AddPathParameters(const StringMap& parameters);
  void AddQueryParameters(const Multimap<std::string, std::string>& parameters);
  // Base URL, path and query less its last character: no query leaves no "?", else the
  // trailing "&" goes.
  std::string GetFullUri() const;

 private:
  std::string _baseUrl;
  std::string _path;
  std::string _query = "?";
};

}  // namespace Velmo::Client
