#pragma once
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "api/client/ApiClientCore.h"
#include "api/client/ApiException.h"
#include "api/client/ApiResponse.h"
#include "api/client/Configuration.h"
#include "api/client/RequestOptions.h"
#include "api/client/model/AbstractOpenAPISchema.h"
#include "api/client/model/ModelAccess.h"
#include "platform/http/HttpMessages.h"

namespace Velmo::Client {

// The transport of one runtime copy: turns a path, RequestOptions and a configuration into an
// HTTP request, sends it with the configured time-out and gives back an ApiResponse<T>. A
// status outside 200-299 is no failure here: the response carries no data, the raw body and
// the headers, and the endpoint's exception factory decides. A success without a body carries
// no data either.
//
// Result types T: std::string (the body exactly as it arrived), CustomJsonCodec::ByteArray,
// FileParameter, std::shared_ptr<std::istream> (stream), Json (untyped; null for an empty
// body), and anything the codec decodes (models, lists, maps, numbers, booleans). A body that
// does not decode into T fails with ApiException<Traits> 500 carrying the decoder's message.
//
// Synchronous verbs block the calling thread for the whole exchange; asynchronous verbs build
// the request at once (so a building error is thrown by the call itself) and return a lazy task
// that sends when awaited and resumes on the main loop. Several requests may run at once.
template <ClientTraits Traits>
class ApiClient : public ApiClientCore, public std::enable_shared_from_this<ApiClient<Traits>> {
 public:
  using ConfigurationPtr = std::shared_ptr<IReadableConfiguration<Traits>>;

  // On the global instance's base path.
  ApiClient() : ApiClient(GlobalConfiguration<Traits>::Instance()->BasePath()) {}
  // Makes and owns its own handler and HTTP client.
  explicit ApiClient(const std::optional<std::string>& basePath) : ApiClientCore(basePath) { UseCopySettings(); }
  // Around a caller's client and handler (handler may be null), which stay the caller's.
  ApiClient(std::shared_ptr<http::HttpClient> client, std::shared_ptr<http::HttpClientHandler> handler)
      : ApiClient(std::move(client), GlobalConfiguration<Traits>::Instance()->BasePath(), std::move(handler)) {}
  ApiClient(std::shared_ptr<http::HttpClient> client, const std::optional<std::string>& basePath,
            std::shared_ptr<http::HttpClientHandler> handler)
      : ApiClientCore(std::move(client), basePath, std::move(handler)) {
    UseCopySettings();
  }

  // One request with the HTTP method, blocking; a null configuration means the copy's global
  // instance.
  template <class T>
  ApiResponse<T> Request(std::string_view method, std::string_view path, const RequestOptions& options,
                         ConfigurationPtr configuration = nullptr) {
    configuration = Resolve(std::move(configuration));
    return Finish<T>(Exchange(method, path, options, configuration), *configuration);
  }
  // The same as a task. The request is built at once (a building error is thrown by the call);
  // the task keeps this client alive until it ends.
  template <class T>
  engine::Task<ApiResponse<T>> RequestAsync(std::string_view method, std::string_view path,
                                            const RequestOptions& options, ConfigurationPtr configuration = nullptr,
                                            engine::CancellationToken token = {}) {
    configuration = Resolve(std::move(configuration));
    return Decoded<T>(this, this->weak_from_this().lock(),
                      ExchangeAsync(method, path, options, configuration, std::move(token)), configuration);
  }

  // The exchange alone, without decoding: the built request sent under the configuration (null
  // means the global instance).
  std::shared_ptr<http::HttpResponseMessage> Exchange(std::string_view method, std::string_view path,
                                                      const RequestOptions& options, ConfigurationPtr configuration);
  // The same as a task; the request is built at once. Keep this client alive until it ends.
  engine::Task<std::shared_ptr<http::HttpResponseMessage>> ExchangeAsync(std::string_view method,
                                                                         std::string_view path,
                                                                         const RequestOptions& options,
                                                                         ConfigurationPtr configuration,
                                                                         engine::CancellationToken token);

  // The response record of an answer: no data for a status outside 200-299 or an empty body,
  // else the body decoded as T.
  template <class T>
  ApiResponse<T> Finish(const http::HttpResponseMessage& answer, const Configuration<Traits>& configuration) const {
    return Finished<T>(answer, configuration);
  }
  // The same for an answer given up by its holder: when nothing else holds it, its headers and
  // body move into the record instead of being copied.
  template <class T>
  ApiResponse<T> Finish(std::shared_ptr<http::HttpResponseMessage> answer,
                        const Configuration<Traits>& configuration) const {
    if (answer.use_count() == 1) return Finished<T>(std::move(*answer), configuration);
    return Finished<T>(std::as_const(*answer), configuration);
  }

