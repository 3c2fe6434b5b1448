#pragma once
#include <exception>
#include <functional>
#include <memory>

#include "platform/http/HttpMessageHandler.h"

namespace http {

// What a retry policy reports after its attempts: the answer it settled on, or its final error.
struct PolicyOutcome {
  bool Succeeded = false;
  std::shared_ptr<HttpResponseMessage> Result;
  std::exception_ptr FinalException;
};

// One attempt: sends the request once and reports how it ended.
using SendAttempt = std::function<void(HttpCompletion done)>;

// A retry policy for asynchronous sends: runs the attempt as often as its rules say and
// captures the outcome instead of raising it. done runs exactly once, on any thread.
class AsyncRetryPolicy {
 public:
  virtual ~AsyncRetryPolicy() = default;
  virtual void ExecuteAndCapture(SendAttempt attempt, std::function<void(PolicyOutcome)> done) = 0;
};

// The synchronous twin. Senders wait on the asynchronous path, so nothing reads it.
class RetryPolicy {
 public:
  virtual ~RetryPolicy() = default;
  virtual PolicyOutcome ExecuteAndCapture(const std::function<std::shared_ptr<HttpResponseMessage>()>& attempt) = 0;
};

}  // namespace http
