/*
 * Rethrows a stored exception to read its text; types outside std::exception give a fixed text.
 */
#include "api/session/SessionErrors.h"

namespace Velmo::Api::Session {

std::string MessageOf(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "Unknown error";
  }
}

}  // namespace Velmo::Api::Session
