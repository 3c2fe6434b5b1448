#pragma once
#include <optional>
#include <string_view>

#include "api/game/GameClient.h"

namespace Velmo::BGameApi::Api {

// Base of the game-service endpoint classes that identify the caller by game id and bearer
// token. Holds the two steps they all repeat; the game-settings class sends a build key instead
// and derives from the plain accessor.
class GameServiceApi : public ::Velmo::BGameApi::Client::ApiAccessor {
 public:
  using ApiAccessor::ApiAccessor;

 protected:
  // "X-GAME-ID" from the configuration's key prefix or key, then "Authorization: Bearer ..."
  // when the configuration holds an access token.
  void AddGameIdentity(Velmo::Client::RequestOptions& options) const {
    AddApiKeyHeader(options, "X-GAME-ID");
    AddBearerToken(options);
  }

  // The options of an operation whose one required parameter is its JSON body: the missing
  // check (ApiException 400), "Content-Type" and "Accept" application/json, the body, the
  // identity headers.
  template <class Body>
  Velmo::Client::RequestOptions JsonBodyOptions(const std::optional<Body>& body, std::string_view parameterName,
                                                std::string_view className, std::string_view operationName) const {
    RequireParameter(body, parameterName, className, operationName);
    auto options = NewOptions({"application/json"});
    options.Data = *body;
    AddGameIdentity(options);
    return options;
  }
};

}  // namespace Velmo::BGameApi::Api
