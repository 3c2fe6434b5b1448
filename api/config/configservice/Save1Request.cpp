/*
 * Defines the upload form's model from the member list in its header.
 */
#include "api/config/configservice/Save1Request.h"

namespace Velmo::BConfigApi::Model {

VELMO_MODEL_DEFINITION(Save1Request, VELMO_CONFIG_SAVE1_REQUEST_MEMBERS)

}  // namespace Velmo::BConfigApi::Model
