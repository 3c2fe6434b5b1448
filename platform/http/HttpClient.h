#pragma once
#include <atomic>
#include <memory>

#include "platform/http/HttpMessageHandler.h"

namespace http {

// Sends requests through its handler; when it owns the handler, disposing the client disposes
// the handler with it. Safe for concurrent sends.
class HttpClient {
 public:
  explicit HttpClient(std::shared_ptr<HttpMessageHandler> handler, bool disposeHandler = true);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Throws ObjectDisposedError once the client is disposed; otherwise as the handler's Send.
  void Send(std::shared_ptr<const HttpRequestMessage> request, engine::CancellationToken token, HttpCompletion done);
  // Sends and waits on the calling thread; failures are thrown.
  std::shared_ptr<HttpResponseMessage> SendAndWait(std::shared_ptr<const HttpRequestMessage> request,
                                                   engine::CancellationToken token);
  void Dispose();
  bool IsDisposed() const { return disposed_.load(); }
  const std::shared_ptr<HttpMessageHandler>& Handler() const { return handler_; }

 private:
  std::shared_ptr<HttpMessageHandler> handler_;
  bool disposeHandler_;
  std::atomic<bool> disposed_{false};
};

}  // namespace http
