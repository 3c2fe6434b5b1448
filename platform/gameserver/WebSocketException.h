#pragma once
#include <stdexcept>
#include <string>

namespace gameserver {

// A socket failure. InvalidHttpResponseCode: the server refused the upgrade with an HTTP status.
class WebSocketException : public std::runtime_error {
 public:
  enum class Error { InvalidHttpResponseCode, ConnectTimeout };
  WebSocketException(Error error, const std::string& message, int httpStatus = 0);
  Error ErrorKind() const { return error_; }
  int HttpStatus() const { return httpStatus_; }

 private:
  Error error_;
  int httpStatus_;
};

}  // namespace gameserver
