#include "api/config/configservice/LocalizationDataRestControllerApi.h"

namespace Velmo::BConfigApi::Api {

VELMO_OPERATION(LocalizationDataRestControllerApi, Save1, .verb = Verb::Post, .path = "/v1/localization-data",
                .parameters = {{"name", Place::Query, true}, {"category", Place::Query, true}, {"level", Place::Query},
                               {"file", Place::File, true}},
                .contentTypes = {"multipart/form-data", "application/octet-stream"},
                .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(LocalizationDataRestControllerApi, VELMO_CONFIG_LOCALIZATION_DATA_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BConfigApi::Api
