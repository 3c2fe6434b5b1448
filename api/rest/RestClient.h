/*
 * Turns typed GET, POST and PUT calls into HTTP exchanges and their answers into C++ values. The
 * verb templates build the content first, pass it to Send, and wrap the resulting task in
 * HandleResponseAsync, which awaits it and lets HandleResponse judge the status and decode the
 * body. The untyped GetAsync stops after Send and skips that judgement. RestTypeName supplies the
 * type name for the error raised on a null body. The verb methods are plain functions, not
 * coroutines, so their arguments are used up before they return a task.
 */
#pragma once
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "api/client/ClientErrors.h"
#include "api/client/JsonCodec.h"
#include "api/client/OrderedMap.h"
#include "api/rest/RequestException.h"
#include "platform/engine/Task.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpClientHandler.h"
#include "platform/http/HttpMessages.h"

namespace Velmo::Api::Rest {

// Declared ahead of the class because HandleResponse names it; the definitions below must be in
// place before a typed call is instantiated.
template <class T>
struct RestTypeName;

// A small JSON client bound to one base address, with optional bearer-token and game-id headers
// fixed at construction. A 2xx answer becomes a T (an empty body gives T's empty value), any
// other a RequestException. Each request has 100 s on the engine's clock. Result types: bool,
// numbers, std::string, and nullable types (std::optional, std::shared_ptr of a model, lists,
// maps), for which a body of JSON null fails with InvalidOperationError.
class RestClient {
 public:
  using Response = std::shared_ptr<http::HttpResponseMessage>;
  static constexpr engine::Duration kTimeout = std::chrono::seconds(100);

  RestClient(std::string baseUrl, std::string token, std::string gameId, bool followRedirects);

  // Example: GetAsync<int> on a 204 with no body gives 0, on a body of 42 gives 42, and on a 404
  // throws RequestException with the body and 404.
  template <class T>
  engine::Task<T> GetAsync(std::string endpoint) {
    return HandleResponseAsync<T>(Send(http::Methods::Get, endpoint, std::nullopt));
  }
  // The answer as it came, whatever its status; its body is not interpreted.
  engine::Task<Response> GetAsync(std::string endpoint) { return Send(http::Methods::Get, endpoint, std::nullopt); }
  template <class T, class Data>
  engine::Task<T> PostJsonDataAsync(std::string endpoint, const Data& data) {
    // The data is serialized here, during the call, so the reference need not stay valid while the
    // task runs.
    return PostAsync<T>(std::move(endpoint), CreateJsonContent(data));
  }
  template <class T>
  engine::Task<T> PostFormDataAsync(std::string endpoint, const Client::StringMap& parameters) {
    return PostAsync<T>(std::move(endpoint), FormContent(parameters));
  }
  template <class T, class Data>
  engine::Task<T> PutJsonDataAsync(std::string endpoint, const Data& data) {
    return PutAsync<T>(std::move(endpoint), CreateJsonContent(data));
  }
  template <class T>
  engine::Task<T> PutFormDataAsync(std::string endpoint, const Client::StringMap& data) {
    return PutAsync<T>(std::move(endpoint), FormContent(data));
  }
  // Takes content that is already built, for callers whose body is neither JSON nor form data;
  // both Put helpers end here.
  template <class T>
  engine::Task<T> PutAsync(std::string endpoint, http::HttpContent content) {
    return HandleResponseAsync<T>(Send(http::Methods::Put, endpoint, std::move(content)));
  }

  // Where an endpoint resolves against the base address ("/x" from the host's root).
  std::string Resolve(std::string_view endpoint) const;

 private:
  template <class T>
  engine::Task<T> PostAsync(std::string endpoint, http::HttpContent content) {
    return HandleResponseAsync<T>(Send(http::Methods::Post, endpoint, std::move(content)));
  }

