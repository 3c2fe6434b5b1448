#pragma once
#include <optional>
#include <string>

#include "api/game/GameClient.h"
#include "api/game/UserTag.h"
#include "platform/engine/Task.h"

namespace Velmo::BGameApi::Api {

// Reads the player's user tag (GET "/v1/user-tags") and saves a tag and company (POST
// "/v1/user-tags?tag=..&company=..", each query member only when given; the answer is raw
// text). Game-id header and bearer token from the configuration.
class IUserTagRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::optional<Model::UserTag> Get() = 0;
  virtual Client::ApiResponse<Model::UserTag> GetWithHttpInfo() = 0;
  virtual std::string Save(std::optional<std::string> tag = {}, std::optional<std::string> company = {}) = 0;
  virtual Client::ApiResponse<std::string> SaveWithHttpInfo(std::optional<std::string> tag = {},
                                                            std::optional<std::string> company = {}) = 0;
};

class IUserTagRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::optional<Model::UserTag>> GetAsync(engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::UserTag>> GetWithHttpInfoAsync(
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::string> SaveAsync(std::optional<std::string> tag = {},
                                              std::optional<std::string> company = {},
                                              engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::string>> SaveWithHttpInfoAsync(
      std::optional<std::string> tag = {}, std::optional<std::string> company = {},
      engine::CancellationToken token = {}) = 0;
};

class IUserTagRestControllerApi : public IUserTagRestControllerApiSync, public IUserTagRestControllerApiAsync {};

class UserTagRestControllerApi : public Client::ApiAccessor, public IUserTagRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::optional<Model::UserTag> Get() override;
  Client::ApiResponse<Model::UserTag> GetWithHttpInfo() override;
  std::string Save(std::optional<std::string> tag = {}, std::optional<std::string> company = {}) override;
  Client::ApiResponse<std::string> SaveWithHttpInfo(std::optional<std::string> tag = {},
                                                    std::optional<std::string> company = {}) override;

  engine::Task<std::optional<Model::UserTag>> GetAsync(engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::UserTag>> GetWithHttpInfoAsync(engine::CancellationToken token = {}) override;
  engine::Task<std::string> SaveAsync(std::optional<std::string> tag = {}, std::optional<std::string> company = {},
                                      engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::string>> SaveWithHttpInfoAsync(std::optional<std::string> tag = {},
                                                                       std::optional<std::string> company = {},
                                                                       engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BGameApi::Api
