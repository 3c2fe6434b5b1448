#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "api/client/ApiClient.h"
#include "api/client/ApiException.h"
#include "api/client/ApiResponse.h"
#include "api/client/ClientErrors.h"
#include "api/client/ClientUtils.h"
#include "api/client/Configuration.h"
#include "api/client/Operation.h"
#include "api/client/RequestOptions.h"

namespace Velmo::Client {

// What the with-response forms of an operation decode: its result type, or untyped JSON for an
// operation without a result (void).
template <class R>
using WireResult = std::conditional_t<std::is_void_v<R>, Json, R>;

// What every endpoint object offers beside its operations.
template <ClientTraits Traits>
class IApiAccessor {
 public:
  using ConfigurationPtr = std::shared_ptr<IReadableConfiguration<Traits>>;

  virtual ~IApiAccessor() = default;
  virtual const ConfigurationPtr& Configuration() const = 0;
  virtual void SetConfiguration(ConfigurationPtr configuration) = 0;
  virtual std::optional<std::string> GetBasePath() const = 0;
  virtual const Velmo::Client::ExceptionFactory& ExceptionFactory() const = 0;
  virtual void SetExceptionFactory(Velmo::Client::ExceptionFactory factory) = 0;
};

// Base of every endpoint class of one runtime copy: its fields (Configuration, Client,
// AsynchronousClient, ApiClient, ExceptionFactory), its seven constructors and the sending of
// described operations. Endpoint classes inherit the constructors (`using ApiAccessor::ApiAccessor;`)
// and forward the four forms of each operation to Send, SendAsync, Plain and PlainAsync, as the
// macros of EndpointMembers.h write them; see api/client/README.md.
//
// The accessors carry the names the endpoint pattern gives them (Configuration(), Client(),
// ApiClient(), ExceptionFactory()), which hide the runtime's type names inside endpoint
// classes: name those types with their namespace there.
template <ClientTraits Traits>
class ApiAccessor : public virtual IApiAccessor<Traits> {
 public:
  using ConfigurationPtr = std::shared_ptr<IReadableConfiguration<Traits>>;
  using ClientPtr = std::shared_ptr<Velmo::Client::ApiClient<Traits>>;

  // On the global configuration's base path.
  ApiAccessor() : ApiAccessor(std::optional<std::string>()) {}
  // The global configuration merged with a new default configuration whose base path is the
  // argument (null keeps the global one); an owned ApiClient on the merged base path.
  explicit ApiAccessor(const std::optional<std::string>& basePath) {
    configuration_ = MergeWithGlobal(WithBasePath(basePath));
    OwnClient(std::make_shared<Velmo::Client::ApiClient<Traits>>(configuration_->BasePath()));
  }
  // The global configuration merged with the given one (the form the session layer uses).
  explicit ApiAccessor(std::shared_ptr<const Velmo::Client::Configuration<Traits>> configuration) {
    if (!configuration) throw ArgumentNullError("configuration");
    configuration_ = MergeWithGlobal(std::move(configuration));
    OwnClient(std::make_shared<Velmo::Client::ApiClient<Traits>>(configuration_->BasePath()));
  }
  // Around the caller's HTTP client and handler, on the global base path.
  ApiAccessor(std::shared_ptr<http::HttpClient> client, std::shared_ptr<http::HttpClientHandler> handler)
      : ApiAccessor(std::move(client), std::optional<std::string>(), std::move(handler)) {}
  // A new default configuration with the base path merged over the global one; an ApiClient
  // around the caller's HTTP client and handler (may be null), which stay the caller's.
  ApiAccessor(std::shared_ptr<http::HttpClient> client, const std::optional<std::string>& basePath,
              std::shared_ptr<http::HttpClientHandler> handler) {
    if (!client) throw ArgumentNullError("client");
    configuration_ = MergeWithGlobal(WithBasePath(basePath));
    OwnClient(std::make_shared<Velmo::Client::ApiClient<Traits>>(std::move(client), configuration_->BasePath(),
                                                                 std::move(handler)));
  }
  // The given configuration merged over the global one; an ApiClient around the caller's HTTP
  // client and handler.
  ApiAccessor(std::shared_ptr<http::HttpClient> client,
              std::shared_ptr<const Velmo::Client::Configuration<Traits>> configuration,
              std::shared_ptr<http::HttpClientHandler> handler) {
    if (!configuration) throw ArgumentNullError("configuration");
    if (!client) throw ArgumentNullError("client");
    configuration_ = MergeWithGlobal(std::move(configuration));
    OwnClient(std::make_shared<Velmo::Client::ApiClient<Traits>>(std::move(client), configuration_->BasePath(),
                                                                 std::move(handler)));
  }
  // The given clients and configuration, not merged; no ApiClient of its own.
  ApiAccessor(ClientPtr client, ClientPtr asyncClient, ConfigurationPtr configuration) {
    if (!client) throw ArgumentNullError("client");
    if (!asyncClient) throw ArgumentNullError("asyncClient");
    if (!configuration) throw ArgumentNullError("configuration");
    client_ = std::move(client);
    asyncClient_ = std::move(asyncClient);
    configuration_ = std::move(configuration);
  }

