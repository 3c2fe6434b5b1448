/*
 * Recovers the type and message of a captured exception by rethrowing it and catching it again on
 * the spot.
 */
#include "Runtime/Utilities/ErrorText.h"

#include <typeinfo>

#include "platform/engine/SubscriberList.h"

namespace Velmo::Utilities {

std::string ErrorText::Full(const std::exception_ptr& error) {
  // Must come first, since rethrowing a null exception_ptr is undefined behaviour; null gives an
  // empty text.
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return engine::CallableName(typeid(e)) + ": " + e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace Velmo::Utilities
