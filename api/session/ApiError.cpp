/*
 * Builds an exception whose message lives in std::runtime_error, with the response text and status
 * code stored beside it as given.
 */
#include "api/session/ApiError.h"

#include <utility>

namespace Velmo::Api::Session {

ApiError::ApiError(const std::string& message, std::string responseContent, int statusCode)
    : std::runtime_error(message), responseContent_(std::move(responseContent)), statusCode_(statusCode) {}

}  // namespace Velmo::Api::Session
