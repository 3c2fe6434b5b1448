#pragma once
#include <optional>
#include <string>

#include "api/client/model/Json.h"
#include "api/game/GameClient.h"
#include "api/game/Wallet.h"
#include "platform/engine/Task.h"

namespace Velmo::BGameApi::Api {

// The player's wallet, a map of keys to JSON values kept by the game service: the whole map
// (GET "/v1/wallet"), one value (GET "/v1/wallet/{key}"), deleting one key (DELETE
// "/v1/wallet/{key}"), sending values (PUT "/v1/wallet") and a diagnostic map of strings (GET
// "/v1/wallet/debug"). A key always stays one path segment; "." and ".." are refused before
// anything is sent, an empty key is sent as an empty segment. Game-id header and bearer token
// from the configuration.
class IWalletRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  // The diagnostic answer: header names to values, in the order the service wrote them.
  using StringValues = nlohmann::ordered_map<std::string, std::string>;

  virtual StringValues DebugHeaders() = 0;
  virtual Client::ApiResponse<StringValues> DebugHeadersWithHttpInfo() = 0;
  virtual std::optional<Model::Wallet> DeleteValue(std::optional<std::string> key) = 0;
  virtual Client::ApiResponse<Model::Wallet> DeleteValueWithHttpInfo(std::optional<std::string> key) = 0;
  virtual Velmo::Client::JsonMap GetData() = 0;
  virtual Client::ApiResponse<Velmo::Client::JsonMap> GetDataWithHttpInfo() = 0;
  virtual Velmo::Client::Json GetValue(std::optional<std::string> key) = 0;
  virtual Client::ApiResponse<Velmo::Client::Json> GetValueWithHttpInfo(std::optional<std::string> key) = 0;
  virtual std::optional<Model::Wallet> UpdateData(std::optional<Velmo::Client::JsonMap> requestBody) = 0;
  virtual Client::ApiResponse<Model::Wallet> UpdateDataWithHttpInfo(
      std::optional<Velmo::Client::JsonMap> requestBody) = 0;
};

class IWalletRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<IWalletRestControllerApiSync::StringValues> DebugHeadersAsync(
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<IWalletRestControllerApiSync::StringValues>> DebugHeadersWithHttpInfoAsync(
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::Wallet>> DeleteValueAsync(std::optional<std::string> key,
                                                                      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::Wallet>> DeleteValueWithHttpInfoAsync(
      std::optional<std::string> key, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Velmo::Client::JsonMap> GetDataAsync(engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Velmo::Client::JsonMap>> GetDataWithHttpInfoAsync(
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Velmo::Client::Json> GetValueAsync(std::optional<std::string> key,
                                                          engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Velmo::Client::Json>> GetValueWithHttpInfoAsync(
      std::optional<std::string> key, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::Wallet>> UpdateDataAsync(std::optional<Velmo::Client::JsonMap> requestBody,
                                                                     engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::Wallet>> UpdateDataWithHttpInfoAsync(
      std::optional<Velmo::Client::JsonMap> requestBody, engine::CancellationToken token = {}) = 0;
};

class IWalletRestControllerApi : public IWalletRestControllerApiSync, public IWalletRestControllerApiAsync {};

class WalletRestControllerApi : public Client::ApiAccessor, public IWalletRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  StringValues DebugHeaders() override;
  Client::ApiResponse<StringValues> DebugHeadersWithHttpInfo() override;
  std::optional<Model::Wallet> DeleteValue(std::optional<std::string> key) override;
  Client::ApiResponse<Model::Wallet> DeleteValueWithHttpInfo(std::optional<std::string> key) override;
  Velmo::Client::JsonMap GetData() override;
  Client::ApiResponse<Velmo::Client::JsonMap> GetDataWithHttpInfo() override;
  Velmo::Client::Json GetValue(std::optional<std::string> key) override;
  Client::ApiResponse<Velmo::Client::Json> GetValueWithHttpInfo(std::optional<std::string> key) override;
  std::optional<Model::Wallet> UpdateData(std::optional<Velmo::Client::JsonMap> requestBody) override;
  Client::ApiResponse<Model::Wallet> UpdateDataWithHttpInfo(std::optional<Velmo::Client::JsonMap> requestBody) override;

  engine::Task<StringValues> DebugHeadersAsync(engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<StringValues>> DebugHeadersWithHttpInfoAsync(
      engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::Wallet>> DeleteValueAsync(std::optional<std::string> key,
                                                              engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::Wallet>> DeleteValueWithHttpInfoAsync(
      std::optional<std::string> key, engine::CancellationToken token = {}) override;
  engine::Task<Velmo::Client::JsonMap> GetDataAsync(engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Velmo::Client::JsonMap>> GetDataWithHttpInfoAsync(
      engine::CancellationToken token = {}) override;
  engine::Task<Velmo::Client::Json> GetValueAsync(std::optional<std::string> key,
                                                  engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Velmo::Client::Json>> GetValueWithHttpInfoAsync(
      std::optional<std::string> key, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::Wallet>> UpdateDataAsync(std::optional<Velmo::Client::JsonMap> requestBody,
                                                             engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::Wallet>> UpdateDataWithHttpInfoAsync(
      std::optional<Velmo::Client::JsonMap> requestBody, engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BGameApi::Api
