/*
 * Builds exceptions that carry a status or failure kind as typed fields, so handlers need not
 * parse the message text.
 */
#include "platform/gameserver/GameServerErrors.h"

namespace gameserver {

ApiResponseException::ApiResponseException(int64_t statusCode, const std::string& message)
    : std::runtime_error(message), statusCode_(statusCode) {}

WebSocketException::WebSocketException(Error error, const std::string& message, int httpStatus)
    : std::runtime_error(message), error_(error), httpStatus_(httpStatus) {}

}  // namespace gameserver
