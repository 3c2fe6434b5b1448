#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "api/client/FileParameter.h"
#include "api/config/configservice/ConfigClient.h"
#include "api/config/configservice/LocalizationData.h"

namespace Velmo::BConfigApi::Api {

// Uploads a localization file as the one part "file" of a multipart body, with its name,
// category and level in the query (the level always, 0 included). Game-id header and bearer
// token.
#define VELMO_CONFIG_LOCALIZATION_DATA_REST_CONTROLLER_OPERATIONS(X)                                                 \
  X(Model::LocalizationData, Save1, (Post, "/v1/localization-data",                                                  \
      .contentTypes = {"multipart/form-data", "application/octet-stream"}),                                          \
    (std::optional<std::string>, name, Query.Required()), (std::optional<std::string>, category, Query.Required()),  \
    (std::int32_t, level, Query), (std::optional<Client::FileParameter>, file, File.Required()))
VELMO_ENDPOINT(LocalizationDataRestControllerApi, VELMO_CONFIG_LOCALIZATION_DATA_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BConfigApi::Api
