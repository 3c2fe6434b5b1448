#include "api/identity/auth/CertControllerApi.h"

namespace Velmo::BAuthServer::Api {
using Velmo::Client::Verb;

namespace {
const Velmo::Client::Operation kCertificates{
    .className = "CertControllerApi", .name = "Certificates", .verb = Verb::Get, .path = "/certs"};
const Velmo::Client::Operation kCertificates1{.className = "CertControllerApi",
                                              .name = "Certificates1",
                                              .verb = Verb::Get,
                                              .path = "/realms/velmo/protocol/openid-connect/certs"};
const Velmo::Client::Operation kIssuer{
    .className = "CertControllerApi", .name = "Issuer", .verb = Verb::Get, .path = "/realms/velmo"};
}  // namespace

std::string CertControllerApi::Certificates() { return Data(CertificatesWithHttpInfo(), kCertificates); }
Client::ApiResponse<std::string> CertControllerApi::CertificatesWithHttpInfo() {
  return Send<std::string>(kCertificates);
}
engine::Task<std::string> CertControllerApi::CertificatesAsync(engine::CancellationToken token) {
  return DataAsync(CertificatesWithHttpInfoAsync(std::move(token)), kCertificates);
}
engine::Task<Client::ApiResponse<std::string>> CertControllerApi::CertificatesWithHttpInfoAsync(
    engine::CancellationToken token) {
  return SendAsync<std::string>(kCertificates, {}, std::move(token));
}

std::string CertControllerApi::Certificates1() { return Data(Certificates1WithHttpInfo(), kCertificates1); }
Client::ApiResponse<std::string> CertControllerApi::Certificates1WithHttpInfo() {
  return Send<std::string>(kCertificates1);
}
engine::Task<std::string> CertControllerApi::Certificates1Async(engine::CancellationToken token) {
  return DataAsync(Certificates1WithHttpInfoAsync(std::move(token)), kCertificates1);
}
engine::Task<Client::ApiResponse<std::string>> CertControllerApi::Certificates1WithHttpInfoAsync(
    engine::CancellationToken token) {
  return SendAsync<std::string>(kCertificates1, {}, std::move(token));
}

std::string CertControllerApi::Issuer() { return Data(IssuerWithHttpInfo(), kIssuer); }
Client::ApiResponse<std::string> CertControllerApi::IssuerWithHttpInfo() { return Send<std::string>(kIssuer); }
engine::Task<std::string> CertControllerApi::IssuerAsync(engine::CancellationToken token) {
  return DataAsync(IssuerWithHttpInfoAsync(std::move(token)), kIssuer);
}
engine::Task<Client::ApiResponse<std::string>> CertControllerApi::IssuerWithHttpInfoAsync(
    engine::CancellationToken token) {
  return SendAsync<std::string>(kIssuer, {}, std::move(token));
}

}  // namespace Velmo::BAuthServer::Api
