/*
 * Sends one GET on a shared client and turns its outcome into a result, error text, status and
 * body. SendWebRequest starts the time-out and the transfer; the client's callback only posts a
 * closure to the main loop, and that closure calls Finish. The request's fields are therefore
 * written on the loop, before waiting routines are told it is complete. A send that throws takes
 * the same posted path.
 */
#include "platform/engine/WebRequest.h"

#include <atomic>

#include "platform/engine/MainLoop.h"
#include "platform/engine/OperationCanceledException.h"
#include "platform/engine/Utf8.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpClientHandler.h"
#include "platform/http/HttpErrors.h"
#include "platform/http/HttpMessages.h"
#include "platform/http/TimeoutSource.h"

namespace engine {
namespace {

std::atomic<long long> g_defaultTimeoutSeconds{30};

// Made once and never destroyed: its network thread may outlive every static that would.
http::HttpClient& SharedClient() {
  static auto* client = new http::HttpClient(std::make_shared<http::HttpClientHandler>(), true);
  return *client;
}

}  // namespace

std::chrono::seconds WebRequest::DefaultTimeout() { return std::chrono::seconds(g_defaultTimeoutSeconds.load()); }

void WebRequest::SetDefaultTimeout(std::chrono::seconds timeout) {
  // Zero or a negative value restores 30 seconds, so the default can never mean unlimited.
  g_defaultTimeoutSeconds.store(timeout.count() > 0 ? timeout.count() : 30);
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, Body body) {
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), body));
}

WaitForOperation WebRequest::SendWebRequest() {
  // The callbacks hold this pointer, keeping the request alive until its answer is handled even if
  // the caller drops it.
  auto self = shared_from_this();
  if (sent_) return {self};
  sent_ = true;
  auto request = std::make_shared<http::HttpRequestMessage>();
  request->Method = "GET";
  request->RequestUri = url_;
  // Zero leaves the property out, and so sets no limit.
  if (maxBodyBytes > 0) request->Properties[http::HttpRequestMessage::MaxResponseBodyBytesKey] = maxBodyBytes;
  auto limit = timeout > 0 ? std::chrono::seconds(timeout) : DefaultTimeout();
  // Stored before sending because the completion asks this same source whether the time-out fired.
  deadline_ = std::make_shared<http::TimeoutSource>(limit, false);
  // Taken here, on the calling thread, because the callback may run on another one where this loop
  // is not current.
  auto anchor = MainLoop::Current().Anchor();
  try {
    SharedClient().Send(request, deadline_->Token(),
                        [self, anchor](std::exception_ptr error, std::shared_ptr<http::HttpResponseMessage> answer) {
                          auto finish = [self, error, answer] {
                            if (!error) {
                              long status = answer->StatusCode;
                              // The status is tested before the encoding, so an error answer keeps
                              // its body even when that is not UTF-8. A 404 reads "HTTP/1.1 404
                              // Not Found" if the server gave that reason; anything below 400 can
                              // succeed.
                              if (status >= 400)
                                self->Finish(Result::ProtocolError,
                                             "HTTP/1.1 " + std::to_string(status) + " " + answer->ReasonPhrase, status,
                                             std::move(answer->Body));
                              else if (self->bodyKind_ == Body::Text && !IsValidUtf8(answer->Body))
                                self->Finish(Result::DataProcessingError, "The body is not valid UTF-8 text", status, {});
                              else
                                self->Finish(Result::Success, {}, status, std::move(answer->Body));
                              return;
                            }
                            std::string message = "Request failed";
                            try {
                              std::rethrow_exception(error);
                            } catch (const OperationCanceledException&) {
                              // A time-out and any other cancellation arrive as the same exception
                              // type; only the source tells them apart.
                              message = self->deadline_->HasFired() ? "Request timeout" : "Request aborted";
                            } catch (const http::ResponseTooLargeError& tooLarge) {
                              // Finishes here and returns, because falling through would finish a
                              // second time as a connection error.
                              self->Finish(Result::DataProcessingError, tooLarge.what(), 0, {});
                              return;
                            } catch (const std::exception& failure) {
                              message = failure.what();
                            } catch (...) {
                            }
                            self->Finish(Result::ConnectionError, message, 0, {});
                          };
                          // If the loop is already gone, the outcome is dropped and the request
                          // never completes.
                          if (auto loop = anchor.lock()) loop->Post(std::move(finish));
                        });
  } catch (const std::exception& failure) {
    // An address the client cannot take fails like an unreachable host, on the next frame.
    std::string message = failure.what();
    // Posted rather than finished in place, so the caller gets its wait back before the failure
    // lands.
    MainLoop::Current().Post([self, message] { self->Finish(Result::ConnectionError, message, 0, {}); });
  }
  return {self};
}

void WebRequest::Finish(Result result, std::string error, long status, std::string body) {
  result_ = result;
  error_ = std::move(error);
  responseCode_ = status;
  body_ = std::move(body);
  deadline_.reset();
  // Must come last: whoever is woken by it reads the fields set above.
  Complete();
}

const char* ToString(WebRequest::Result result) {
  switch (result) {
    case WebRequest::Result::InProgress: return "InProgress";
    case WebRequest::Result::Success: return "Success";
    case WebRequest::Result::ConnectionError: return "ConnectionError";
    case WebRequest::Result::ProtocolError: return "ProtocolError";
    case WebRequest::Result::DataProcessingError: return "DataProcessingError";
  }
  return "InProgress";
}

}  // namespace engine