  // The verbs by name.
  template <class T>
  ApiResponse<T> Get(std::string_view path, const RequestOptions& options, ConfigurationPtr configuration = nullptr) {
    return Request<T>(http::Methods::Get, path, options, std::move(configuration));
  }
  template <class T>
  ApiResponse<T> Post(std::string_view path, const RequestOptions& options, ConfigurationPtr configuration = nullptr) {
    return Request<T>(http::Methods::Post, path, options, std::move(configuration));
  }
  template <class T>
  ApiResponse<T> Put(std::string_view path, const RequestOptions& options, ConfigurationPtr configuration = nullptr) {
    return Request<T>(http::Methods::Put, path, options, std::move(configuration));
  }
  template <class T>
  ApiResponse<T> Delete(std::string_view path, const RequestOptions& options, ConfigurationPtr configuration = nullptr) {
    return Request<T>(http::Methods::Delete, path, options, std::move(configuration));
  }
  template <class T>
  ApiResponse<T> Head(std::string_view path, const RequestOptions& options, ConfigurationPtr configuration = nullptr) {
    return Request<T>(http::Methods::Head, path, options, std::move(configuration));
  }
  template <class T>
  ApiResponse<T> Options(std::string_view path, const RequestOptions& options, ConfigurationPtr configuration = nullptr) {
    return Request<T>(http::Methods::Options, path, options, std::move(configuration));
  }
  template <class T>
  ApiResponse<T> Patch(std::string_view path, const RequestOptions& options, ConfigurationPtr configuration = nullptr) {
    return Request<T>(http::Methods::Patch, path, options, std::move(configuration));
  }
  template <class T>
  engine::Task<ApiResponse<T>> GetAsync(std::string_view path, const RequestOptions& options,
                                        ConfigurationPtr configuration = nullptr, engine::CancellationToken token = {}) {
    return RequestAsync<T>(http::Methods::Get, path, options, std::move(configuration), std::move(token));
  }
  template <class T>
  engine::Task<ApiResponse<T>> PostAsync(std::string_view path, const RequestOptions& options,
                                         ConfigurationPtr configuration = nullptr, engine::CancellationToken token = {}) {
    return RequestAsync<T>(http::Methods::Post, path, options, std::move(configuration), std::move(token));
  }
  template <class T>
  engine::Task<ApiResponse<T>> PutAsync(std::string_view path, const RequestOptions& options,
                                        ConfigurationPtr configuration = nullptr, engine::CancellationToken token = {}) {
    return RequestAsync<T>(http::Methods::Put, path, options, std::move(configuration), std::move(token));
  }
  template <class T>
  engine::Task<ApiResponse<T>> DeleteAsync(std::string_view path, const RequestOptions& options,
                                           ConfigurationPtr configuration = nullptr, engine::CancellationToken token = {}) {
    return RequestAsync<T>(http::Methods::Delete, path, options, std::move(configuration), std::move(token));
  }
  template <class T>
  engine::Task<ApiResponse<T>> HeadAsync(std::string_view path, const RequestOptions& options,
                                         ConfigurationPtr configuration = nullptr, engine::CancellationToken token = {}) {
    return RequestAsync<T>(http::Methods::Head, path, options, std::move(configuration), std::move(token));
  }
  template <class T>
  engine::Task<ApiResponse<T>> OptionsAsync(std::string_view path, const RequestOptions& options,
                                            ConfigurationPtr configuration = nullptr, engine::CancellationToken token = {}) {
    return RequestAsync<T>(http::Methods::Options, path, options, std::move(configuration), std::move(token));
  }
  template <class T>
  engine::Task<ApiResponse<T>> PatchAsync(std::string_view path, const RequestOptions& options,
                                          ConfigurationPtr configuration = nullptr, engine::CancellationToken token = {}) {
    return RequestAsync<T>(http::Methods::Patch, path, options, std::move(configuration), std::move(token));
  }

