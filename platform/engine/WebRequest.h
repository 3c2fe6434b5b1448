#pragma once
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/engine/AsyncOperation.h"

namespace http {
class TimeoutSource;
}

namespace engine {

// The engine's web request: one HTTP GET whose body is kept as text or as bytes, sent on the
// shared HTTP client and awaited by a routine (`co_yield request->SendWebRequest()`). The answer
// is handed over on the main loop. Every request ends within its time-out, which is never
// unlimited. Main thread only.
class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
  // Text bodies must be UTF-8; bytes are kept as they came.
  enum class Body { Text, Bytes };

  // The time-out of requests that set none.
  static std::chrono::seconds DefaultTimeout();
  static void SetDefaultTimeout(std::chrono::seconds timeout);

  static std::shared_ptr<WebRequest> Get(std::string url, Body body = Body::Text);

  // Seconds; 0 or less takes the default.
  int timeout = 0;
  // The most body bytes taken; 0 for no limit. A longer body stops arriving there and the request
  // ends as a DataProcessingError with no body.
  std::size_t maxBodyBytes = 0;

  const std::string& url() const { return url_; }
  // Starts the request once; later calls only hand back the wait.
  WaitForOperation SendWebRequest();
  Result result() const { return result_; }
  // Empty on success.
  const std::string& error() const { return error_; }
  // The HTTP status, 0 when no answer arrived.
  long responseCode() const { return responseCode_; }
  // The body of a success or of an error status.
  const std::string& text() const { return body_; }
  const std::string& data() const { return body_; }

 private:
  WebRequest(std::string url, Body body) : url_(std::move(url)), bodyKind_(body) {}
  void Finish(Result result, std::string error, long status, std::string body);

  std::string url_;
  Body bodyKind_;
  bool sent_ = false;
  Result result_ = Result::InProgress;
  std::string error_;
  long responseCode_ = 0;
  std::string body_;
  std::shared_ptr<http::TimeoutSource> deadline_;
};

const char* ToString(WebRequest::Result result);

}  // namespace engine
