#pragma once
#include <exception>
#include <string>

namespace Velmo::Utilities {

// The text of a caught failure for log lines that print an error whole: its type and message.
class ErrorText {
 public:
  // "std::runtime_error: boom"; a failure that is not a std::exception gives "unknown exception".
  static std::string Full(const std::exception_ptr& error);
};

}  // namespace Velmo::Utilities
