#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace gameserver {

// The server answered a request with an error status (HTTP status and the server's message).
class ApiResponseException : public std::runtime_error {
 public:
  ApiResponseException(int64_t statusCode, const std::string& message);
  int64_t StatusCode() const { return statusCode_; }

 private:
  int64_t statusCode_;
};

}  // namespace gameserver
