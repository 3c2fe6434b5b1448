#pragma once
#include <stdexcept>
#include <string>

namespace http {

// A send that failed in the network: connection, name resolution, TLS, or an answer that broke
// off. Code is libcurl's result code.
class HttpRequestError : public std::runtime_error {
 public:
  HttpRequestError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int Code() const { return code_; }

 private:
  int code_;
};

// An answer whose body grew past the request's limit; the transfer stopped there.
class ResponseTooLargeError : public HttpRequestError {
 public:
  using HttpRequestError::HttpRequestError;
};

// Use of a client after it was disposed.
class ObjectDisposedError : public std::logic_error {
 public:
  explicit ObjectDisposedError(const std::string& objectName)
      : std::logic_error("Cannot access a disposed object. Object name: '" + objectName + "'.") {}
};

}  // namespace http
