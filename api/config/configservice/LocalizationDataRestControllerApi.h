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
#define VELMO_CONFIG_LOCALIZATION_DATA_REST_CONTROLLER_OPERATIONS(X)                                            \
  X(Model::LocalizationData, Save1, (std::optional<std::string>, name), (std::optional<std::string>, category), \
    (std::int32_t, level), (std::optional<Client::FileParameter>, file))
VELMO_ENDPOINT(LocalizationDataRestControllerApi, VELMO_CONFIG_LOCALIZATION_DATA_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BConfigApi::Api
