/*
 * Passes sends on to the handler after checking the disposed flag, which Dispose sets and the
 * destructor sets at the latest.
 */
#include "platform/http/HttpClient.h"

#include "platform/http/HttpErrors.h"

namespace http {

HttpClient::HttpClient(std::shared_ptr<HttpMessageHandler> handler, bool disposeHandler)
    : handler_(std::move(handler)), disposeHandler_(disposeHandler) {}

HttpClient::~HttpClient() { Dispose(); }

void HttpClient::Send(std::shared_ptr<const HttpRequestMessage> request, engine::CancellationToken token,
                      HttpCompletion done) {
  // The refusal is thrown at the caller, and done does not run.
  if (disposed_.load()) throw ObjectDisposedError("HttpClient");
  handler_->Send(std::move(request), std::move(token), std::move(done));
}

std::shared_ptr<HttpResponseMessage> HttpClient::SendAndWait(std::shared_ptr<const HttpRequestMessage> request,
                                                             engine::CancellationToken token) {
  if (disposed_.load()) throw ObjectDisposedError("HttpClient");
  return handler_->SendAndWait(std::move(request), std::move(token));
}

void HttpClient::Dispose() {
  // The exchange lets one caller through, so this client disposes its handler at most once, even
  // when the destructor follows an explicit Dispose.
  if (disposed_.exchange(true)) return;
  if (disposeHandler_ && handler_) handler_->Dispose();
}

}  // namespace http