  template <class T>
  static engine::Task<T> HandleResponseAsync(engine::Task<Response> exchange) {
    // The local pointer keeps the message alive while HandleResponse reads it by reference.
    const Response response = co_await std::move(exchange);
    co_return HandleResponse<T>(*response);
  }
  template <class T>
  static T HandleResponse(const http::HttpResponseMessage& response) {
    // A model taken by value is refused at compile time: it has no null state, so an empty body
    // could not be told from a model full of defaults.
    static_assert(!Client::DescribedModel<T>, "take a model result as std::shared_ptr or std::optional");
    const std::string body = BodyText(response);
    // The status is tested before the body is looked at, so an error page is never parsed as a T.
    // A 3xx that gets this far is outside 200 to 299 and fails too.
    if (response.StatusCode < 200 || response.StatusCode > 299) throw RequestException(body, response.StatusCode);
    if (body.empty()) return T{};
    // Bare numbers and bool skip the null test and leave a body of null to the codec.
    if constexpr (!std::is_arithmetic_v<T>) {
      if (IsJsonNull(body))
        throw Client::InvalidOperationError("Failed to deserialize response of type " + RestTypeName<T>::Get());
    }
    if constexpr (std::is_same_v<T, std::string>) {
      // The dereference relies on the test above having thrown for null, so IsJsonNull must
      // recognise each body that the codec would read as a null string.
      return *Client::CustomJsonCodec().Deserialize<std::optional<std::string>>(body);
    } else {
      return Client::CustomJsonCodec().Deserialize<T>(body);
    }
  }

  // Both views point into the caller's arguments; endpoint is destroyed once the verb method
  // returns, so a task that runs later must not hold on to it. Content is nullopt for GET.
  engine::Task<Response> Send(std::string_view method, std::string_view endpoint,
                              std::optional<http::HttpContent> content) const;
  // Static, with shared pointers to the client and the request, so a running exchange does not
  // depend on this RestClient staying alive.
  static engine::Task<Response> Exchange(std::shared_ptr<http::HttpClient> client,
                                         std::shared_ptr<const http::HttpRequestMessage> request);
  static std::shared_ptr<http::HttpClient> CreateHttpClient(bool followRedirects);
  static std::shared_ptr<http::HttpClientHandler> DefaultHttpClientHandler(bool followRedirects);
  template <class Data>
  static http::HttpContent CreateJsonContent(const Data& data) {
    return JsonContent(Client::CustomJsonCodec().Serialize(data));
  }
  static http::HttpContent JsonContent(std::string json);
  static http::HttpContent FormContent(const Client::StringMap& parameters);
  static std::string BodyText(const http::HttpResponseMessage& response);
  static bool IsJsonNull(std::string_view body);

  std::string baseUrl_;
  http::HeaderList defaultHeaders_;
  std::shared_ptr<http::HttpClient> httpClient_;
};

// The simple type names the deserialization failure shows.
template <class T>
struct RestTypeName {
  static std::string Get() {
    if constexpr (Client::DescribedModel<T>) {
      // Models name themselves through their description, so the error shows that name and not the
      // C++ one.
      return T::Describe().ClassName();
    } else if constexpr (std::is_same_v<T, bool>) {
      // Must come before the integral branch: bool is an unsigned integral type and would
      // otherwise be named by its size, as UInt8 where it takes one byte.
      return "Boolean";
    } else if constexpr (std::is_same_v<T, std::string>) {
      return "String";
    } else if constexpr (std::is_floating_point_v<T>) {
      return sizeof(T) == 4 ? "Single" : "Double";
    } else if constexpr (std::is_integral_v<T>) {
      // Sign and width give the name: a 4-byte signed int is Int32, an 8-byte unsigned one UInt64.
      // Reached through std::optional, since bare numbers have no null test.
      return (std::is_signed_v<T> ? "Int" : "UInt") + std::to_string(sizeof(T) * 8);
    } else {
      return "Object";
    }
  }
};
// Wrappers are peeled off by inheritance, so std::optional<bool> is reported as Boolean.
template <class T>
struct RestTypeName<std::optional<T>> : RestTypeName<T> {};
template <class T>
struct RestTypeName<std::shared_ptr<T>> : RestTypeName<T> {};
template <class T>
struct RestTypeName<std::vector<T>> {
  // The element type is left out: the digit after the backtick counts type parameters, as in .NET
  // type names.
  static std::string Get() { return "List`1"; }
};
template <class K, class V, class... Rest>
struct RestTypeName<std::map<K, V, Rest...>> {
  static std::string Get() { return "Dictionary`2"; }
};

}  // namespace Velmo::Api::Rest
