/*
 * Builds a socket failure; without a passed HTTP status, the status stays 0.
 */
#include "platform/gameserver/WebSocketException.h"

namespace gameserver {

WebSocketException::WebSocketException(Error error, const std::string& message, int httpStatus)
    : std::runtime_error(message), error_(error), httpStatus_(httpStatus) {}

}  // namespace gameserver
