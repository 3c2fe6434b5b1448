#include "api/identity/auth/CertControllerApi.h"

namespace Velmo::BAuthServer::Api {

namespace {
using Velmo::Client::ApiResponse;
using Velmo::Client::Verb;

constexpr const char* kCertificatesPath = "/certs";
constexpr const char* kCertificates1Path = "/realms/velmo/protocol/openid-connect/certs";
constexpr const char* kIssuerPath = "/realms/velmo";
}  // namespace

ApiResponse<std::string> CertControllerApi::Fetch(const char* operation, const char* path) {
  return Call<std::string>(Verb::Get, operation, path, NewOptions({}));
}

engine::Task<ApiResponse<std::string>> CertControllerApi::FetchAsync(const char* operation, const char* path,
                                                                    engine::CancellationToken token) {
  return CallAsync<std::string>(Verb::Get, operation, path, NewOptions({}), std::move(token));
}

std::string CertControllerApi::Certificates() { return DataOf(CertificatesWithHttpInfo(), "Certificates"); }

ApiResponse<std::string> CertControllerApi::CertificatesWithHttpInfo() {
  return Fetch("Certificates", kCertificatesPath);
}

engine::Task<std::string> CertControllerApi::CertificatesAsync(engine::CancellationToken token) {
  co_return DataOf(co_await CertificatesWithHttpInfoAsync(std::move(token)), "Certificates");
}

engine::Task<ApiResponse<std::string>> CertControllerApi::CertificatesWithHttpInfoAsync(
    engine::CancellationToken token) {
  return FetchAsync("Certificates", kCertificatesPath, std::move(token));
}

std::string CertControllerApi::Certificates1() { return DataOf(Certificates1WithHttpInfo(), "Certificates1"); }

ApiResponse<std::string> CertControllerApi::Certificates1WithHttpInfo() {
  return Fetch("Certificates1", kCertificates1Path);
}

engine::Task<std::string> CertControllerApi::Certificates1Async(engine::CancellationToken token) {
  co_return DataOf(co_await Certificates1WithHttpInfoAsync(std::move(token)), "Certificates1");
}

engine::Task<ApiResponse<std::string>> CertControllerApi::Certificates1WithHttpInfoAsync(
    engine::CancellationToken token) {
  return FetchAsync("Certificates1", kCertificates1Path, std::move(token));
}

std::string CertControllerApi::Issuer() { return DataOf(IssuerWithHttpInfo(), "Issuer"); }

ApiResponse<std::string> CertControllerApi::IssuerWithHttpInfo() { return Fetch("Issuer", kIssuerPath); }

engine::Task<std::string> CertControllerApi::IssuerAsync(engine::CancellationToken token) {
  co_return DataOf(co_await IssuerWithHttpInfoAsync(std::move(token)), "Issuer");
}

engine::Task<ApiResponse<std::string>> CertControllerApi::IssuerWithHttpInfoAsync(engine::CancellationToken token) {
  return FetchAsync("Issuer", kIssuerPath, std::move(token));
}

}  // namespace Velmo::BAuthServer::Api
