/*
 * Keeps cookies in a list in the order they were first stored, with a map from identity to list
 * node so that replacing or removing one needs no scan. Add and SetCookies fill in what a cookie
 * lacks and end in Store; GetCookies filters the list by host, path and scheme. One mutex guards
 * list and map, which must change together.
 */
#include "platform/http/Cookie.h"

#include <algorithm>
#include <cctype>

#include "platform/http/HttpHeaders.h"
#include "platform/http/Uri.h"
#include "platform/engine/AsciiText.h"

namespace http {

namespace {
// The text less its surrounding white space, in lower case.
std::string Lower(std::string_view text) { return engine::ToLowerAscii(engine::TrimWhiteSpace(text)); }

// The character before the matched tail must be a dot: "a.example.com" belongs to "example.com",
// but "badexample.com" does not.
bool DomainMatches(const std::string& host, const std::string& domain) {
  if (host == domain) return true;
  return host.size() > domain.size() && host.compare(host.size() - domain.size(), domain.size(), domain) == 0 &&
         host[host.size() - domain.size() - 1] == '.';
}

// The cookie path must end at a segment border: "/docs" covers "/docs/a" but not "/docsold". It
// must not be empty, which FillDefaults ensures.
bool PathMatches(const std::string& requestPath, const std::string& cookiePath) {
  if (requestPath.rfind(cookiePath, 0) != 0) return false;
  return requestPath.size() == cookiePath.size() || cookiePath.back() == '/' || requestPath[cookiePath.size()] == '/';
}

// Runs before Store builds the identity, so ".Example.com" and "example.com" end up as the same
// cookie.
void FillDefaults(Cookie& cookie, const UriParts& parts) {
  if (cookie.Domain.empty()) cookie.Domain = parts.Host;
  if (!cookie.Domain.empty() && cookie.Domain.front() == '.') cookie.Domain.erase(0, 1);
  cookie.Domain = Lower(cookie.Domain);
  if (cookie.Path.empty()) cookie.Path.assign(1, '/');
}
}  // namespace

namespace {
// Name, domain and path, each with its length so that no two identities give one key.
std::string IdentityOf(const Cookie& cookie) {
  // Without lengths, "ab" + "c" and "a" + "bc" would look alike; here they give "2:ab1:c" and
  // "1:a2:bc".
  std::string key;
  for (const std::string* part : {&cookie.Name, &cookie.Domain, &cookie.Path}) {
    key += std::to_string(part->size());
    key += ':';
    key += *part;
  }
  return key;
}
}  // namespace

void CookieContainer::Store(Cookie cookie, bool remove) {
  std::string identity = IdentityOf(cookie);
  std::lock_guard lock(mutex_);
  auto it = byIdentity_.find(identity);
  if (remove) {
    if (it != byIdentity_.end()) {
      // The list node goes first, because its iterator is read from the map entry erased next.
      cookies_.erase(it->second);
      byIdentity_.erase(it);
    }
  } else if (it != byIdentity_.end()) {
    *it->second = std::move(cookie);
  } else {
    // List iterators stay valid while other cookies come and go, so the map can hold them.
    cookies_.push_back(std::move(cookie));
    byIdentity_.emplace(std::move(identity), std::prev(cookies_.end()));
  }
}

void CookieContainer::Add(std::string_view uri, Cookie cookie) {
  FillDefaults(cookie, ParseUri(uri));
  Store(std::move(cookie), false);
}

void CookieContainer::SetCookies(std::string_view uri, std::string_view header) {
  UriParts parts = ParseUri(uri);
  if (!parts.Valid) return;
  Cookie cookie;
  bool remove = false;
  bool first = true;
  while (!header.empty()) {
    auto semi = header.find(';');
    std::string_view item = engine::TrimWhiteSpace(header.substr(0, semi));
    header = semi == std::string_view::npos ? std::string_view() : header.substr(semi + 1);
    auto eq = item.find('=');
    // Splits at the first '=' only, so "t=a=b" has the value "a=b"; an item without one, such as
    // "Secure", is all key.
    std::string_view key = engine::TrimWhiteSpace(item.substr(0, eq));
    std::string_view value =
        eq == std::string_view::npos ? std::string_view() : engine::TrimWhiteSpace(item.substr(eq + 1));
    if (first) {
      // The first item must be name=value, or the whole header is dropped; an empty value is
      // allowed.
      if (eq == std::string_view::npos || key.empty()) return;
      cookie.Name = std::string(key);
      cookie.Value = std::string(value);
      first = false;
      continue;
    }
    std::string attribute = Lower(key);
    if (attribute == "domain") {
      cookie.Domain = Lower(value);
      if (!cookie.Domain.empty() && cookie.Domain.front() == '.') cookie.Domain.erase(0, 1);
      // A server may only set cookies for its own domain.
      if (!DomainMatches(parts.Host, cookie.Domain)) return;
    } else if (attribute == "path") {
      cookie.Path = std::string(value);
    } else if (attribute == "secure") {
      cookie.Secure = true;
    } else if (attribute == "httponly") {
      cookie.HttpOnly = true;
    } else if (attribute == "max-age") {
      // Judged as text: "0" and "-5" remove, "60" stores. Of several Max-Age items the last one
      // decides.
      remove = !value.empty() && (value.front() == '-' || value == "0");
    }
  }
  // A missing or relative path becomes the directory of the request path: "/a/b" gives "/a", and
  // "/a" gives "/".
  if (cookie.Path.empty() || cookie.Path.front() != '/') {
    auto slash = parts.Path.rfind('/');
    cookie.Path = slash == 0 || slash == std::string::npos ? "/" : parts.Path.substr(0, slash);
  }
  FillDefaults(cookie, parts);
  // A removal takes the same defaults as a store, since it finds its cookie by name, domain and
  // path.
  Store(std::move(cookie), remove);
}

std::vector<Cookie> CookieContainer::GetCookies(std::string_view uri) const {
  std::vector<Cookie> out;
  {
    std::lock_guard lock(mutex_);
    if (cookies_.empty()) return out;  // the usual case: no address to look at
  }
  UriParts parts = ParseUri(uri);
  if (!parts.Valid) return out;
  // The list may have changed since the first lock; the loop works on what it holds now and
  // returns copies.
  std::lock_guard lock(mutex_);
  for (const Cookie& cookie : cookies_) {
    if (!DomainMatches(parts.Host, cookie.Domain) || !PathMatches(parts.Path, cookie.Path)) continue;
    if (cookie.Secure && parts.Scheme != "https") continue;
    out.push_back(cookie);
  }
  return out;
}

// Takes no lock itself: GetCookies does, and the mutex can't be locked twice by one thread.
std::string CookieContainer::GetCookieHeader(std::string_view uri) const {
  std::string header;
  for (const Cookie& cookie : GetCookies(uri)) {
    if (!header.empty()) header += "; ";
    header += cookie.Name + "=" + cookie.Value;
  }
  return header;
}

size_t CookieContainer::Count() const {
  std::lock_guard lock(mutex_);
  return cookies_.size();
}

}  // namespace http
