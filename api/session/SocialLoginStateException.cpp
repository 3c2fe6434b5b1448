/*
 * Carries the provider beside the message, so a handler knows which login to repeat.
 */
#include "api/session/SocialLoginStateException.h"

namespace Velmo::Api::Session {

SocialLoginStateException::SocialLoginStateException(Provider provider, const std::string& message)
    : std::runtime_error(message), provider_(provider) {}

}  // namespace Velmo::Api::Session
