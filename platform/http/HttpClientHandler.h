#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/http/Cookie.h"
#include "platform/http/HttpMessageHandler.h"

namespace http {

struct CurlJob;

struct WebProxy {
  std::string Address;  // "http://host:port"
};

struct ClientCertificate {
  std::string CertificateFile;  // PEM
  std::string PrivateKeyFile;   // PEM; empty when the certificate file holds the key
  std::string KeyPassword;

  bool operator==(const ClientCertificate&) const = default;
};

// Sends over the network with libcurl: HTTP/1.1, TLS peer and host verification always on,
// redirects not followed unless switched on (SetFollowRedirects), no
// proxy unless one is set (the environment's proxy variables are ignored), no dot-segment
// rewriting of the path, and exactly the request's headers (libcurl's own Accept, Expect and
// form Content-Type are suppressed). Keeps a cookie store: cookies of answers are stored, and
// matching cookies go out with later requests. Thread-safe; sends run concurrently on one
// network thread shared by all handlers.
class HttpClientHandler : public HttpMessageHandler {
 public:
  HttpClientHandler();
  ~HttpClientHandler() override;

  void Send(std::shared_ptr<const HttpRequestMessage> request, engine::CancellationToken token,
            HttpCompletion done) override;
  // On the calling thread, with that thread's own kept connections.
  std::shared_ptr<HttpResponseMessage> SendAndWait(std::shared_ptr<const HttpRequestMessage> request,
                                                   engine::CancellationToken token) override;
  void Dispose() override;

  std::optional<WebProxy> Proxy() const;
  void SetProxy(std::optional<WebProxy> proxy);
  // libcurl presents one client certificate per connection: the first one added is used.
  std::vector<ClientCertificate> ClientCertificates() const;
  // Adds those not held yet, in order: requests that carry the same set leave one copy of it.
  void AddClientCertificates(const std::vector<ClientCertificate>& certificates);
  CookieContainer& Cookies() { return *cookies_; }
  // Off by default. When on, redirects are followed as a browser would, up to 50 hops and never
  // from https to http; the Authorization header is not sent on to another host.
  bool FollowRedirects() const { return followRedirects_.load(); }
  void SetFollowRedirects(bool follow) { followRedirects_.store(follow); }

 private:
  CurlJob MakeJob(std::shared_ptr<const HttpRequestMessage> request, engine::CancellationToken token,
                  HttpCompletion done);
  mutable std::mutex mutex_;
  std::optional<WebProxy> proxy_;
  std::vector<ClientCertificate> certificates_;
  std::shared_ptr<CookieContainer> cookies_;
  std::atomic<bool> disposed_{false};
  std::atomic<bool> followRedirects_{false};
};

}  // namespace http
