/*
 * Turns a callback send into a blocking one: the completion stores the outcome and signals, and
 * the calling thread sleeps until then. The default SendAndWait builds on this with the virtual
 * Send.
 */
#include "platform/http/HttpMessageHandler.h"

#include <condition_variable>
#include <mutex>

namespace http {

std::shared_ptr<HttpResponseMessage> WaitForCompletion(const std::function<void(HttpCompletion)>& start) {
  struct Outcome {
    std::mutex mutex;
    std::condition_variable signal;
    bool done = false;
    std::exception_ptr error;
    std::shared_ptr<HttpResponseMessage> response;
  };
  // The completion holds a share, so the mutex outlives its unlocking even if the waiter has
  // already returned.
  auto outcome = std::make_shared<Outcome>();
  start([outcome](std::exception_ptr error, std::shared_ptr<HttpResponseMessage> response) {
    std::lock_guard lock(outcome->mutex);
    outcome->error = std::move(error);
    outcome->response = std::move(response);
    outcome->done = true;
    outcome->signal.notify_all();
  });
  std::unique_lock lock(outcome->mutex);
  // Testing done covers spurious wake-ups and a completion that ran before start returned.
  outcome->signal.wait(lock, [&] { return outcome->done; });
  if (outcome->error) std::rethrow_exception(outcome->error);
  return outcome->response;
}

std::shared_ptr<HttpResponseMessage> HttpMessageHandler::SendAndWait(std::shared_ptr<const HttpRequestMessage> request,
                                                                     engine::CancellationToken token) {
  return WaitForCompletion([&](HttpCompletion done) { Send(request, token, std::move(done)); });
}

}  // namespace http
