#pragma once
#include <functional>
#include <mutex>
#include <vector>

#include "platform/http/HttpMessageHandler.h"

namespace http {

// A handler that sends nothing: it keeps a copy of every request as it was handed over and
// answers at once, on the calling thread, with what the responder gives (200 "OK" with an
// empty body by default). A responder that throws makes the send fail with that error.
class RecordingHandler : public HttpMessageHandler {
 public:
  using Responder = std::function<HttpResponseMessage(const HttpRequestMessage&)>;

  explicit RecordingHandler(Responder responder = {});

  void Send(std::shared_ptr<const HttpRequestMessage> request, engine::CancellationToken token,
            HttpCompletion done) override;

  std::vector<HttpRequestMessage> Requests() const;
  // The last request; throws std::logic_error when none arrived.
  HttpRequestMessage LastRequest() const;

 private:
  Responder responder_;
  mutable std::mutex mutex_;
  std::vector<HttpRequestMessage> requests_;
};

}  // namespace http
