#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// The error a bounded wait (WithTimeout) ends with when its time passes first.
class TimeoutException : public std::runtime_error {
 public:
  explicit TimeoutException(const std::string& message = "The operation has timed out.")
      : std::runtime_error(message) {}
};

}  // namespace engine
