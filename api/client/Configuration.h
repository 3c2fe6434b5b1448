#pragma once
#include <atomic>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/client/ApiException.h"
#include "api/client/ApiResponse.h"
#include "api/client/ClientErrors.h"
#include "api/client/ClientTraits.h"
#include "api/client/OrderedMap.h"
#include "platform/engine/Clock.h"
#include "platform/http/HttpClientHandler.h"
#include "platform/http/RetryPolicy.h"

namespace Velmo::Client {

// One variable of a server address template: its default and, when listed, its allowed values.
struct ServerVariable {
  std::string DefaultValue;
  std::optional<std::vector<std::string>> EnumValues;
};

// One entry of a configuration's server list ("url", "description", optional "variables" in
// their order).
struct ServerConfiguration {
  std::string Url;
  std::string Description = "No description provided";
  std::optional<std::vector<std::pair<std::string, ServerVariable>>> Variables;
};

// Turns an answer into the error an endpoint operation raises, or null for none.
using ExceptionFactory = std::function<std::exception_ptr(const std::string& methodName, const IApiResponse& response)>;

// Kept for the configuration's shape and merged like the rest; TLS peer and host verification
// stay on whatever it says.
using CertificateValidationCallback = std::function<bool(std::string_view host)>;

// Everything a client configuration holds, with the setter rules; the per-copy defaults and the
// class-wide members are in Configuration<Traits>. Not synchronised: a configuration is filled
// before an endpoint is built from it and only read afterwards.
class ConfigurationCore {
 public:
  static constexpr std::string_view Version = "1.0.0";
  static constexpr std::string_view ISO8601_DATETIME_FORMAT = "o";
  // The generator's product token; generation A copies store it form-URL-encoded.
  static constexpr std::string_view kDefaultUserAgent = "Velmo-Client-Generator/1.0.0/cpp";
  static constexpr engine::Duration kDefaultTimeout = std::chrono::seconds(100);

  virtual ~ConfigurationCore();

  // Null allowed (a merge then keeps the other side's).
  const std::optional<std::string>& BasePath() const { return basePath_; }
  void SetBasePath(std::optional<std::string> basePath) { basePath_ = std::move(basePath); }
  bool UseDefaultCredentials() const { return useDefaultCredentials_; }
  void SetUseDefaultCredentials(bool value) { useDefaultCredentials_ = value; }
  // Each entry becomes a request header, in order.
  const StringMap& DefaultHeaders() const { return defaultHeaders_; }
  StringMap& DefaultHeaders() { return defaultHeaders_; }
  void SetDefaultHeaders(StringMap headers) { defaultHeaders_ = std::move(headers); }
  // Old name of DefaultHeaders.
  const StringMap& DefaultHeader() const { return defaultHeaders_; }
  void SetDefaultHeader(StringMap headers) { defaultHeaders_ = std::move(headers); }
  // Zero or less: no time limit of the runtime's own.
  engine::Duration Timeout() const { return timeout_; }
  void SetTimeout(engine::Duration timeout) { timeout_ = timeout; }
  const std::optional<http::WebProxy>& Proxy() const { return proxy_; }
  void SetProxy(std::optional<http::WebProxy> proxy) { proxy_ = std::move(proxy); }
  // Sent as "User-Agent" when set.
  const std::optional<std::string>& UserAgent() const { return userAgent_; }
  void SetUserAgent(std::optional<std::string> userAgent) { userAgent_ = std::move(userAgent); }
  const std::optional<std::string>& Username() const { return username_; }
  void SetUsername(std::optional<std::string> username) { username_ = std::move(username); }
  const std::optional<std::string>& Password() const { return password_; }
  void SetPassword(std::optional<std::string> password) { password_ = std::move(password); }
  // The bearer token the endpoint operations send; null or empty sends none.
  const std::optional<std::string>& AccessToken() const { return accessToken_; }
  void SetAccessToken(std::optional<std::string> accessToken) { accessToken_ = std::move(accessToken); }
  // Where the token comes from when it can change after the configuration is made (a refresh, a
  // later login): read each time a request is built, in place of AccessToken. Merged like the
  // other members (the second configuration's provider wins).
  using TokenProvider = std::function<std::string()>;
  const TokenProvider& AccessTokenProvider() const { return accessTokenProvider_; }
  void SetAccessTokenProvider(TokenProvider provider) { accessTokenProvider_ = std::move(provider); }
  // The token a request sends now: the provider's answer when there is one, else AccessToken.
  std::optional<std::string> CurrentAccessToken() const {
    if (accessTokenProvider_) return accessTokenProvider_();
    return accessToken_;
  }
  // Always ends with "/". Setting a non-empty path creates the folder when missing and adds the
  // separator; setting null or empty restores the system's temporary folder.
  const std::string& TempFolderPath() const { return tempFolderPath_; }
  void SetTempFolderPath(std::optional<std::string> path);
  // Null or empty restores "o".
  const std::string& DateTimeFormat() const { return dateTimeFormat_; }
  void SetDateTimeFormat(std::optional<std::string> format);
  // Null throws InvalidOperationError "ApiKeyPrefix collection may not be null."
  const StringMap& ApiKeyPrefix() const { return apiKeyPrefix_; }
  void SetApiKeyPrefix(std::optional<StringMap> prefixes);
  // Null throws InvalidOperationError "ApiKey collection may not be null."
  const StringMap& ApiKey() const { return apiKey_; }
  void SetApiKey(std::optional<StringMap> keys);
  // Null throws InvalidOperationError "Servers may not be null."
  const std::vector<ServerConfiguration>& Servers() const { return servers_; }
  void SetServers(std::optional<std::vector<ServerConfiguration>> servers);
  // Null throws InvalidOperationError "Operation servers may not be null."
  const std::map<std::string, std::vector<ServerConfiguration>>& OperationServers() const { return operationServers_; }
  void SetOperationServers(std::optional<std::map<std::string, std::vector<ServerConfiguration>>> servers);
  const std::optional<std::vector<http::ClientCertificate>>& ClientCertificates() const { return clientCertificates_; }
  void SetClientCertificates(std::optional<std::vector<http::ClientCertificate>> certificates) {
    clientCertificates_ = std::move(certificates);
  }
  const CertificateValidationCallback& RemoteCertificateValidationCallback() const { return certificateCallback_; }
  void SetRemoteCertificateValidationCallback(CertificateValidationCallback callback) {
    certificateCallback_ = std::move(callback);
  }