  ~ApiAccessor() override;
  ApiAccessor(const ApiAccessor&) = delete;
  ApiAccessor& operator=(const ApiAccessor&) = delete;

  // Disposes the ApiClient this object made, if any (which closes the HTTP client only when
  // that ApiClient made it).
  virtual void Dispose() {
    if (apiClient_) apiClient_->Dispose();
  }

  const ConfigurationPtr& Configuration() const override { return configuration_; }
  void SetConfiguration(ConfigurationPtr configuration) override { configuration_ = std::move(configuration); }
  const ClientPtr& Client() const { return client_; }
  void SetClient(ClientPtr client) { client_ = std::move(client); }
  const ClientPtr& AsynchronousClient() const { return asyncClient_; }
  void SetAsynchronousClient(ClientPtr client) { asyncClient_ = std::move(client); }
  const ClientPtr& ApiClient() const { return apiClient_; }
  void SetApiClient(ClientPtr client) { apiClient_ = std::move(client); }
  // The configuration's base path (not necessarily where requests go: the ApiClient keeps the
  // address it was made with).
  std::optional<std::string> GetBasePath() const override { return configuration_->BasePath(); }
  // Null lets every status pass.
  const Velmo::Client::ExceptionFactory& ExceptionFactory() const override { return exceptionFactory_; }
  void SetExceptionFactory(Velmo::Client::ExceptionFactory factory) override { exceptionFactory_ = std::move(factory); }

 protected:
  using Exception = ApiException<Traits>;
  // The names an operation's description uses.
  using Verb = Velmo::Client::Verb;
  using Place = Velmo::Client::Place;
  using Identity = Velmo::Client::Identity;

  // One call of a described operation, blocking: its options built from the arguments (in the
  // operation's parameter order), sent through Client() and checked by the exception factory.
  template <class T>
  ApiResponse<T> Send(const Operation& operation, std::initializer_list<Argument> arguments = {}) {
    return SendPrepared<T>(operation, Prepare(operation, arguments));
  }
  // The same as a task through AsynchronousClient(). Everything it needs (clients,
  // configuration, exception factory, the built options) is taken now, so the task does not
  // depend on this object; every error, a missing parameter included, comes through the task.
  template <class T>
  engine::Task<ApiResponse<T>> SendAsync(const Operation& operation, std::initializer_list<Argument> arguments,
                                         engine::CancellationToken token) {
    RequestOptions options;
    std::exception_ptr refused;
    try {
      options = Prepare(operation, arguments);
    } catch (...) {
      refused = std::current_exception();
    }
    return Exchange<T>(asyncClient_, configuration_, exceptionFactory_, operation, std::move(options), refused,
                       std::move(token));
  }

  // For an operation that builds its own options: fresh options with the operation's content
  // types and accepted types, then what the operation adds, then SendPrepared.
  RequestOptions NewOptionsFor(const Operation& operation) const {
    return NewRequestOptions(operation.contentTypes, operation.accepts, AcceptRule());
  }
  void AddIdentityOf(RequestOptions& options, const Operation& operation) const {
    AddIdentity(options, operation.identity, *configuration_);
  }
  // A missing required parameter: ApiException 400 "Missing required parameter '<name>' when
  // calling <Class>-><Operation>". Present means a non-null optional or pointer.
  static void RequireParameter(const Argument& value, std::string_view parameterName, const Operation& operation) {
    if (!value.Present())
      RaiseError(400, "Missing required parameter '" + std::string(parameterName) + "' when calling " +
                          std::string(operation.className) + "->" + std::string(operation.name));
  }
  template <class T>
  ApiResponse<T> SendPrepared(const Operation& operation, const RequestOptions& options) {
    ApiResponse<T> response = client_->template Request<T>(MethodOf(operation.verb), operation.path, options,
                                                           configuration_);
    RaiseFromFactory(exceptionFactory_, operation.name, response);
    return response;
  }
  template <class T>
  engine::Task<ApiResponse<T>> SendPreparedAsync(const Operation& operation, RequestOptions options,
                                                 engine::CancellationToken token) {
    return Exchange<T>(asyncClient_, configuration_, exceptionFactory_, operation, std::move(options), nullptr,
                       std::move(token));
  }

