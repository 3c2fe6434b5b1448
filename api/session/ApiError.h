#pragma once
#include <stdexcept>
#include <string>

namespace Velmo::Api::Session {

// An error with the answer it came from, offered to callers of the authentication client; the
// session itself never raises it.
class ApiError : public std::runtime_error {
 public:
  ApiError(const std::string& message, std::string responseContent, int statusCode);

  const std::string& ResponseContent() const { return responseContent_; }
  void SetResponseContent(std::string content) { responseContent_ = std::move(content); }
  int StatusCode() const { return statusCode_; }
  void SetStatusCode(int statusCode) { statusCode_ = statusCode; }

 private:
  std::string responseContent_;
  int statusCode_;
};

}  // namespace Velmo::Api::Session
