/*
 * Passes the message to the base for what() and keeps the status beside it.
 */
#include "platform/gameserver/ApiResponseException.h"

namespace gameserver {

ApiResponseException::ApiResponseException(int64_t statusCode, const std::string& message)
    : std::runtime_error(message), statusCode_(statusCode) {}

}  // namespace gameserver
