#pragma once
#include <exception>
#include <functional>
#include <memory>

#include "platform/engine/Cancellation.h"
#include "platform/http/HttpMessages.h"

namespace http {

// The outcome of one send: the whole answer, or the failure (error set, response null).
using HttpCompletion = std::function<void(std::exception_ptr error, std::shared_ptr<HttpResponseMessage> response)>;

// Starts a send with a completion and waits on the calling thread until it runs; gives the
// answer or throws the failure.
std::shared_ptr<HttpResponseMessage> WaitForCompletion(const std::function<void(HttpCompletion)>& start);

// What actually sends requests: the network (HttpClientHandler) or a test's recorder.
class HttpMessageHandler {
 public:
  virtual ~HttpMessageHandler() = default;
  // Sends the request; done runs exactly once, on any thread and possibly before Send
  // returns. A cancelled token ends the send with engine::OperationCanceledException carrying
  // the token's message.
  virtual void Send(std::shared_ptr<const HttpRequestMessage> request, engine::CancellationToken token,
                    HttpCompletion done) = 0;
  // Sends and waits on the calling thread for the whole answer; a failure is thrown. The
  // default waits for Send's completion; a handler may do the exchange on the calling thread.
  virtual std::shared_ptr<HttpResponseMessage> SendAndWait(std::shared_ptr<const HttpRequestMessage> request,
                                                           engine::CancellationToken token);
  // Releases what the handler holds; later sends fail.
  virtual void Dispose() {}
};

}  // namespace http
