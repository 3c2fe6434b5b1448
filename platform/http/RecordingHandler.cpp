/*
 * Stores each request under the lock before anything can fail, then builds the answer without the
 * lock and hands it, or the caught error, to done before Send returns.
 */
#include "platform/http/RecordingHandler.h"

#include <stdexcept>

namespace http {

namespace {
HttpResponseMessage OkResponse() {
  HttpResponseMessage ok;
  ok.StatusCode = 200;
  ok.ReasonPhrase = "OK";
  return ok;
}
}  // namespace

RecordingHandler::RecordingHandler(Responder responder) : responder_(std::move(responder)) {}

void RecordingHandler::Send(std::shared_ptr<const HttpRequestMessage> request, engine::CancellationToken token,
                            HttpCompletion done) {
  {
    std::lock_guard lock(mutex_);
    // Recorded before the token is checked, so a send that is cancelled or fails still shows up in
    // Requests.
    requests_.push_back(*request);
  }
  std::exception_ptr error;
  std::shared_ptr<HttpResponseMessage> response;
  try {
    token.ThrowIfCancellationRequested();
    // The mutex is free by now, so a responder may call Requests or LastRequest without a
    // deadlock.
    response = std::make_shared<HttpResponseMessage>(responder_ ? responder_(*request) : OkResponse());
    response->RequestMethod = request->Method;
    response->RequestUri = request->RequestUri;
  } catch (...) {
    error = std::current_exception();
    response.reset();
  }
  // Outside the try block, so an exception thrown by done reaches the caller and does not run done
  // twice.
  done(error, std::move(response));
}

std::vector<HttpRequestMessage> RecordingHandler::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

HttpRequestMessage RecordingHandler::LastRequest() const {
  std::lock_guard lock(mutex_);
  if (requests_.empty()) throw std::logic_error("No request was recorded.");
  return requests_.back();
}

}  // namespace http