  // prefix + " " + key (a missing key counts as empty) when a prefix exists; else the key; else
  // null.
  std::optional<std::string> GetApiKeyWithPrefix(const std::string& apiKeyIdentifier) const;
  void AddApiKey(const std::string& key, std::string value) { apiKey_.Set(key, std::move(value)); }
  void AddApiKeyPrefix(const std::string& key, std::string value) { apiKeyPrefix_.Set(key, std::move(value)); }

  // The url of entry index of Servers with its variables filled (given values, else defaults).
  // Throws InvalidOperationError for a bad index or a value outside a variable's allowed list.
  std::string GetServerUrl(int index, const StringMap* inputVariables = nullptr) const;
  // The same on the operation's list; null for a null or unknown operation.
  std::optional<std::string> GetOperationServerUrl(const std::optional<std::string>& operation, int index,
                                                   const StringMap* inputVariables = nullptr) const;
  static std::string GetServerUrl(const std::vector<ServerConfiguration>& servers, int index,
                                  const StringMap* inputVariables);

  // The system's temporary folder, with a trailing separator.
  static std::string SystemTempFolder();

 protected:
  ConfigurationCore() = default;
  // The parameterless constructor's work, in its order.
  void SetDefaults(std::string basePath, std::string userAgent, const std::vector<std::string>& extraServerUrls);
  // The four-argument constructor's checks and additions, after SetDefaults.
  void ApplyGiven(const std::optional<StringMap>& defaultHeaders, const std::optional<StringMap>& apiKey,
                  const std::optional<StringMap>& apiKeyPrefix, const std::optional<std::string>& basePath);
  // Steps 2 and 3 of a merge into this freshly defaulted configuration.
  void MergeFrom(const ConfigurationCore& first, const ConfigurationCore& second);
  static std::string DebugReport(std::string_view name, std::string_view apiVersion);
  // The default user agent, form-URL-encoded (generation A).
  static std::string EncodedUserAgent();
  static std::exception_ptr NoError() { return nullptr; }

 private:
  std::optional<std::string> basePath_;
  bool useDefaultCredentials_ = false;
  StringMap defaultHeaders_;
  engine::Duration timeout_ = kDefaultTimeout;
  std::optional<http::WebProxy> proxy_;
  std::optional<std::string> userAgent_;
  std::optional<std::string> username_;
  std::optional<std::string> password_;
  std::optional<std::string> accessToken_;
  TokenProvider accessTokenProvider_;
  std::string tempFolderPath_;
  std::string dateTimeFormat_ = std::string(ISO8601_DATETIME_FORMAT);
  StringMap apiKeyPrefix_;
  StringMap apiKey_;
  std::vector<ServerConfiguration> servers_;
  std::map<std::string, std::vector<ServerConfiguration>> operationServers_;
  std::optional<std::vector<http::ClientCertificate>> clientCertificates_;
  CertificateValidationCallback certificateCallback_;
};

// The settings of one runtime copy: where the service lives, key headers and bearer token, user
// agent, default headers, time-out, proxy, client certificates, date and temp-folder formats.
template <ClientTraits Traits>
class Configuration : public ConfigurationCore {
 public:
  // The copy's defaults: "o", the system temp folder, no proxy, the user agent, the service's
  // address, empty maps, one server entry per address, 100 seconds.
  Configuration() {
    std::string agent(kDefaultUserAgent);
    if constexpr (Traits::kGeneration == Generation::A) agent = EncodedUserAgent();
    SetDefaults(std::string(Traits::DefaultBasePath()), std::move(agent), ExtraServerUrlsOf<Traits>());
  }
  // The defaults, then the base path and every entry of the three maps. A blank base path throws
  // ArgumentError "The provided basePath is invalid."; a null map ArgumentNullError naming it.
  Configuration(const std::optional<StringMap>& defaultHeaders, const std::optional<StringMap>& apiKey,
                const std::optional<StringMap>& apiKeyPrefix, const std::optional<std::string>& basePath)
      : Configuration() {
    ApplyGiven(defaultHeaders, apiKey, apiKeyPrefix, basePath);
  }

