#pragma once
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "api/rest/ApiErrorResponse.h"

namespace Velmo::Api::Rest {

// A non-2xx answer of a hand-written service call: the raw body, the status, and the service's
// error record when the body is one with an error code or a message.
class RequestException : public std::runtime_error {
 public:
  // Parses the body itself.
  RequestException(std::string responseContent, int statusCode);

  const std::string& ResponseContent() const { return responseContent_; }
  int StatusCode() const { return statusCode_; }
  const std::shared_ptr<const ApiErrorResponse>& Error() const { return error_; }
  std::optional<std::string> ErrorCode() const;

  // "404 NotFound" and the like; a code without a name shows its number twice.
  static std::string StatusHead(int statusCode);

 private:
  RequestException(std::string responseContent, int statusCode, std::shared_ptr<const ApiErrorResponse> error);
  static std::shared_ptr<const ApiErrorResponse> ParseError(const std::string& responseContent);
  static std::string BuildMessage(const std::string& responseContent, int statusCode,
                                  const std::shared_ptr<const ApiErrorResponse>& error);

  std::string responseContent_;
  int statusCode_;
  std::shared_ptr<const ApiErrorResponse> error_;
};

}  // namespace Velmo::Api::Rest
