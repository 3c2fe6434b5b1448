/*
 * Sends the requests of the hand-written services and waits for their answers. Send resolves the
 * endpoint against the base address, adds the default headers and passes the message to Exchange,
 * which turns the client's callback into an awaitable result and rewords a timeout. The remaining
 * helpers write JSON and form bodies and read answers as text. No status is examined here, so
 * judging an answer is left to the caller.
 */
#include "api/rest/RestClient.h"

#include <utility>

#include "api/client/UrlEncoding.h"
#include "platform/engine/Cancellation.h"
#include "platform/http/TimeoutSource.h"

namespace Velmo::Api::Rest {
namespace {

// Scheme and authority of an absolute address ("https://host:port"), and where its path starts.
std::size_t PathStart(std::string_view url) {
  const auto scheme = url.find("://");
  // Without a scheme the whole address counts as path, and Resolve works with an empty root.
  if (scheme == std::string_view::npos) return 0;
  const auto slash = url.find_first_of("/?#", scheme + 3);
  return slash == std::string_view::npos ? url.size() : slash;
}

}  // namespace

RestClient::RestClient(std::string baseUrl, std::string token, std::string gameId, bool followRedirects)
    : baseUrl_(std::move(baseUrl)), httpClient_(CreateHttpClient(followRedirects)) {
  // An empty token or game id adds no header at all, rather than one with an empty value.
  if (!token.empty()) defaultHeaders_.emplace_back("Authorization", "Bearer " + token);
  if (!gameId.empty()) defaultHeaders_.emplace_back("X-GAME-ID", gameId);
}

std::string RestClient::Resolve(std::string_view endpoint) const {
  // An endpoint with its own scheme is used as it stands, and the base address plays no part.
  if (endpoint.find("://") != std::string_view::npos) return std::string(endpoint);
  const std::size_t pathStart = PathStart(baseUrl_);
  const std::string root = baseUrl_.substr(0, pathStart);
  if (!endpoint.empty() && endpoint.front() == '/') return root + std::string(endpoint);
  // Relative to the base's folder: everything up to its last "/", query and fragment dropped.
  std::string path = baseUrl_.substr(pathStart);
  // The query has to go before the last "/" is looked up, since a slash inside it would be taken
  // for a folder.
  path = path.substr(0, path.find_first_of("?#"));
  const auto lastSlash = path.rfind('/');
  path = lastSlash == std::string::npos ? "/" : path.substr(0, lastSlash + 1);
  return root + path + std::string(endpoint);
}

engine::Task<RestClient::Response> RestClient::Send(std::string_view method, std::string_view endpoint,
                                                    std::optional<http::HttpContent> content) const {
  auto request = std::make_shared<http::HttpRequestMessage>();
  request->Method = std::string(method);
  request->RequestUri = Resolve(endpoint);
  request->Headers = defaultHeaders_;
  request->Content = std::move(content);
  return Exchange(httpClient_, std::move(request));
}

engine::Task<RestClient::Response> RestClient::Exchange(std::shared_ptr<http::HttpClient> client,
                                                        std::shared_ptr<const http::HttpRequestMessage> request) {
  // Lives in the coroutine's frame, so it is still there to be asked after the wait whether it
  // fired.
  http::TimeoutSource timeout(kTimeout, false);
  engine::TaskCompletionSource<Response> completion;
  // The callback owns a copy of the completion source, through which it finishes the task awaited
  // below.
  client->Send(request, timeout.Token(), [completion](std::exception_ptr error, Response response) mutable {
    if (error)
      completion.TrySetException(error);
    else
      completion.TrySetResult(std::move(response));
  });
  std::exception_ptr failure;
  Response response;
  try {
    response = co_await completion.GetTask();
  } catch (...) {
    // Kept for later, because the same cancellation means different things depending on whether
    // the timer fired.
    failure = std::current_exception();
  }
  if (!failure) co_return response;
  if (timeout.HasFired()) {
    // Rethrown only to learn its type: a cancellation is reworded as a timeout, while anything
    // else is swallowed by the empty handler and goes on unchanged to the last rethrow.
    try {
      std::rethrow_exception(failure);
    } catch (const engine::OperationCanceledException& cancellation) {
      // Thrown from inside a handler, so the catch (...) beside it does not catch it. The 100
      // seconds are literal text and have to be kept in step with kTimeout.
      throw Client::TaskCanceledError(
          "The request was canceled due to the configured HttpClient.Timeout of 100 seconds elapsing.",
          std::make_exception_ptr(Client::TimeoutError(cancellation.what(), failure)));
    } catch (...) {
    }
  }
  std::rethrow_exception(failure);
}

std::shared_ptr<http::HttpClient> RestClient::CreateHttpClient(bool followRedirects) {
  return std::make_shared<http::HttpClient>(DefaultHttpClientHandler(followRedirects), true);
}

std::shared_ptr<http::HttpClientHandler> RestClient::DefaultHttpClientHandler(bool followRedirects) {
  // Certificates are checked by the handler's standard validation, always on.
  auto handler = std::make_shared<http::HttpClientHandler>();
  handler->SetFollowRedirects(followRedirects);
  return handler;
}

http::HttpContent RestClient::JsonContent(std::string json) {
  return http::HttpContent{std::move(json), {{"Content-Type", "application/json; charset=utf-8"}}};
}

http::HttpContent RestClient::FormContent(const Client::StringMap& parameters) {
  std::string body;
  for (const auto& [name, value] : parameters) {
    // Testing the body for emptiness is enough to place the separators, since each pair writes at
    // least "=". Pairs a=1 and b=2 give "a=1&b=2", and no parameters give an empty body.
    if (!body.empty()) body += '&';
    body += Client::FormUrlEncode(name) + "=" + Client::FormUrlEncode(value);
  }
  return http::HttpContent{std::move(body), {{"Content-Type", "application/x-www-form-urlencoded"}}};
}

std::string RestClient::BodyText(const http::HttpResponseMessage& response) {
  // The charset comes from the response itself, so the bytes are decoded as the service labelled
  // them.
  return Client::CustomJsonCodec::ReadAsText(response.Body, response.Charset());
}

bool RestClient::IsJsonNull(std::string_view body) {
  const auto first = body.find_first_not_of(" \t\r\n");
  // An empty or blank body is not a JSON null.
  if (first == std::string_view::npos) return false;
  const auto last = body.find_last_not_of(" \t\r\n");
  // For " null" and a line break, first is 1 and last is 4, which leaves "null". The match is
  // exact, so "NULL" or a quoted "null" does not count.
  return body.substr(first, last - first + 1) == "null";
}

}  // namespace Velmo::Api::Rest
