#pragma once
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/client/ApiResponse.h"
#include "api/client/Configuration.h"
#include "api/client/FileParameter.h"
#include "api/client/JsonCodec.h"
#include "api/client/RequestOptions.h"
#include "platform/engine/Task.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpClientHandler.h"
#include "platform/http/RetryPolicy.h"

namespace Velmo::Client {

// The part of ApiClient that does not depend on the copy: ownership of the HTTP client, request
// building and the exchange itself (time-out, handler options, retry hook, send) and the pieces
// of a response. ApiClient<Traits> adds the verbs, the decoding and the copy's error type.
class ApiClientCore {
 public:
  virtual ~ApiClientCore();
  ApiClientCore(const ApiClientCore&) = delete;
  ApiClientCore& operator=(const ApiClientCore&) = delete;

  // Disposes the HTTP client (and its handler) only when this object made it.
  void Dispose();

  const std::string& BaseUrl() const { return baseUrl_; }
  const std::shared_ptr<http::HttpClient>& HttpClient() const { return httpClient_; }
  // Null when the client was made around a ready HTTP client without a handler.
  const std::shared_ptr<http::HttpClientHandler>& HttpClientHandler() const { return httpClientHandler_; }
  bool DisposesClient() const { return disposeClient_; }
  // The JSON settings record every codec of this client shares.
  const std::shared_ptr<const JsonSettings>& SerializerSettings() const { return serializerSettings_; }
  void SetSerializerSettings(std::shared_ptr<const JsonSettings> settings) { serializerSettings_ = std::move(settings); }

  // The HTTP request for method, path and options under the configuration, not yet sent:
  // address = base + path with its {placeholders} replaced by their escaped values + the query;
  // then "User-Agent", the default headers, the header parameters (in that order), and the body
  // the "Content-Type" parameter chooses. Throws ArgumentError for a path parameter "." or "..",
  // std::invalid_argument for a header holding CR, LF or NUL or a default header that is not a
  // token or describes a body, JsonEncodeError for a body that cannot be encoded.
  std::shared_ptr<http::HttpRequestMessage> NewRequest(std::string_view method, std::string_view path,
                                                       const RequestOptions& options,
                                                       const ConfigurationCore& configuration) const;

 protected:
  // Makes and owns its handler and HTTP client. Throws ArgumentError "basePath cannot be empty".
  explicit ApiClientCore(const std::optional<std::string>& basePath);
  // Uses the given client and handler (handler may be null) without owning them. Throws
  // ArgumentNullError("client cannot be null") / ArgumentError "basePath cannot be empty".
  ApiClientCore(std::shared_ptr<http::HttpClient> client, const std::optional<std::string>& basePath,
                std::shared_ptr<http::HttpClientHandler> handler);

  // One exchange, blocking the calling thread (no main-loop hop is needed, so blocking the main
  // thread delays but does not deadlock). Failures: the time-out's TaskCanceledError, the
  // handler-option InvalidOperationErrors, transport errors unchanged.
  std::shared_ptr<http::HttpResponseMessage> SendBlocking(std::shared_ptr<const http::HttpRequestMessage> request,
                                                          const ConfigurationCore& configuration,
                                                          std::shared_ptr<http::AsyncRetryPolicy> policy);
  // The same as a task that resumes on the main loop; the caller's token cancels the send.
  engine::Task<std::shared_ptr<http::HttpResponseMessage>> SendAsync(
      std::shared_ptr<const http::HttpRequestMessage> request, std::shared_ptr<const ConfigurationCore> configuration,
      engine::CancellationToken token, std::shared_ptr<http::AsyncRetryPolicy> policy);

  // The answer's headers then its content headers, each name once per list with its values
  // joined by ","; the names and values are taken from the answer.
  static HeaderMultimap TakeResponseHeaders(http::HttpResponseMessage& response);
  // The cookies the handler holds for the address; empty without a handler.
  std::vector<http::Cookie> ResponseCookies(const std::string& uri) const;
  // The body as text in its declared charset.
  static std::string RawText(const http::HttpResponseMessage& response);
  // The same, taking the body when it already is that text.
  static std::string TakeRawText(http::HttpResponseMessage& response);
  // A file result: the name the Content-Disposition header proposes (sanitised) over the body.
  static FileParameter FileResult(const http::HttpResponseMessage& response);
  // A stream result: the body written to the temp folder under the proposed name when the name
  // is usable (never through a symlink), else an in-memory stream.
  static std::shared_ptr<std::istream> StreamResult(const http::HttpResponseMessage& response,
                                                    const ConfigurationCore& configuration);
  static std::shared_ptr<std::istream> MemoryStream(const std::string& bytes);

 private:
  std::shared_ptr<http::HttpClient> httpClient_;
  std::shared_ptr<http::HttpClientHandler> httpClientHandler_;
  bool disposeClient_ = false;
  std::string baseUrl_;
  std::shared_ptr<const JsonSettings> serializerSettings_;
};

}  // namespace Velmo::Client
