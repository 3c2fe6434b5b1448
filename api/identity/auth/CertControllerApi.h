#pragma once
#include <string>

#include "api/identity/auth/AuthServerClient.h"
#include "platform/engine/Task.h"

namespace Velmo::BAuthServer::Api {

// The authorization server's certificate documents (GET "/certs" and GET
// "/realms/velmo/protocol/openid-connect/certs") and realm document (GET "/realms/velmo"), each
// returned as the body text exactly as it arrived. Sends neither the game id nor an access token.
class ICertControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::string Certificates() = 0;
  virtual Client::ApiResponse<std::string> CertificatesWithHttpInfo() = 0;
  virtual std::string Certificates1() = 0;
  virtual Client::ApiResponse<std::string> Certificates1WithHttpInfo() = 0;
  virtual std::string Issuer() = 0;
  virtual Client::ApiResponse<std::string> IssuerWithHttpInfo() = 0;
};

class ICertControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::string> CertificatesAsync(engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::string>> CertificatesWithHttpInfoAsync(
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::string> Certificates1Async(engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::string>> Certificates1WithHttpInfoAsync(
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::string> IssuerAsync(engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::string>> IssuerWithHttpInfoAsync(
      engine::CancellationToken token = {}) = 0;
};

class ICertControllerApi : public ICertControllerApiSync, public ICertControllerApiAsync {};

class CertControllerApi : public Client::ApiAccessor, public ICertControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::string Certificates() override;
  Client::ApiResponse<std::string> CertificatesWithHttpInfo() override;
  std::string Certificates1() override;
  Client::ApiResponse<std::string> Certificates1WithHttpInfo() override;
  std::string Issuer() override;
  Client::ApiResponse<std::string> IssuerWithHttpInfo() override;

  engine::Task<std::string> CertificatesAsync(engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::string>> CertificatesWithHttpInfoAsync(
      engine::CancellationToken token = {}) override;
  engine::Task<std::string> Certificates1Async(engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::string>> Certificates1WithHttpInfoAsync(
      engine::CancellationToken token = {}) override;
  engine::Task<std::string> IssuerAsync(engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::string>> IssuerWithHttpInfoAsync(engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BAuthServer::Api
