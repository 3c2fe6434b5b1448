#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/client/ApiClient.h"
#include "api/client/ApiException.h"
#include "api/client/ApiResponse.h"
#include "api/client/ClientErrors.h"
#include "api/client/ClientUtils.h"
#include "api/client/Configuration.h"
#include "api/client/RequestOptions.h"

namespace Velmo::Client {

// The HTTP verb of an endpoint operation.
enum class Verb { Get, Post, Put, Delete, Head, Options, Patch };

// Base of every endpoint class of one runtime copy: its fields (Configuration, Client,
// AsynchronousClient, ApiClient, ExceptionFactory), its seven constructors and the steps each
// operation takes. Endpoint classes inherit the constructors (`using ApiAccessor::ApiAccessor;`)
// and add four forms per operation; see api/client/README.md.
//
// The accessors carry the names the endpoint pattern gives them (Configuration(), Client(),
// ApiClient(), ExceptionFactory()), which hide the runtime's type names inside endpoint
// classes: name those types with their namespace there.
template <ClientTraits Traits>
class ApiAccessor {
 public:
  using ConfigurationPtr = std::shared_ptr<IReadableConfiguration<Traits>>;
  using ClientPtr = std::shared_ptr<Velmo::Client::ApiClient<Traits>>;

  // 1: as 2 with no base path.
  ApiAccessor() : ApiAccessor(std::optional<std::string>()) {}
  // 2: the global configuration merged with a new default configuration whose base path is the
  // argument (null keeps the global one); an owned ApiClient on the merged base path.
  explicit ApiAccessor(const std::optional<std::string>& basePath) {
    configuration_ = MergeWithGlobal(WithBasePath(basePath));
    OwnClient(std::make_shared<Velmo::Client::ApiClient<Traits>>(configuration_->BasePath()));
  }
  // 3: the global configuration merged with the given one (the form the session layer uses).
  explicit ApiAccessor(std::shared_ptr<const Velmo::Client::Configuration<Traits>> configuration) {
    if (!configuration) throw ArgumentNullError("configuration");
    configuration_ = MergeWithGlobal(std::move(configuration));
    OwnClient(std::make_shared<Velmo::Client::ApiClient<Traits>>(configuration_->BasePath()));
  }
  // 4: as 5 with no base path.
  ApiAccessor(std::shared_ptr<http::HttpClient> client, std::shared_ptr<http::HttpClientHandler> handler)
      : ApiAccessor(std::move(client), std::optional<std::string>(), std::move(handler)) {}
  // 5: merged as 2; an ApiClient around the caller's HTTP client and handler (may be null).
  ApiAccessor(std::shared_ptr<http::HttpClient> client, const std::optional<std::string>& basePath,
              std::shared_ptr<http::HttpClientHandler> handler) {
    if (!client) throw ArgumentNullError("client");
    configuration_ = MergeWithGlobal(WithBasePath(basePath));
    OwnClient(std::make_shared<Velmo::Client::ApiClient<Traits>>(std::move(client), configuration_->BasePath(),
                                                                 std::move(handler)));
  }
  // 6: merged as 3; an ApiClient around the caller's HTTP client as 5.
  ApiAccessor(std::shared_ptr<http::HttpClient> client,
              std::shared_ptr<const Velmo::Client::Configuration<Traits>> configuration,
              std::shared_ptr<http::HttpClientHandler> handler) {
    if (!configuration) throw ArgumentNullError("configuration");
    if (!client) throw ArgumentNullError("client");
    configuration_ = MergeWithGlobal(std::move(configuration));
    OwnClient(std::make_shared<Velmo::Client::ApiClient<Traits>>(std::move(client), configuration_->BasePath(),
                                                                 std::move(handler)));
  }
  // 7: the given clients and configuration, not merged; no ApiClient of its own.
  ApiAccessor(ClientPtr client, ClientPtr asyncClient, ConfigurationPtr configuration) {
    if (!client) throw ArgumentNullError("client");
    if (!asyncClient) throw ArgumentNullError("asyncClient");
    if (!configuration) throw ArgumentNullError("configuration");
    client_ = std::move(client);
    asyncClient_ = std::move(asyncClient);
    configuration_ = std::move(configuration);
  }

  virtual ~ApiAccessor() = default;
  ApiAccessor(const ApiAccessor&) = delete;
  ApiAccessor& operator=(const ApiAccessor&) = delete;

  // Disposes the ApiClient this object made, if any (which closes the HTTP client only when
  // that ApiClient made it).
  virtual void Dispose() {
    if (apiClient_) apiClient_->Dispose();
  }

