#pragma once
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "api/session/ILogger.h"
#include "api/rest/RestClient.h"
#include "api/session/ipcheck/IpCheckCache.h"
#include "api/session/ipcheck/IpCheckResult.h"
#include "api/session/ipcheck/ProxyCheckResponse.h"
#include "platform/engine/Task.h"

namespace Velmo::Api::IpCheck {

// Tells whether an internet address is an ordinary subscriber line or something that hides or
// automates traffic, by asking the public IP-reputation service (ProxyCheckApiUrl, a setting),
// and keeps usable answers per address for a time-to-live on the UTC clock. It needs no back-end
// session and sends neither game id nor token. A failure of the service or the network gives an
// Unknown result with the reason, never an error, and is not cached. The API key is the caller's
// (the constructor or Configure); no key is built in, and no line it logs holds the key.
// The tasks use the service object: it must outlive them (the shared instance lives for good).
class IpCheckService {
 public:
  using Ttl = std::chrono::nanoseconds;
  static constexpr Ttl kDefaultCacheTtl = std::chrono::minutes(60);

  // Made on first use without a key and with the default time-to-live.
  static IpCheckService& Instance();

  explicit IpCheckService(std::optional<std::string> apiKey = std::nullopt, std::optional<Ttl> cacheTtl = std::nullopt);
  IpCheckService(const IpCheckService&) = delete;
  IpCheckService& operator=(const IpCheckService&) = delete;

  // A present key (empty included) is stored trimmed; a given time-to-live is stored (zero caches
  // nothing for later). A negative one fails with ArgumentOutOfRangeError "The cache TTL cannot
  // be negative." ("cacheTtl") and changes nothing. Entries already cached keep their expiry.
  void Configure(std::optional<std::string> apiKey, std::optional<Ttl> cacheTtl = std::nullopt);

  // Checks the address, trimmed; without one (absent or blank), the device's public address.
  // Text that is no IPv4 or IPv6 address fails with ArgumentError "'<as passed>' is not a valid
  // IP address." ("ipAddress") before any request.
  engine::Task<IpCheckResult> CheckAsync(std::optional<std::string> ipAddress);
  engine::Task<bool> IsLegitimateAsync(std::optional<std::string> ipAddress);
  // The address the service's redirect for "/v3/" names, or nothing (with a warning); never fails.
  engine::Task<std::optional<std::string>> GetPublicIpAddressAsync();

  std::shared_ptr<Core::ILogger> Logger() const;
  void SetLogger(std::shared_ptr<Core::ILogger> logger);

 private:
  struct Connection {
    std::shared_ptr<Rest::RestClient> client;
    std::string host;
  };

  // The REST client, made at the first request at the address of that moment.
  Connection ClientConnection();
  std::string RequestPath(const std::string& address) const;
  IpCheckResult Interpret(const std::string& address, const std::string& host,
                          const http::HttpResponseMessage& response);
  std::optional<std::string> PublicAddressFrom(const http::HttpResponseMessage& response);
  static bool IsUsable(const ProxyCheckResponse& answer);
  static IpCheckResult ToIpCheckResult(const std::string& address, const ProxyCheckResponse& answer);
  static IpOwnerType DetermineType(const ProxyCheckResponse& answer);
  // The text with the API key (as set and as escaped) shown as "***".
  std::string Redacted(std::string text) const;
  void LogWarning(const std::string& line) const;
  void LogError(const std::string& line) const;
  Ttl CacheTtl() const;

  mutable std::mutex settingsMutex_;
  std::string apiKey_;
  Ttl cacheTtl_ = kDefaultCacheTtl;
  std::shared_ptr<Core::ILogger> logger_;
  Connection connection_;
  IpCheckCache cache_;
};

}  // namespace Velmo::Api::IpCheck
