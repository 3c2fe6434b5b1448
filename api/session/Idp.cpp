/*
 * Holds the known social providers and builds login page addresses by filling a template whose
 * host is read from the settings at each call.
 */
#include "api/session/Idp.h"

#include "api/client/UrlEncoding.h"
#include "api/settings/ServiceAddresses.h"

namespace Velmo::Api::Session {
namespace {

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  // The search resumes behind the inserted text, so a replacement that contains the placeholder
  // cannot loop forever.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

const Idp Idp::Google("google");
const Idp Idp::Facebook("facebook");
const Idp Idp::Apple("apple");
const Idp Idp::Twitter("twitter");
const Idp Idp::Instagram("instagram");

std::string Idp::SocialLoginUrl() {
  return ServiceAddresses::Current().UserService + "/v3/users/social-login/{userId}?schema={schema}&kc_idp_hint={idp}";
}

// For user "42", scheme "app" and no provider, the path and query become
// /v3/users/social-login/42?schema=app, because the whole hint parameter is cut rather than left
// empty.
std::string Idp::GetSocialLoginUrl(const std::string& userId, const std::string& scheme, const Idp* provider) {
  std::string url = SocialLoginUrl();
  // Escaped, so that no value can end its own part of the address or add parameters.
  ReplaceAll(url, "{userId}", Client::EscapeDataString(userId));
  ReplaceAll(url, "{schema}", Client::EscapeDataString(scheme));
  if (provider != nullptr)
    ReplaceAll(url, "{idp}", Client::EscapeDataString(provider->Name()));
  else
    ReplaceAll(url, "&kc_idp_hint={idp}", "");
  return url;
}

}  // namespace Velmo::Api::Session
