/*
 * Packs a request and the handler's current settings into a CurlJob and gives it to the
 * process-wide CurlEngine: Send through Start, which finishes on the network thread, and
 * SendAndWait through Perform, which works on the calling thread. The proxy and certificate are
 * copied into the job, so changing them affects later sends only, while the cookie container is
 * shared. mutex_ guards the proxy and the certificates; the two flags are atomic.
 */
#include "platform/http/HttpClientHandler.h"

#include <algorithm>

#include "platform/http/CurlEngine.h"
#include "platform/http/HttpErrors.h"

namespace http {

HttpClientHandler::HttpClientHandler() : cookies_(std::make_shared<CookieContainer>()) {}

HttpClientHandler::~HttpClientHandler() = default;

// Runs on the sender's thread, so a disposed handler or a refused header throws there, before the
// engine gets a job, and done is not called.
CurlJob HttpClientHandler::MakeJob(std::shared_ptr<const HttpRequestMessage> request, engine::CancellationToken token,
                                   HttpCompletion done) {
  if (disposed_.load()) throw ObjectDisposedError("HttpClientHandler");
  // A line break in a header would let a value start headers of its own.
  for (const auto& [name, value] : request->Headers) RequireSafeHeaderField(name, value);
  if (request->Content)
    for (const auto& [name, value] : request->Content->Headers) RequireSafeHeaderField(name, value);
  CurlJob job;
  job.request = std::move(request);
  {
    std::lock_guard lock(mutex_);
    job.proxy = proxy_;
    if (!certificates_.empty()) job.certificate = certificates_.front();
  }
  // The job shares ownership, so the container lives on if the handler is destroyed during the
  // send.
  job.cookies = cookies_;
  job.followRedirects = followRedirects_.load();
  job.token = std::move(token);
  job.done = std::move(done);
  return job;
}

void HttpClientHandler::Send(std::shared_ptr<const HttpRequestMessage> request, engine::CancellationToken token,
                             HttpCompletion done) {
  CurlEngine::Instance().Start(MakeJob(std::move(request), std::move(token), std::move(done)));
}

std::shared_ptr<HttpResponseMessage> HttpClientHandler::SendAndWait(std::shared_ptr<const HttpRequestMessage> request,
                                                                    engine::CancellationToken token) {
  std::exception_ptr failure;
  std::shared_ptr<HttpResponseMessage> answer;
  // Capturing the two locals by reference relies on Perform running done before it returns; with
  // Start the callback could write to variables that are gone.
  CurlEngine::Instance().Perform(MakeJob(std::move(request), std::move(token),
                                         [&](std::exception_ptr error, std::shared_ptr<HttpResponseMessage> response) {
                                           failure = std::move(error);
                                           answer = std::move(response);
                                         }));
  if (failure) std::rethrow_exception(failure);
  return answer;
}

// Seen only by later MakeJob calls; nothing here stops jobs already handed over.
void HttpClientHandler::Dispose() { disposed_.store(true); }

std::optional<WebProxy> HttpClientHandler::Proxy() const {
  std::lock_guard lock(mutex_);
  return proxy_;
}

void HttpClientHandler::SetProxy(std::optional<WebProxy> proxy) {
  std::lock_guard lock(mutex_);
  proxy_ = std::move(proxy);
}

std::vector<ClientCertificate> HttpClientHandler::ClientCertificates() const {
  std::lock_guard lock(mutex_);
  return certificates_;
}

void HttpClientHandler::AddClientCertificates(const std::vector<ClientCertificate>& certificates) {
  std::lock_guard lock(mutex_);
  // Equality covers all three fields, so the same file with another password is a separate entry.
  // Each push is visible to the next search: adding A, B, A to an empty list leaves A, B.
  for (const ClientCertificate& certificate : certificates)
    if (std::find(certificates_.begin(), certificates_.end(), certificate) == certificates_.end())
      certificates_.push_back(certificate);
}

}  // namespace http
