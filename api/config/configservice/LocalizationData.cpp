/*
 * Defines the localization record from the member list that also declares it.
 */
#include "api/config/configservice/LocalizationData.h"

namespace Velmo::BConfigApi::Model {

VELMO_MODEL_DEFINITION(LocalizationData, VELMO_CONFIG_LOCALIZATION_DATA_MEMBERS)

}  // namespace Velmo::BConfigApi::Model