  // Null for a status below 400; else an ApiException with the status, "Error calling {0}: {1}"
  // (operation name, raw body), the raw body as content and the answer's headers.
  static inline const ExceptionFactory DefaultExceptionFactory =
      [](const std::string& methodName, const IApiResponse& response) -> std::exception_ptr {
    const int status = response.StatusCode();
    if (status < 400) return NoError();
    const std::string raw = response.RawContent().value_or("");
    std::optional<HeaderMultimap> headers;
    if (response.Headers() != nullptr) headers = *response.Headers();
    return std::make_exception_ptr(
        ApiException<Traits>(status, "Error calling " + methodName + ": " + raw, raw, std::move(headers)));
  };

  // A new configuration: second over first (null second gives first, or the global instance
  // when first is null too). Servers are not merged.
  static std::shared_ptr<const Configuration> MergeConfigurations(std::shared_ptr<const Configuration> first,
                                                                  std::shared_ptr<const Configuration> second);

  static std::string ToDebugReport() { return DebugReport(Traits::kName, Traits::kApiVersion); }
};

// The copy's process-wide default configuration. Replaced under the copy's own lock, read
// without one (an atomic swap, so a reader sees the old or the new instance whole).
template <ClientTraits Traits>
class GlobalConfiguration : public Configuration<Traits> {
 public:
  GlobalConfiguration() = default;
  GlobalConfiguration(const std::optional<StringMap>& defaultHeaders, const std::optional<StringMap>& apiKey,
                      const std::optional<StringMap>& apiKeyPrefix, const std::optional<std::string>& basePath)
      : Configuration<Traits>(defaultHeaders, apiKey, apiKeyPrefix, basePath) {}

  static std::shared_ptr<const Configuration<Traits>> Instance() { return Slot().load(); }
  static void SetInstance(std::shared_ptr<const Configuration<Traits>> instance) {
    std::lock_guard lock(Lock());
    Slot().store(std::move(instance));
  }

 private:
  static std::mutex& Lock() {
    static std::mutex lock;
    return lock;
  }
  static std::atomic<std::shared_ptr<const Configuration<Traits>>>& Slot() {
    static std::atomic<std::shared_ptr<const Configuration<Traits>>> slot = [] {
      std::lock_guard lock(Lock());
      return std::shared_ptr<const Configuration<Traits>>(std::make_shared<GlobalConfiguration>());
    }();
    return slot;
  }
};

// The read view every endpoint and the transport take.
template <ClientTraits Traits>
using IReadableConfiguration = const Configuration<Traits>;

template <ClientTraits Traits>
std::shared_ptr<const Configuration<Traits>> Configuration<Traits>::MergeConfigurations(
    std::shared_ptr<const Configuration> first, std::shared_ptr<const Configuration> second) {
  if (!second) return first ? first : GlobalConfiguration<Traits>::Instance();
  if (!first) first = GlobalConfiguration<Traits>::Instance();
  auto merged = std::make_shared<Configuration>();
  merged->MergeFrom(*first, *second);
  return merged;
}

// The copy's optional retry hooks; nothing in the system sets them. Only the asynchronous one is
// read, by every send.
template <ClientTraits Traits>
class RetryConfiguration {
 public:
  static std::shared_ptr<http::AsyncRetryPolicy> AsyncRetryPolicy() { return AsyncSlot().load(); }
  static void SetAsyncRetryPolicy(std::shared_ptr<http::AsyncRetryPolicy> policy) { AsyncSlot().store(std::move(policy)); }
  static std::shared_ptr<http::RetryPolicy> RetryPolicy() { return SyncSlot().load(); }
  static void SetRetryPolicy(std::shared_ptr<http::RetryPolicy> policy) { SyncSlot().store(std::move(policy)); }

 private:
  static std::atomic<std::shared_ptr<http::AsyncRetryPolicy>>& AsyncSlot() {
    static std::atomic<std::shared_ptr<http::AsyncRetryPolicy>> slot;
    return slot;
  }
  static std::atomic<std::shared_ptr<http::RetryPolicy>>& SyncSlot() {
    static std::atomic<std::shared_ptr<http::RetryPolicy>> slot;
    return slot;
  }
};

}  // namespace Velmo::Client
