#pragma once
#include <string>

#include "api/identity/auth/AuthServerClient.h"
#include "platform/engine/Task.h"

namespace Velmo::BAuthServer::Api {

// The authorization server's certificate documents and realm document, each returned as the
// body text exactly as it arrived. Sends neither the game id nor an access token.
class CertControllerApi : public ::Velmo::BAuthServer::Client::ApiAccessor {
 public:
  using ApiAccessor::ApiAccessor;

  // GET "/certs".
  std::string Certificates();
  Velmo::Client::ApiResponse<std::string> CertificatesWithHttpInfo();
  // GET "/realms/velmo/protocol/openid-connect/certs".
  std::string Certificates1();
  Velmo::Client::ApiResponse<std::string> Certificates1WithHttpInfo();
  // GET "/realms/velmo".
  std::string Issuer();
  Velmo::Client::ApiResponse<std::string> IssuerWithHttpInfo();

  engine::Task<std::string> CertificatesAsync(engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<std::string>> CertificatesWithHttpInfoAsync(
      engine::CancellationToken token = {});
  engine::Task<std::string> Certificates1Async(engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<std::string>> Certificates1WithHttpInfoAsync(
      engine::CancellationToken token = {});
  engine::Task<std::string> IssuerAsync(engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<std::string>> IssuerWithHttpInfoAsync(engine::CancellationToken token = {});

 private:
  // The three operations differ only in path and name.
  Velmo::Client::ApiResponse<std::string> Fetch(const char* operation, const char* path);
  engine::Task<Velmo::Client::ApiResponse<std::string>> FetchAsync(const char* operation, const char* path,
                                                                   engine::CancellationToken token);
};

}  // namespace Velmo::BAuthServer::Api
