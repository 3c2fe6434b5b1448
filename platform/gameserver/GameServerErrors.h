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

// The request never reached a server (nothing listens at the client's address, or the line dropped).
class NetworkException : public std::runtime_error {
 public:
  explicit NetworkException(const std::string& message) : std::runtime_error(message) {}
};

// A socket failure. InvalidHttpResponseCode: the server refused the upgrade with an HTTP status.
class WebSocketException : public std::runtime_error {
 public:
  enum class Error { InvalidHttpResponseCode, ConnectTimeout, NotConnected };
  WebSocketException(Error error, const std::string& message, int httpStatus = 0);
  Error ErrorKind() const { return error_; }
  int HttpStatus() const { return httpStatus_; }

 private:
  Error error_;
  int httpStatus_;
};

}  // namespace gameserver