  // The plain forms' result. An answer with a status outside 200-299 that no factory turned into
  // an error (a redirect, say) carries no body: for a model result that is a failure, raised as
  // ApiException with the status, never an absent model handed on as success.
  template <class T>
  static Result<T> Data(ApiResponse<T>&& response, const Operation& operation) {
    if constexpr (DescribedModel<T>) {
      if (response.StatusCode() < 200 || response.StatusCode() > 299) RaiseUnexpectedStatus(response, operation.name);
    }
    return std::move(response).Data();
  }
  template <class T>
  static engine::Task<Result<T>> DataAsync(engine::Task<ApiResponse<T>> call, const Operation& operation) {
    co_return Data(co_await std::move(call), operation);
  }
  // The asynchronous plain form of an operation without a result: it waits for the exchange and
  // raises its errors, then completes without a value.
  template <class T>
  static engine::Task<void> DoneAsync(engine::Task<ApiResponse<T>> call) {
    co_await std::move(call);
  }
  // The plain forms of an operation with result type R (void: nothing but the exchange's errors).
  template <class R>
  static Result<R> Plain([[maybe_unused]] ApiResponse<WireResult<R>>&& response,
                         [[maybe_unused]] const Operation& operation) {
    if constexpr (!std::is_void_v<R>) return Data(std::move(response), operation);
  }
  template <class R>
  static engine::Task<Result<R>> PlainAsync(engine::Task<ApiResponse<WireResult<R>>> call,
                                            [[maybe_unused]] const Operation& operation) {
    if constexpr (std::is_void_v<R>) {
      return DoneAsync(std::move(call));
    } else {
      return DataAsync(std::move(call), operation);
    }
  }

 private:
  static constexpr AcceptSelection AcceptRule() {
    return Traits::kGeneration == Generation::A ? AcceptSelection::JsonAlone : AcceptSelection::JsonFirst;
  }
  [[noreturn]] static void RaiseError(int status, const std::string& message) { throw Exception(status, message); }
  [[noreturn]] static void RaiseUnexpectedStatus(const IApiResponse& response, std::string_view operationName) {
    const std::string raw = response.RawContent().value_or("");
    std::optional<HeaderMultimap> headers;
    if (response.Headers() != nullptr) headers = *response.Headers();
    throw Exception(response.StatusCode(), "Error calling " + std::string(operationName) + ": " + raw, raw,
                    std::move(headers));
  }
  RequestOptions Prepare(const Operation& operation, std::initializer_list<Argument> arguments) const {
    return BuildRequestOptions(operation, arguments, *configuration_, AcceptRule(), &RaiseError);
  }
  template <class T>
  static engine::Task<ApiResponse<T>> Exchange(ClientPtr client, ConfigurationPtr configuration,
                                               Velmo::Client::ExceptionFactory factory, const Operation& operation,
                                               RequestOptions options, std::exception_ptr refused,
                                               engine::CancellationToken token) {
    if (refused) std::rethrow_exception(refused);
    auto answer =
        co_await client->ExchangeAsync(MethodOf(operation.verb), operation.path, options, configuration, std::move(token));
    ApiResponse<T> response = client->template Finish<T>(std::move(answer), *configuration);
    RaiseFromFactory(factory, operation.name, response);
    co_return response;
  }
  static void RaiseFromFactory(const Velmo::Client::ExceptionFactory& factory, std::string_view operationName,
                               const IApiResponse& response) {
    if (!factory) return;
    if (std::exception_ptr error = factory(std::string(operationName), response)) std::rethrow_exception(error);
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

  ConfigurationPtr configuration_;
  ClientPtr client_;
  ClientPtr asyncClient_;
  ClientPtr apiClient_;
  Velmo::Client::ExceptionFactory exceptionFactory_ = Velmo::Client::Configuration<Traits>::DefaultExceptionFactory;
};

template <ClientTraits Traits>
ApiAccessor<Traits>::~ApiAccessor() = default;

}  // namespace Velmo::Client
