#pragma once
#include <list>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace http {

struct Cookie {
  std::string Name;
  std::string Value;
  std::string Domain;  // empty: the host of the address it was stored for
  std::string Path;    // empty: "/"
  bool Secure = false;
  bool HttpOnly = false;
};

// The cookies a handler keeps: those a caller adds and those answers set. Thread-safe.
// Cookies live for the session (expiry dates are not tracked; a Max-Age of 0 or less removes).
class CookieContainer {
 public:
  // Stores the cookie for the address, replacing one with the same name, domain and path.
  void Add(std::string_view uri, Cookie cookie);
  // Stores the cookie of one Set-Cookie header value received from the address.
  void SetCookies(std::string_view uri, std::string_view setCookieHeader);
  // The cookies that go with a request to the address, in the order they were stored.
  std::vector<Cookie> GetCookies(std::string_view uri) const;
  // The Cookie header for a request to the address ("a=1; b=2"), empty when none applies.
  std::string GetCookieHeader(std::string_view uri) const;
  size_t Count() const;

 private:
  void Store(Cookie cookie, bool remove);
  mutable std::mutex mutex_;
  std::list<Cookie> cookies_;  // in the order they were first stored
  // Name, domain and path -> the cookie: storing one costs the same however many are kept.
  std::unordered_map<std::string, std::list<Cookie>::iterator> byIdentity_;
};

}  // namespace http
