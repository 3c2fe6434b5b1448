#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "api/client/FileParameter.h"
#include "api/config/configservice/ConfigClient.h"
#include "api/config/configservice/LocalizationData.h"
#include "platform/engine/Task.h"

namespace Velmo::BConfigApi::Api {

// Uploads localization files.
class ILocalizationDataRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::optional<Model::LocalizationData> Save1(
      std::optional<std::string> name, std::optional<std::string> category, std::int32_t level,
      std::optional<Client::FileParameter> file) = 0;
  virtual Client::ApiResponse<Model::LocalizationData> Save1WithHttpInfo(
      std::optional<std::string> name, std::optional<std::string> category, std::int32_t level,
      std::optional<Client::FileParameter> file) = 0;
};

class ILocalizationDataRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::optional<Model::LocalizationData>> Save1Async(
      std::optional<std::string> name, std::optional<std::string> category, std::int32_t level,
      std::optional<Client::FileParameter> file, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::LocalizationData>> Save1WithHttpInfoAsync(
      std::optional<std::string> name, std::optional<std::string> category, std::int32_t level,
      std::optional<Client::FileParameter> file, engine::CancellationToken token = {}) = 0;
};

class ILocalizationDataRestControllerApi : public ILocalizationDataRestControllerApiSync,
                                           public ILocalizationDataRestControllerApiAsync {};

// Uploads a localization file as the one part "file" of a multipart body, with its name,
// category and level in the query (the level always, 0 included). Game-id header and bearer
// token.
class LocalizationDataRestControllerApi : public Client::ApiAccessor, public ILocalizationDataRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::optional<Model::LocalizationData> Save1(
      std::optional<std::string> name, std::optional<std::string> category, std::int32_t level,
      std::optional<Client::FileParameter> file) override;
  Client::ApiResponse<Model::LocalizationData> Save1WithHttpInfo(
      std::optional<std::string> name, std::optional<std::string> category, std::int32_t level,
      std::optional<Client::FileParameter> file) override;
  engine::Task<std::optional<Model::LocalizationData>> Save1Async(
      std::optional<std::string> name, std::optional<std::string> category, std::int32_t level,
      std::optional<Client::FileParameter> file, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::LocalizationData>> Save1WithHttpInfoAsync(
      std::optional<std::string> name, std::optional<std::string> category, std::int32_t level,
      std::optional<Client::FileParameter> file, engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BConfigApi::Api
