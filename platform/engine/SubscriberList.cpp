/*
 * Helpers that turn callable types and caught exceptions into text for failure lines.
 */
#include "platform/engine/SubscriberList.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/engine/EngineLog.h"

namespace engine {

std::string CallableName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  // If demangling fails, the raw type name is used. The demangled buffer comes from malloc, so it
  // is copied and then freed; freeing null is harmless.
  std::string name = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  return name;
}

std::string ExceptionMessage(const std::exception_ptr& error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

std::function<void(const std::string&, const std::string&)> LogSubscriberFailure(std::string prefix) {
  // The label is ignored, so the prefix must identify the source.
  return [prefix = std::move(prefix)](const std::string&, const std::string& message) {
    EngineLog::Error(prefix + message);
  };
}

}  // namespace engine
