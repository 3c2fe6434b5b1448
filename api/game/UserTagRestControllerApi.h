#pragma once
#include <optional>
#include <string>

#include "api/game/GameServiceApi.h"
#include "api/game/UserTag.h"
#include "platform/engine/Task.h"

namespace Velmo::BGameApi::Api {

// Reads the player's user tag (GET "/v1/user-tags") and saves a tag and company (POST
// "/v1/user-tags?tag=..&company=..", each query member only when given; the answer is raw
// text). Game-id header and bearer token from the configuration.
class UserTagRestControllerApi : public GameServiceApi {
 public:
  using GameServiceApi::GameServiceApi;

  Model::UserTag Get();
  Velmo::Client::ApiResponse<Model::UserTag> GetWithHttpInfo();
  std::string Save(std::optional<std::string> tag = {}, std::optional<std::string> company = {});
  Velmo::Client::ApiResponse<std::string> SaveWithHttpInfo(std::optional<std::string> tag = {},
                                                           std::optional<std::string> company = {});

  engine::Task<Model::UserTag> GetAsync(engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Model::UserTag>> GetWithHttpInfoAsync(engine::CancellationToken token = {});
  engine::Task<std::string> SaveAsync(std::optional<std::string> tag = {}, std::optional<std::string> company = {},
                                      engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<std::string>> SaveWithHttpInfoAsync(std::optional<std::string> tag = {},
                                                                              std::optional<std::string> company = {},
                                                                              engine::CancellationToken token = {});

 private:
  Velmo::Client::RequestOptions GetOptions() const;
  Velmo::Client::RequestOptions SaveOptions(const std::optional<std::string>& tag,
                                            const std::optional<std::string>& company) const;
};

}  // namespace Velmo::BGameApi::Api
