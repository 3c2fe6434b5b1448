/*
 * Each constructor fills the request pointer of its own form and leaves the other null, so a
 * handler tests both getters to learn which form was sent.
 */
#include "api/session/UserCreationException.h"

#include <utility>

namespace Velmo::Api::Session {

UserCreationException::UserCreationException(std::shared_ptr<const Request_t> request, const std::string& message)
    : std::runtime_error(message), request_(std::move(request)) {}

UserCreationException::UserCreationException(std::shared_ptr<const RequestWithoutAdIds_t> request,
                                             const std::string& message)
    : std::runtime_error(message), requestWithoutAdIds_(std::move(request)) {}

}  // namespace Velmo::Api::Session