  // The response record for an answer and its data, from a copy of an answer others still hold.
  template <class T>
  ApiResponse<T> ToApiResponse(const http::HttpResponseMessage& answer, Result<T> data) const {
    return ToApiResponse<T>(http::HttpResponseMessage(answer), std::move(data));
  }
  // The same, taking the answer's headers, body and reason phrase. The text is taken first: it
  // reads its charset from the headers.
  template <class T>
  ApiResponse<T> ToApiResponse(http::HttpResponseMessage&& answer, Result<T> data) const {
    std::string text = TakeRawText(answer);
    ApiResponse<T> response(answer.StatusCode, TakeResponseHeaders(answer), std::move(data), std::move(text));
    response.SetErrorText(std::move(answer.ReasonPhrase));
    response.SetCookies(ResponseCookies(answer.RequestUri));
    return response;
  }

  // The data of an answer without any: no model, null, zero, false, an empty text, list or map.
  template <class T>
  static Result<T> DefaultValue() {
    return Result<T>{};
  }

 private:
  // The settings record the copy's traits ask for (the null rule on reading).
  void UseCopySettings() {
    if constexpr (NullRuleAppliesToReadingOf<Traits>())
      SetSerializerSettings(std::make_shared<const JsonSettings>(JsonSettings{.nullRuleAppliesToReading = true}));
  }
  template <class T>
  static engine::Task<ApiResponse<T>> Decoded(const ApiClient* client, std::shared_ptr<ApiClient> /*keepAlive*/,
                                              engine::Task<std::shared_ptr<http::HttpResponseMessage>> exchange,
                                              ConfigurationPtr configuration) {
    auto answer = co_await std::move(exchange);
    co_return client->template Finish<T>(std::move(answer), *configuration);
  }
  // An answer's record, from a const answer (copied) or one given up (moved).
  template <class T, class Answer>
  ApiResponse<T> Finished(Answer&& answer, const Configuration<Traits>& configuration) const {
    if (answer.StatusCode < 200 || answer.StatusCode > 299)
      return ToApiResponse<T>(std::forward<Answer>(answer), DefaultValue<T>());
    // A success without a body has no data to decode (a file or stream result is still made).
    constexpr bool kFileResult = std::is_same_v<T, FileParameter> || std::is_same_v<T, std::shared_ptr<std::istream>>;
    if (!kFileResult && answer.Body.empty()) return ToApiResponse<T>(std::forward<Answer>(answer), DefaultValue<T>());
    Result<T> data = Decode<T>(std::as_const(answer), configuration);
    return ToApiResponse<T>(std::forward<Answer>(answer), std::move(data));
  }
  ConfigurationPtr Resolve(ConfigurationPtr configuration) const {
    return configuration ? configuration : GlobalConfiguration<Traits>::Instance();
  }
  template <class T>
  T Decode(const http::HttpResponseMessage& answer, const Configuration<Traits>& configuration) const {
    if constexpr (std::is_same_v<T, FileParameter>) {
      return FileResult(answer);
    } else if constexpr (std::is_same_v<T, std::shared_ptr<std::istream>>) {
      // The file is written as the decoder does; the caller gets the body itself.
      StreamResult(answer, configuration);
      return MemoryStream(answer.Body);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, CustomJsonCodec::ByteArray>) {
      return CustomJsonCodec(SerializerSettings()).Deserialize<T>(answer.Body, answer.Charset());
    } else if constexpr (std::is_base_of_v<AbstractOpenAPISchema, T> &&
                         requires(const std::string& text) { T::FromJson(text); }) {
      return T::FromJson(RawText(answer));
    } else {
      try {
        return CustomJsonCodec(SerializerSettings()).Deserialize<T>(answer.Body, answer.Charset());
      } catch (const std::exception& error) {
        throw ApiException<Traits>(500, error.what());
      }
    }
  }
};

template <ClientTraits Traits>
std::shared_ptr<http::HttpResponseMessage> ApiClient<Traits>::Exchange(std::string_view method, std::string_view path,
                                                                       const RequestOptions& options,
                                                                       ConfigurationPtr configuration) {
  configuration = Resolve(std::move(configuration));
  return SendBlocking(NewRequest(method, path, options, *configuration), *configuration,
                      RetryConfiguration<Traits>::AsyncRetryPolicy());
}

template <ClientTraits Traits>
engine::Task<std::shared_ptr<http::HttpResponseMessage>> ApiClient<Traits>::ExchangeAsync(
    std::string_view method, std::string_view path, const RequestOptions& options, ConfigurationPtr configuration,
    engine::CancellationToken token) {
  configuration = Resolve(std::move(configuration));
  auto request = NewRequest(method, path, options, *configuration);
  return SendAsync(std::move(request), std::move(configuration), std::move(token),
                   RetryConfiguration<Traits>::AsyncRetryPolicy());
}

}  // namespace Velmo::Client
