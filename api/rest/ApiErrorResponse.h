#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::Api::Rest {

#define VELMO_REST_API_ERROR_RESPONSE_MEMBERS(X)   \
  X(Text, Timestamp, "timestamp", Optional)        \
  X(std::int32_t, Status, "status", Optional)      \
  X(Text, Error, "error", Optional)                \
  X(Text, ErrorCode, "errorCode", Optional)        \
  X(Text, Message, "message", Optional)            \
  X(Text, Path, "path", Optional)

// The error body of the back-end's services; every member may be missing.
class ApiErrorResponse : public Velmo::Client::ModelBase<ApiErrorResponse> {
 public:
  VELMO_MODEL(ApiErrorResponse, VELMO_REST_API_ERROR_RESPONSE_MEMBERS)
};

}  // namespace Velmo::Api::Rest
