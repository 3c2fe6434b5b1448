/*
 * Fixed texts for launch, user creation and login outcomes, held as views of string literals and
 * so valid for the whole run.
 */
#pragma once
#include <string_view>

namespace Velmo::Api::Session {

// Names of the session's activities, for callers that report them.
struct ActivityNames {
  // The text does not follow the member's name, so renaming a member must leave its value alone.
  static constexpr std::string_view Launch = "DIRECT_LAUNCH";
  static constexpr std::string_view LoginAndLaunch = "LOGIN_AND_LAUNCH";
  static constexpr std::string_view UserCreateError = "USER_CREATE_ERROR";
  static constexpr std::string_view SuccessfulUserCreation = "SUCCESSFUL_USER_CREATION";
  static constexpr std::string_view SuccessfulKeycloakAuthentication = "SUCCESSFUL_KEYCLOAK_AUTHENTICATION";
  static constexpr std::string_view MaxRetriesError = "MAX_RETRIES_ERROR";
  static constexpr std::string_view AnonymousLoginError = "ANONYMOUS_LOGIN_ERROR";
};

}  // namespace Velmo::Api::Session
