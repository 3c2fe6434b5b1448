/*
 * Cuts addresses apart by plain text search, with no percent-decoding and no shared state.
 * ParseUri narrows the text step by step: scheme, fragment, authority, then path and query.
 * WithoutQueryValues scans the raw address on its own and keeps parameter names and their order.
 */
#include "platform/http/Uri.h"
#include "platform/engine/AsciiText.h"

#include <algorithm>
#include <cctype>

namespace http {

UriParts ParseUri(std::string_view uri) {
  UriParts parts;
  auto schemeEnd = uri.find("://");
  // Without "://" every part stays empty, Path included, and Valid stays false.
  if (schemeEnd == std::string_view::npos) return parts;
  parts.Scheme = engine::ToLowerAscii(uri.substr(0, schemeEnd));
  std::string_view rest = uri.substr(schemeEnd + 3);
  // Cut first, so that a "/" or "?" inside the fragment is not taken for a path or query.
  auto fragment = rest.find('#');
  if (fragment != std::string_view::npos) rest = rest.substr(0, fragment);
  auto authorityEnd = rest.find_first_of("/?");
  std::string_view authority = rest.substr(0, authorityEnd);
  // Drops user info up to the last "@": "user:pw@Host:80" gives the host "host".
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
  // A bracketed IPv6 host contains colons itself, so it ends at "]", not at the first colon:
  // "[::1]:8080" gives "[::1]".
  if (!authority.empty() && authority.front() == '[') {
    auto close = authority.find(']');
    parts.Host = engine::ToLowerAscii(authority.substr(0, close == std::string_view::npos ? authority.size() : close + 1));
  } else {
    parts.Host = engine::ToLowerAscii(authority.substr(0, authority.find(':')));
  }
  std::string_view tail = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
  const std::size_t query = tail.find('?');
  // With no "?" query is npos, and min then takes the whole tail.
  parts.Path.assign(tail.data(), std::min(query, tail.size()));
  if (parts.Path.empty()) parts.Path = "/";
  if (query != std::string_view::npos) parts.Query = std::string(tail.substr(query + 1));
  parts.Valid = !parts.Scheme.empty() && !parts.Host.empty();
  return parts;
}

std::string WithoutQueryValues(std::string_view uri) {
  auto query = uri.find('?');
  if (query == std::string_view::npos) return std::string(uri);
  // The query ends at the fragment, which is left out of the result: "/a?x=1&y#z" becomes
  // "/a?x=***&y".
  auto fragment = uri.find('#', query);
  std::string out(uri.substr(0, query + 1));
  std::string_view rest = uri.substr(query + 1, fragment == std::string_view::npos ? std::string_view::npos : fragment - query - 1);
  bool first = true;
  while (true) {
    auto amp = rest.find('&');
    std::string_view pair = rest.substr(0, amp);
    if (!first) out += '&';
    first = false;
    auto eq = pair.find('=');
    out += pair.substr(0, eq);
    if (eq != std::string_view::npos) out += "=***";
    if (amp == std::string_view::npos) break;
    rest = rest.substr(amp + 1);
  }
  return out;
}

}  // namespace http
