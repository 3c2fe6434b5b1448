#pragma once
#include <any>
#include <map>
#include <optional>
#include <string>

#include "platform/http/HttpHeaders.h"

namespace http {

namespace Methods {
inline constexpr std::string_view Get = "GET";
inline constexpr std::string_view Post = "POST";
inline constexpr std::string_view Put = "PUT";
inline constexpr std::string_view Delete = "DELETE";
inline constexpr std::string_view Head = "HEAD";
inline constexpr std::string_view Options = "OPTIONS";
inline constexpr std::string_view Patch = "PATCH";
}  // namespace Methods

// A request body with the headers that describe it (Content-Type and the like), which go on
// the wire after the request's own headers.
struct HttpContent {
  std::string Bytes;
  HeaderList Headers;
};

// A request as built, not yet sent. Headers go out in this order and with these exact values;
// the transport adds only what HTTP itself needs (Host, Content-Length).
struct HttpRequestMessage {
  static constexpr const char* MaxResponseBodyBytesKey = "MaxResponseBodyBytes";

  std::string Method;
  std::string RequestUri;
  HeaderList Headers;
  std::optional<HttpContent> Content;
  // Side data for the sender: "CookieContainer" (the request's cookies) and
  // MaxResponseBodyBytesKey (a std::size_t: the most body bytes the answer may bring; a longer
  // body ends the exchange with a ResponseTooLargeError as soon as it passes the limit, so it is
  // never read whole).
  std::map<std::string, std::any> Properties;
};

// A whole answer, body included. Headers are grouped by name, in the order they arrived;
// the headers that describe the body are kept apart in ContentHeaders.
struct HttpResponseMessage {
  int StatusCode = 200;
  std::string ReasonPhrase;
  HttpHeaders Headers;
  HttpHeaders ContentHeaders;
  std::string Body;
  std::string RequestMethod;
  std::string RequestUri;

  // The charset parameter of the body's Content-Type, or "" when none is declared.
  std::string Charset() const;
};

}  // namespace http
