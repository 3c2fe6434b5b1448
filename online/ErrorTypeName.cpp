/*
 * Turns a caught error into a short class name, optionally with its message, for log lines.
 */
#include "online/ErrorTypeName.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/engine/SubscriberList.h"

namespace sudoku {

std::string ErrorTypeName(const std::exception_ptr& error) {
  if (!error) return {};
  std::string name = "unknown exception";
  try {
    std::rethrow_exception(error);
  } catch (...) {
    // The current exception's type can be read only inside a handler, hence the rethrow. Without a
    // type the name stays "unknown exception".
    if (auto* type = abi::__cxa_current_exception_type()) name = engine::CallableName(*type);
  }
  // Drop namespaces (outside any template arguments).
  int depth = 0;
  // For "sudoku::Foo<a::B>" the separator at 6 sets start to 8; the inner one is at depth 1 and is
  // ignored, leaving "Foo<a::B>".
  size_t start = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    if (name[i] == '>') --depth;
    if (depth == 0 && name.compare(i, 2, "::") == 0) start = i + 2;
  }
  return name.substr(start);
}

std::string ErrorTypeAndMessage(const std::exception_ptr& error) {
  return ErrorTypeName(error) + ": " + engine::ExceptionMessage(error);
}

}  // namespace sudoku
