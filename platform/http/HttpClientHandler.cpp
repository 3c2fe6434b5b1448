#include "platform/http/HttpClientHandler.h"

#include "platform/http/CurlEngine.h"
#include "platform/http/HttpErrors.h"

namespace http {

HttpClientHandler::HttpClientHandler() : cookies_(std::make_shared<CookieContainer>()) {}

HttpClientHandler::~HttpClientHandler() = default;

void HttpClientHandler::Send(std::shared_ptr<const HttpRequestMessage> request, engine::CancellationToken token,
                             HttpCompletion done) {
  if (disposed_.load()) throw ObjectDisposedError("HttpClientHandler");
  CurlJob job;
  job.request = std::move(request);
  {
    std::lock_guard lock(mutex_);
    job.proxy = proxy_;
    if (!certificates_.empty()) job.certificate = certificates_.front();
  }
  job.cookies = cookies_;
  job.token = std::move(token);
  job.done = std::move(done);
  CurlEngine::Instance().Start(std::move(job));
}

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
  certificates_.insert(certificates_.end(), certificates.begin(), certificates.end());
}

}  // namespace http
