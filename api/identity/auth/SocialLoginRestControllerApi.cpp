#include "api/identity/auth/SocialLoginRestControllerApi.h"

namespace Velmo::BAuthServer::Api {

VELMO_OPERATION(SocialLoginRestControllerApi, LinkUser, .verb = Verb::Post, .path = "/v1/social/link-user",
                .parameters = {{"socialLoginRequest", Place::Body, true}}, .contentTypes = {"application/json"},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(SocialLoginRestControllerApi, SocialUserLinked, .verb = Verb::Post, .path = "/v1/social/is-linked",
                .parameters = {{"socialLoginRequest", Place::Body, true}}, .contentTypes = {"application/json"},
                .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(SocialLoginRestControllerApi, VELMO_AUTH_SERVER_SOCIAL_LOGIN_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BAuthServer::Api
