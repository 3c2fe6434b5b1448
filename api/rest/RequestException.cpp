/*
 * Turns a failed service answer into an exception with a readable message. The public constructor
 * parses the body into an error record, and the private one builds the message from that record
 * or, without one, from the raw body. A body that can't be decoded is no failure here: the
 * exception is still built, just without a record.
 */
#include "api/rest/RequestException.h"

#include <map>
#include <utility>

#include "api/client/JsonCodec.h"
#include "platform/engine/AsciiText.h"

namespace Velmo::Api::Rest {
namespace {


bool HasText(const std::optional<std::string>& text) { return text && !text->empty(); }

// Gives nullptr for a code that is not in the table, which StatusHead replaces with the number.
const char* StatusName(int statusCode) {
  static const std::map<int, const char*> names = {
      {100, "Continue"}, {101, "SwitchingProtocols"}, {102, "Processing"}, {103, "EarlyHints"},
      {200, "OK"}, {201, "Created"}, {202, "Accepted"}, {203, "NonAuthoritativeInformation"},
      {204, "NoContent"}, {205, "ResetContent"}, {206, "PartialContent"}, {207, "MultiStatus"},
      {208, "AlreadyReported"}, {226, "IMUsed"}, {300, "MultipleChoices"}, {301, "MovedPermanently"},
      {302, "Found"}, {303, "SeeOther"}, {304, "NotModified"}, {305, "UseProxy"}, {306, "Unused"},
      {307, "TemporaryRedirect"}, {308, "PermanentRedirect"}, {400, "BadRequest"}, {401, "Unauthorized"},
      {402, "PaymentRequired"}, {403, "Forbidden"}, {404, "NotFound"}, {405, "MethodNotAllowed"},
      {406, "NotAcceptable"}, {407, "ProxyAuthenticationRequired"}, {408, "RequestTimeout"}, {409, "Conflict"},
      {410, "Gone"}, {411, "LengthRequired"}, {412, "PreconditionFailed"}, {413, "RequestEntityTooLarge"},
      {414, "RequestUriTooLong"}, {415, "UnsupportedMediaType"}, {416, "RequestedRangeNotSatisfiable"},
      {417, "ExpectationFailed"}, {421, "MisdirectedRequest"}, {422, "UnprocessableEntity"}, {423, "Locked"},
      {424, "FailedDependency"}, {426, "UpgradeRequired"}, {428, "PreconditionRequired"},
      {429, "TooManyRequests"}, {431, "RequestHeaderFieldsTooLarge"}, {451, "UnavailableForLegalReasons"},
      {500, "InternalServerError"}, {501, "NotImplemented"}, {502, "BadGateway"}, {503, "ServiceUnavailable"},
      {504, "GatewayTimeout"}, {505, "HttpVersionNotSupported"}, {506, "VariantAlsoNegotiates"},
      {507, "InsufficientStorage"}, {508, "LoopDetected"}, {510, "NotExtended"},
      {511, "NetworkAuthenticationRequired"}};
  auto found = names.find(statusCode);
  return found == names.end() ? nullptr : found->second;
}

}  // namespace

// The body is copied, not moved, into the first argument: the order in which arguments are
// evaluated is unspecified, so a move could empty the string before ParseError reads it.
RequestException::RequestException(std::string responseContent, int statusCode)
    : RequestException(responseContent, statusCode, ParseError(responseContent)) {}

// The base class is initialized first, so BuildMessage still sees the body and the record before
// they are moved into the members.
RequestException::RequestException(std::string responseContent, int statusCode,
                                   std::shared_ptr<const ApiErrorResponse> error)
    : std::runtime_error(BuildMessage(responseContent, statusCode, error)),
      responseContent_(std::move(responseContent)),
      statusCode_(statusCode),
      error_(std::move(error)) {}

// Empty both when there is no record and when the record has no code; a record accepted for its
// message alone may also hold an empty code.
std::optional<std::string> RequestException::ErrorCode() const {
  if (!error_) return std::nullopt;
  return error_->ErrorCode;
}

std::string RequestException::StatusHead(int statusCode) {
  const char* name = StatusName(statusCode);
  return std::to_string(statusCode) + " " + (name != nullptr ? name : std::to_string(statusCode));
}

std::shared_ptr<const ApiErrorResponse> RequestException::ParseError(const std::string& responseContent) {
  if (engine::IsBlank(responseContent)) return nullptr;
  std::shared_ptr<ApiErrorResponse> record;
  try {
    // Only a decoding error is turned into "no record"; any other exception leaves the
    // constructor.
    record = Client::CustomJsonCodec().Deserialize<std::shared_ptr<ApiErrorResponse>>(responseContent);
  } catch (const Client::JsonDecodeError&) {
    return nullptr;
  }
  // JSON without a code or a message counts as no record, so the body {"status":500} is shown raw
  // after "500 InternalServerError: ".
  if (!record || (!HasText(record->ErrorCode) && !HasText(record->Message))) return nullptr;
  return record;
}

std::string RequestException::BuildMessage(const std::string& responseContent, int statusCode,
                                           const std::shared_ptr<const ApiErrorResponse>& error) {
  const std::string head = StatusHead(statusCode);
  // Status 404 with code "X1" and message "gone" gives "404 NotFound [X1]: gone"; a missing
  // message leaves the text after the colon empty.
  if (error && HasText(error->ErrorCode)) return head + " [" + *error->ErrorCode + "]: " + error->Message.value_or("");
  // The code has no text here, so the message does: ParseError keeps no record that lacks both.
  if (error) return head + ": " + error->Message.value_or("");
  // A blank body adds nothing, and the message ends without a dangling colon.
  if (engine::IsBlank(responseContent)) return head;
  return head + ": " + responseContent;
}

}  // namespace Velmo::Api::Rest
