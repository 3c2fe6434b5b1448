#pragma once
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "api/client/ApiResponse.h"
#include "api/client/ClientTraits.h"

namespace Velmo::Client {

// The fields every copy's ApiException carries. Catch the copy's own ApiException<Traits>: this
// base exists so the runtime can fill the fields once.
class ApiExceptionBase : public std::runtime_error {
 public:
  // The HTTP status of the answer, or 400 (missing required parameter) or 500 (undecodable
  // body) for failures the runtime finds itself.
  int ErrorCode() const { return errorCode_; }
  void SetErrorCode(int errorCode) { errorCode_ = errorCode; }
  // The answer's raw body when the error comes from an answer; else null.
  const std::optional<std::string>& ErrorContent() const { return errorContent_; }
  // The answer's headers when the error comes from an answer; else null.
  const HeaderMultimap* Headers() const { return headers_ ? &*headers_ : nullptr; }
  // The error this one wraps, or null.
  const std::exception_ptr& InnerException() const { return inner_; }

 protected:
  ApiExceptionBase(const std::string& message, int errorCode, std::optional<std::string> errorContent,
                   std::optional<HeaderMultimap> headers, std::exception_ptr inner)
      : std::runtime_error(message),
        errorCode_(errorCode),
        errorContent_(std::move(errorContent)),
        headers_(std::move(headers)),
        inner_(std::move(inner)) {}

 private:
  int errorCode_;
  std::optional<std::string> errorContent_;
  std::optional<HeaderMultimap> headers_;
  std::exception_ptr inner_;
};

// The error type of one runtime copy. Two copies' ApiException types are unrelated below the
// shared base, so a handler for one never catches the other's.
template <ClientTraits Traits>
class ApiException : public ApiExceptionBase {
 public:
  ApiException()
      : ApiExceptionBase("Exception of type '" + std::string(Traits::kName) + ".Client.ApiException' was thrown.", 0,
                         std::nullopt, std::nullopt, nullptr) {}
  ApiException(int errorCode, const std::string& message)
      : ApiExceptionBase(message, errorCode, std::nullopt, std::nullopt, nullptr) {}
  ApiException(int errorCode, const std::string& message, std::optional<std::string> errorContent,
               std::optional<HeaderMultimap> headers)
      : ApiExceptionBase(message, errorCode, std::move(errorContent), std::move(headers), nullptr) {}
  // Generation B only.
  ApiException(int errorCode, const std::string& message, std::optional<std::string> errorContent,
               std::optional<HeaderMultimap> headers, std::exception_ptr innerException)
    requires(Traits::kGeneration == Generation::B)
      : ApiExceptionBase(message, errorCode, std::move(errorContent), std::move(headers), std::move(innerException)) {}
};

}  // namespace Velmo::Client