  const ConfigurationPtr& Configuration() const { return configuration_; }
  void SetConfiguration(ConfigurationPtr configuration) { configuration_ = std::move(configuration); }
  const ClientPtr& Client() const { return client_; }
  void SetClient(ClientPtr client) { client_ = std::move(client); }
  const ClientPtr& AsynchronousClient() const { return asyncClient_; }
  void SetAsynchronousClient(ClientPtr client) { asyncClient_ = std::move(client); }
  const ClientPtr& ApiClient() const { return apiClient_; }
  void SetApiClient(ClientPtr client) { apiClient_ = std::move(client); }
  // The configuration's base path (not necessarily where requests go: the ApiClient keeps the
  // address it was made with).
  std::optional<std::string> GetBasePath() const { return configuration_->BasePath(); }
  // Null lets every status pass.
  const Velmo::Client::ExceptionFactory& ExceptionFactory() const { return exceptionFactory_; }
  void SetExceptionFactory(Velmo::Client::ExceptionFactory factory) { exceptionFactory_ = std::move(factory); }

 protected:
  using Exception = ApiException<Traits>;

  // Step 1: a missing required parameter fails before anything is built, with ApiException 400
  // "Missing required parameter '<name>' when calling <Class>-><Operation>". Present means a
  // non-null optional / pointer; plain values are always present.
  template <class P>
  static void RequireParameter(const P& value, std::string_view parameterName, std::string_view className,
                               std::string_view operationName) {
    if (!IsPresent(value))
      throw Exception(400, "Missing required parameter '" + std::string(parameterName) + "' when calling " +
                               std::string(className) + "->" + std::string(operationName));
  }

  // Steps 2-3: fresh options with "Content-Type" (SelectHeaderContentType of the content types)
  // and "Accept" (the copy's SelectHeaderAccept of the accepted types) when they yield a value.
  static RequestOptions NewOptions(const std::vector<std::string>& contentTypes,
                                   const std::vector<std::string>& accepts = {"application/json"}) {
    RequestOptions options;
    if (auto contentType = ClientUtils::SelectHeaderContentType(contentTypes))
      options.HeaderParameters.Add("Content-Type", *contentType);
    if (auto accept = ClientUtils::SelectHeaderAccept(accepts, AcceptRule()))
      options.HeaderParameters.Add("Accept", *accept);
    return options;
  }

  // Step 4: a path parameter, as ParameterToString writes it (escaped later by the builder).
  template <class V>
  static void AddPathParameter(RequestOptions& options, const std::string& name, const V& value) {
    options.PathParameters.Set(name, ClientUtils::ParameterToString(value));
  }
  // Step 5: a query parameter through ParameterToMultiMap with the empty collection format. An
  // optional parameter without a value adds nothing.
  template <class V>
  static void AddQueryParameter(RequestOptions& options, std::string_view name, const V& value) {
    if (!IsPresent(value)) return;
    options.QueryParameters.Add(
        ClientUtils::ParameterToMultiMap<Multimap<std::string, std::string>>("", name, value));
  }

  // Step 7: header <name> with GetApiKeyWithPrefix(name) when that is non-empty ("X-GAME-ID",
  // "X-BUILD-KEY").
  void AddApiKeyHeader(RequestOptions& options, const std::string& name) const {
    auto value = configuration_->GetApiKeyWithPrefix(name);
    if (value && !value->empty()) options.HeaderParameters.Add(name, *value);
  }
  // Step 8: "Authorization: Bearer <token>" when the access token is non-empty and no
  // Authorization header parameter exists yet.
  void AddBearerToken(RequestOptions& options) const {
    const auto& token = configuration_->AccessToken();
    if (token && !token->empty() && !options.HeaderParameters.ContainsKey("Authorization"))
      options.HeaderParameters.Add("Authorization", "Bearer " + *token);
  }

  // Steps 9-11, blocking: send through Client() with the path template as declared, apply the
  // exception factory with the bare operation name, return the response.
  template <class T>
  ApiResponse<T> Call(Verb verb, std::string_view operationName, std::string_view path, const RequestOptions& options) {
    ApiResponse<T> response = SendVerb<T>(*client_, verb, path, options);
    RaiseFromFactory(operationName, response);
    return response;
  }
  // The same through AsynchronousClient() with the caller's token. Arguments by value: the task
  // runs when awaited.
  template <class T>
  engine::Task<ApiResponse<T>> CallAsync(Verb verb, std::string operationName, std::string path,
                                         RequestOptions options, engine::CancellationToken token) {
    ClientPtr client = asyncClient_;
    ConfigurationPtr configuration = configuration_;
    ApiResponse<T> response = co_await SendVerbAsync<T>(*client, verb, path, options, configuration, std::move(token));
    RaiseFromFactory(operationName, response);
    co_return response;
  }

