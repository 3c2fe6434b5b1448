#pragma once
#include <string>
#include <string_view>

namespace http {

// The parts of an absolute http(s) address that cookies and log texts need.
struct UriParts {
  std::string Scheme;  // lower case
  std::string Host;    // lower case
  std::string Path;    // "/" when the address has none
  std::string Query;   // without "?"
  bool Valid = false;
};

UriParts ParseUri(std::string_view uri);

// The address with every query value replaced by "***", so that it can be shown or logged
// without the secrets a query may carry (a refresh token, say).
std::string WithoutQueryValues(std::string_view uri);

}  // namespace http
