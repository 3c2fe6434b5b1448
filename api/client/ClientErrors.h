#pragma once
#include <exception>
#include <stdexcept>
#include <string>

#include "platform/engine/Cancellation.h"

namespace Velmo::Client {

// An argument that is present but unusable (an empty base path, say). ParamName may be empty.
class ArgumentError : public std::invalid_argument {
 public:
  explicit ArgumentError(const std::string& message, std::string paramName = {})
      : std::invalid_argument(message), paramName_(std::move(paramName)) {}
  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;
};

// A required argument that is missing. The message names the parameter:
// "Value cannot be null. (Parameter '<name>')".
class ArgumentNullError : public ArgumentError {
 public:
  explicit ArgumentNullError(const std::string& paramName)
      : ArgumentError("Value cannot be null. (Parameter '" + paramName + "')", paramName) {}
  // With a message of its own.
  ArgumentNullError(const std::string& paramName, const std::string& message) : ArgumentError(message, paramName) {}
};

// An argument outside the values the operation takes (a negative duration, say).
class ArgumentOutOfRangeError : public ArgumentError {
 public:
  ArgumentOutOfRangeError(const std::string& paramName, const std::string& message)
      : ArgumentError(message, paramName) {}
};

// An operation the object's state does not allow (a multimap key already present, a client
// made without a handler asked for a proxy, ...).
class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A member that exists for the shape of the type but does nothing.
class NotImplementedError : public std::logic_error {
 public:
  NotImplementedError() : std::logic_error("The method or operation is not implemented.") {}
};

// A request that ran out of its configured time-out: "[METHOD] address was timeout." (query
// values masked). It is a cancellation, so code that treats cancellations alike still does;
// the inner error is a TimeoutError carrying the caught cancellation's message.
class TaskCanceledError : public engine::OperationCanceledException {
 public:
  TaskCanceledError(const std::string& message, std::exception_ptr inner)
      : engine::OperationCanceledException(message), inner_(std::move(inner)) {}
  const std::exception_ptr& InnerException() const { return inner_; }

 private:
  std::exception_ptr inner_;
};

// The time-out inside a TaskCanceledError; its inner error is the caught cancellation.
class TimeoutError : public std::runtime_error {
 public:
  TimeoutError(const std::string& message, std::exception_ptr inner)
      : std::runtime_error(message), inner_(std::move(inner)) {}
  const std::exception_ptr& InnerException() const { return inner_; }

 private:
  std::exception_ptr inner_;
};

}  // namespace Velmo::Client
