#pragma once
#include <string>

namespace Velmo::Api::Session {

// A social identity provider of the identity server, by the name its login hint uses.
class Idp {
 public:
  explicit Idp(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }

  static const Idp Google;
  static const Idp Facebook;
  static const Idp Apple;
  static const Idp Twitter;
  static const Idp Instagram;

  // The template on the user service's host (a setting): "{userId}", "{schema}" and "{idp}"
  // are filled in by GetSocialLoginUrl.
  static std::string SocialLoginUrl();
  // The login page for the user: each value percent-encoded; without a provider the
  // "kc_idp_hint" parameter is left out.
  static std::string GetSocialLoginUrl(const std::string& userId, const std::string& scheme,
                                       const Idp* provider = nullptr);

 private:
  std::string name_;
};

}  // namespace Velmo::Api::Session
