/*
 * Defines the localization upload from the operation list that declares it in the header.
 */
#include "api/config/configservice/LocalizationDataRestControllerApi.h"

namespace Velmo::BConfigApi::Api {

VELMO_ENDPOINT_DEFINITIONS(LocalizationDataRestControllerApi, VELMO_CONFIG_LOCALIZATION_DATA_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BConfigApi::Api