  // The plain forms' result. An answer with a status outside 200-299 that no factory turned into
  // an error (a redirect, say) carries no body: for a model result that is a failure, raised as
  // ApiException with the status, never an empty model handed on as success.
  template <class T>
  static T DataOf(ApiResponse<T>&& response, std::string_view operationName) {
    if constexpr (DescribedModel<T>) {
      const int status = response.StatusCode();
      if (status < 200 || status > 299) {
        const std::string raw = response.RawContent().value_or("");
        std::optional<HeaderMultimap> headers;
        if (response.Headers() != nullptr) headers = *response.Headers();
        throw Exception(status, "Error calling " + std::string(operationName) + ": " + raw, raw, std::move(headers));
      }
    }
    return std::move(response).Data();
  }

 private:
  static constexpr AcceptSelection AcceptRule() {
    return Traits::kGeneration == Generation::A ? AcceptSelection::JsonAlone : AcceptSelection::JsonFirst;
  }
  template <class P>
  static bool IsPresent(const P& value) {
    if constexpr (client_utils::IsOptional<P>::value || client_utils::IsSharedPtr<P>::value || std::is_pointer_v<P>) {
      return static_cast<bool>(value);
    } else {
      return true;
    }
  }
  static std::shared_ptr<const Velmo::Client::Configuration<Traits>> WithBasePath(const std::optional<std::string>& basePath) {
    auto configuration = std::make_shared<Velmo::Client::Configuration<Traits>>();
    configuration->SetBasePath(basePath);
    return configuration;
  }
  static ConfigurationPtr MergeWithGlobal(std::shared_ptr<const Velmo::Client::Configuration<Traits>> configuration) {
    return Velmo::Client::Configuration<Traits>::MergeConfigurations(GlobalConfiguration<Traits>::Instance(),
                                                                      std::move(configuration));
  }
  void OwnClient(ClientPtr client) {
    apiClient_ = client;
    client_ = client;
    asyncClient_ = std::move(client);
  }
  void RaiseFromFactory(std::string_view operationName, const IApiResponse& response) const {
    if (!exceptionFactory_) return;
    if (std::exception_ptr error = exceptionFactory_(std::string(operationName), response)) std::rethrow_exception(error);
  }

  template <class T>
  ApiResponse<T> SendVerb(Velmo::Client::ApiClient<Traits>& client, Verb verb, std::string_view path,
                          const RequestOptions& options) const {
    switch (verb) {
      case Verb::Get: return client.template Get<T>(path, options, configuration_);
      case Verb::Post: return client.template Post<T>(path, options, configuration_);
      case Verb::Put: return client.template Put<T>(path, options, configuration_);
      case Verb::Delete: return client.template Delete<T>(path, options, configuration_);
      case Verb::Head: return client.template Head<T>(path, options, configuration_);
      case Verb::Options: return client.template Options<T>(path, options, configuration_);
      case Verb::Patch: break;
    }
    return client.template Patch<T>(path, options, configuration_);
  }
  template <class T>
  static engine::Task<ApiResponse<T>> SendVerbAsync(Velmo::Client::ApiClient<Traits>& client, Verb verb,
                                                    std::string_view path, const RequestOptions& options,
                                                    ConfigurationPtr configuration, engine::CancellationToken token) {
    switch (verb) {
      case Verb::Get: return client.template GetAsync<T>(path, options, configuration, token);
      case Verb::Post: return client.template PostAsync<T>(path, options, configuration, token);
      case Verb::Put: return client.template PutAsync<T>(path, options, configuration, token);
      case Verb::Delete: return client.template DeleteAsync<T>(path, options, configuration, token);
      case Verb::Head: return client.template HeadAsync<T>(path, options, configuration, token);
      case Verb::Options: return client.template OptionsAsync<T>(path, options, configuration, token);
      case Verb::Patch: break;
    }
    return client.template PatchAsync<T>(path, options, configuration, token);
  }

  ConfigurationPtr configuration_;
  ClientPtr client_;
  ClientPtr asyncClient_;
  ClientPtr apiClient_;
  Velmo::Client::ExceptionFactory exceptionFactory_ = Velmo::Client::Configuration<Traits>::DefaultExceptionFactory;
};

}  // namespace Velmo::Client
