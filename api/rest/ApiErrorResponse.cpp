/*
 * Expands the out-of-line model code of ApiErrorResponse from its header's list.
 */
#include "api/rest/ApiErrorResponse.h"

namespace Velmo::Api::Rest {

VELMO_MODEL_DEFINITION(ApiErrorResponse, VELMO_REST_API_ERROR_RESPONSE_MEMBERS)

}  // namespace Velmo::Api::Rest
