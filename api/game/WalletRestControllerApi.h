#pragma once
#include <optional>
#include <string>

#include "api/client/model/Json.h"
#include "api/game/GameServiceApi.h"
#include "api/game/Wallet.h"
#include "platform/engine/Task.h"

namespace Velmo::BGameApi::Api {

// The player's wallet, a map of keys to JSON values kept by the game service: the whole map
// (GET "/v1/wallet"), one value (GET "/v1/wallet/{key}"), deleting one key (DELETE
// "/v1/wallet/{key}"), sending values (PUT "/v1/wallet") and a diagnostic map of strings (GET
// "/v1/wallet/debug"). A key always stays one path segment; "." and ".." are refused before
// anything is sent, an empty key is sent as an empty segment. Game-id header and bearer token
// from the configuration.
class WalletRestControllerApi : public GameServiceApi {
 public:
  using GameServiceApi::GameServiceApi;
  // The diagnostic answer: header names to values, in the order the service wrote them.
  using StringValues = nlohmann::ordered_map<std::string, std::string>;

  StringValues DebugHeaders();
  Velmo::Client::ApiResponse<StringValues> DebugHeadersWithHttpInfo();
  Model::Wallet DeleteValue(std::optional<std::string> key);
  Velmo::Client::ApiResponse<Model::Wallet> DeleteValueWithHttpInfo(std::optional<std::string> key);
  Velmo::Client::JsonMap GetData();
  Velmo::Client::ApiResponse<Velmo::Client::JsonMap> GetDataWithHttpInfo();
  Velmo::Client::Json GetValue(std::optional<std::string> key);
  Velmo::Client::ApiResponse<Velmo::Client::Json> GetValueWithHttpInfo(std::optional<std::string> key);
  Model::Wallet UpdateData(std::optional<Velmo::Client::JsonMap> requestBody);
  Velmo::Client::ApiResponse<Model::Wallet> UpdateDataWithHttpInfo(std::optional<Velmo::Client::JsonMap> requestBody);

  engine::Task<StringValues> DebugHeadersAsync(engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<StringValues>> DebugHeadersWithHttpInfoAsync(
      engine::CancellationToken token = {});
  engine::Task<Model::Wallet> DeleteValueAsync(std::optional<std::string> key, engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Model::Wallet>> DeleteValueWithHttpInfoAsync(
      std::optional<std::string> key, engine::CancellationToken token = {});
  engine::Task<Velmo::Client::JsonMap> GetDataAsync(engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Velmo::Client::JsonMap>> GetDataWithHttpInfoAsync(
      engine::CancellationToken token = {});
  engine::Task<Velmo::Client::Json> GetValueAsync(std::optional<std::string> key, engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Velmo::Client::Json>> GetValueWithHttpInfoAsync(
      std::optional<std::string> key, engine::CancellationToken token = {});
  engine::Task<Model::Wallet> UpdateDataAsync(std::optional<Velmo::Client::JsonMap> requestBody,
                                              engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Model::Wallet>> UpdateDataWithHttpInfoAsync(
      std::optional<Velmo::Client::JsonMap> requestBody, engine::CancellationToken token = {});

 private:
  Velmo::Client::RequestOptions NoBodyOptions() const;
  Velmo::Client::RequestOptions KeyOptions(const std::optional<std::string>& key, std::string_view operationName) const;
  Velmo::Client::RequestOptions UpdateDataOptions(const std::optional<Velmo::Client::JsonMap>& requestBody) const;
};

}  // namespace Velmo::BGameApi::Api
