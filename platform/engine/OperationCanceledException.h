#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// The error a cancelled operation ends with.
class OperationCanceledException : public std::runtime_error {
 public:
  explicit OperationCanceledException(const std::string& message = "The operation was canceled.")
      : std::runtime_error(message) {}
};

}  // namespace engine
