#include "platform/http/HttpClient.h"

#include "platform/http/HttpErrors.h"

namespace http {

HttpClient::HttpClient(std::shared_ptr<HttpMessageHandler> handler, bool disposeHandler)
    : handler_(std::move(handler)), disposeHandler_(disposeHandler) {}

HttpClient::~HttpClient() { Dispose(); }

void HttpClient::Send(std::shared_ptr<const HttpRequestMessage> request, engine::CancellationToken token,
                      HttpCompletion done) {
  if (disposed_.load()) throw ObjectDisposedError("HttpClient");
  handler_->Send(std::move(request), std::move(token), std::move(done));
}

void HttpClient::Dispose() {
  if (disposed_.exchange(true)) return;
  if (disposeHandler_ && handler_) handler_->Dispose();
}

}  // namespace http
