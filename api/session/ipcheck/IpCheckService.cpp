/*
 * Runs a check as a chain: validate or discover the address, try the cache, send the request, then
 * turn the response into a result. Interpret stores usable answers in the cache, and the other
 * outcomes become Unknown results with a redacted reason. Settings, logger and connection share
 * settingsMutex_, which is held for short reads and writes and never across a co_await; the cache
 * has its own lock. Since that mutex is not recursive, helpers such as Redacted, CacheTtl and the
 * log methods must be called without holding it.
 */
#include "api/session/ipcheck/IpCheckService.h"

#include <utility>

#include "api/client/ClientErrors.h"
#include "api/client/JsonCodec.h"
#include "api/client/UrlEncoding.h"
#include "api/rest/IDefaults.h"
#include "api/rest/RequestException.h"
#include "api/session/ConsoleLogger.h"
#include "api/session/ipcheck/IpAddressText.h"
#include "platform/engine/Engine.h"
#include "platform/http/Uri.h"
#include "platform/engine/AsciiText.h"

namespace Velmo::Api::IpCheck {
namespace {

constexpr std::string_view kUnresolvedPublicAddress = "The device's public IP address could not be resolved.";

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  // An empty search text matches at every position and would make the loop below endless; it
  // occurs whenever no API key is set. Resuming after the inserted text likewise keeps a key such
  // as "*" from matching its own replacement forever.
  if (what.empty()) return;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// Rethrowing is the way to reach the text inside an exception_ptr. The pointer must not be null;
// both callers pass it only after a catch block has filled it.
std::string FailureMessage(std::exception_ptr failure) {
  try {
    std::rethrow_exception(std::move(failure));
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "Unknown failure.";
  }
}

}  // namespace

IpCheckService& IpCheckService::Instance() {
  // Never destroyed: its HTTP client must not outlive the transport at exit.
  static IpCheckService* const instance = new IpCheckService();
  return *instance;
}

IpCheckService::IpCheckService(std::optional<std::string> apiKey, std::optional<Ttl> cacheTtl)
    : logger_(std::make_shared<Session::ConsoleLogger>()) {
  // Going through Configure gives the constructor the same range check. Absent arguments leave the
  // key empty and the time-to-live at 60 minutes.
  Configure(std::move(apiKey), cacheTtl);
}

void IpCheckService::Configure(std::optional<std::string> apiKey, std::optional<Ttl> cacheTtl) {
  if (cacheTtl && *cacheTtl < Ttl::zero())
    throw Client::ArgumentOutOfRangeError("cacheTtl", "The cache TTL cannot be negative.");
  std::lock_guard lock(settingsMutex_);
  if (apiKey) apiKey_ = std::string(engine::TrimWhiteSpace(*apiKey));
  if (cacheTtl) cacheTtl_ = *cacheTtl;
}

engine::Task<IpCheckResult> IpCheckService::CheckAsync(std::optional<std::string> ipAddress) {
  const std::string given = ipAddress.value_or("");
  std::string address(engine::TrimWhiteSpace(given));
  if (!address.empty() && !IpAddressText::IsValid(address))
    throw Client::ArgumentError("'" + given + "' is not a valid IP address.", "ipAddress");
  if (address.empty()) {
    // This lookup sends a request each time, so a check without an address costs one request even
    // when the cache then answers.
    const std::optional<std::string> publicAddress = co_await GetPublicIpAddressAsync();
    address = publicAddress.value_or("");
    if (address.empty()) co_return IpCheckResult::Unknown("", std::string(kUnresolvedPublicAddress));
  }
  std::optional<IpCheckResult> cached = cache_.Lookup(address, engine::Engine::UtcNow());
  if (cached) co_return std::move(*cached);

  // After the try block exactly one of result and failure is set, which is why failure can be used
  // below without a null test.
  std::optional<IpCheckResult> result;
  std::exception_ptr failure;
  try {
    // The copied connection shares ownership of the client, keeping it alive while the coroutine
    // is suspended.
    const Connection connection = ClientConnection();
    const std::string path = RequestPath(address);
    const Rest::RestClient::Response response = co_await connection.client->GetAsync(path);
    result = Interpret(address, connection.host, *response);
  } catch (...) {
    failure = std::current_exception();
  }
  if (result) co_return std::move(*result);
  // Redacted once here, because the same text goes both to the log and into the result handed to
  // the caller.
  const std::string message = Redacted(FailureMessage(failure));
  LogError("IP check for " + address + " failed: " + message);
  co_return IpCheckResult::Unknown(address, message);
}

// False also covers a check that got no answer; a caller that must tell this from a detected proxy
// needs CheckAsync and its Completed flag.
engine::Task<bool> IpCheckService::IsLegitimateAsync(std::optional<std::string> ipAddress) {
  const IpCheckResult result = co_await CheckAsync(std::move(ipAddress));
  co_return result.IsLegitimate();
}

engine::Task<std::optional<std::string>> IpCheckService::GetPublicIpAddressAsync() {
  std::optional<std::string> found;
  std::exception_ptr failure;
  try {
    const Connection connection = ClientConnection();
    const std::string path = "/v3/";
    const Rest::RestClient::Response response = co_await connection.client->GetAsync(path);
    found = PublicAddressFrom(*response);
  } catch (...) {
    failure = std::current_exception();
  }
  // A response that names no address has already been logged by PublicAddressFrom and leaves
  // failure null, so each failed lookup logs one warning.
  if (failure) LogWarning("Public IP lookup failed: " + Redacted(FailureMessage(failure)));
  co_return found;
}

std::shared_ptr<Core::ILogger> IpCheckService::Logger() const {
  std::lock_guard lock(settingsMutex_);
  return logger_;
}

void IpCheckService::SetLogger(std::shared_ptr<Core::ILogger> logger) {
  std::lock_guard lock(settingsMutex_);
  logger_ = std::move(logger);
}

// Creating the client under the lock lets concurrent first requests share one. The base URL is
// read just that once, so a later change of the setting has no effect on this object. The host is
// kept beside the client for use in messages.
IpCheckService::Connection IpCheckService::ClientConnection() {
  std::lock_guard lock(settingsMutex_);
  if (!connection_.client) {
    const std::string baseUrl = Rest::IDefaults::ProxyCheckApiUrl();
    connection_.client = std::make_shared<Rest::RestClient>(baseUrl, "", "", false);
    connection_.host = http::ParseUri(baseUrl).Host;
  }
  return connection_;
}

std::string IpCheckService::RequestPath(const std::string& address) const {
  std::string path = "/v3/" + Client::EscapeDataString(address) + "?short=1";
  std::lock_guard lock(settingsMutex_);
  if (!apiKey_.empty()) path += "&key=" + Client::EscapeDataString(apiKey_);
  return path;
}

// The status field in the body decides whether an answer is usable; the HTTP status code appears
// only in messages. A decoding error is not caught here but becomes an Unknown result in
// CheckAsync.
IpCheckResult IpCheckService::Interpret(const std::string& address, const std::string& host,
                                        const http::HttpResponseMessage& response) {
  const std::string body = Client::CustomJsonCodec::ReadAsText(response.Body, response.Charset());
  std::shared_ptr<ProxyCheckResponse> answer;
  // A blank body skips the decoder and joins a JSON null in the null branch below.
  if (body.find_first_not_of(engine::kWhiteSpace) != std::string::npos)
    answer = Client::CustomJsonCodec().Deserialize<std::shared_ptr<ProxyCheckResponse>>(body);
  const std::string status = std::to_string(response.StatusCode);
  std::string detail;
  if (answer == nullptr) {
    detail = host + " answered " + status + " with no readable body.";
  } else {
    const std::string message = answer->Message.value_or("");
    if (IsUsable(*answer)) {
      if (!message.empty()) LogWarning(host + " warning while checking " + address + ": " + Redacted(message));
      IpCheckResult result = ToIpCheckResult(address, *answer);
      // The clock is read after the response has arrived, so the time-to-live counts from the
      // answer and not from the request. Only this branch caches; a failed check is tried again
      // next time.
      cache_.Store(address, result, engine::Engine::UtcNow(), CacheTtl());
      return result;
    }
    detail = !message.empty() ? message
                              : host + " answered " + status + " with status '" + answer->Status.value_or("") + "'.";
  }
  detail = Redacted(std::move(detail));
  LogError("IP check for " + address + " was not answered: " + detail);
  return IpCheckResult::Unknown(address, detail);
}

std::optional<std::string> IpCheckService::PublicAddressFrom(const http::HttpResponseMessage& response) {
  std::string location;
  // The loop runs on after a match, so the last Location header with a value wins.
  for (const auto& header : response.Headers)
    if (http::HeaderNameEquals(header.Name, "Location") && !header.Values.empty()) location = header.Values.front();
  if (location.empty()) {
    LogWarning("Public IP lookup was not redirected: " + Rest::RequestException::StatusHead(response.StatusCode));
    return std::nullopt;
  }
  const http::UriParts parts = http::ParseUri(location);
  std::string_view path = parts.Valid ? std::string_view(parts.Path) : std::string_view(location);
  path = path.substr(0, path.find('?'));
  if (const auto slash = path.rfind('/'); slash != std::string_view::npos) path.remove_prefix(slash + 1);
  std::string address(engine::TrimWhiteSpace(Client::UnescapeDataString(path)));
  if (IpAddressText::IsValid(address)) return address;
  LogWarning("Public IP lookup redirected to '" + location + "', which names no address.");
  return std::nullopt;
}

// A "warning" answer still carries data, so it is used and cached like "ok". A missing status
// counts as empty and is not usable.
bool IpCheckService::IsUsable(const ProxyCheckResponse& answer) {
  const std::string status = answer.Status.value_or("");
  return engine::EqualsIgnoringCase(status, "ok") || engine::EqualsIgnoringCase(status, "warning");
}

IpCheckResult IpCheckService::ToIpCheckResult(const std::string& address, const ProxyCheckResponse& answer) {
  const auto& network = answer.Network;
  const auto& detections = answer.Detections;
  // An answer without detections gets the middle risk of 50 with confidence 0, yet still counts as
  // completed.
  return IpCheckResult(address, DetermineType(answer), true, network ? network->Provider : std::nullopt,
                       network ? network->Type : std::nullopt, detections ? detections->Risk : 50,
                       detections ? detections->Confidence : 0,
                       answer.Location ? answer.Location->CountryCode : std::nullopt, std::nullopt);
}

// The first match wins, so the order is a ranking: an address flagged as both proxy and hosting is
// a Proxy. Flags also outrank the network type, so a Residential line with the VPN flag gives Vpn.
// Any other type without a flag, even "Hosting", gives Unknown, which is not legitimate.
IpOwnerType IpCheckService::DetermineType(const ProxyCheckResponse& answer) {
  if (const auto& found = answer.Detections) {
    if (found->Proxy) return IpOwnerType::Proxy;
    if (found->Vpn) return IpOwnerType::Vpn;
    if (found->Tor) return IpOwnerType::Tor;
    if (found->Hosting) return IpOwnerType::Hosting;
    if (found->Scraper) return IpOwnerType::Scraper;
    if (found->Compromised) return IpOwnerType::Compromised;
    if (found->Anonymous) return IpOwnerType::Anonymous;
  }
  const std::string type = answer.Network ? answer.Network->Type.value_or("") : "";
  if (engine::EqualsIgnoringCase(type, "Residential")) return IpOwnerType::Residential;
  if (engine::EqualsIgnoringCase(type, "Business")) return IpOwnerType::Business;
  if (engine::EqualsIgnoringCase(type, "Wireless")) return IpOwnerType::Wireless;
  return IpOwnerType::Unknown;
}

std::string IpCheckService::Redacted(std::string text) const {
  std::string key;
  {
    std::lock_guard lock(settingsMutex_);
    key = apiKey_;
  }
  // The key can appear as set, or escaped as in the request path, so both forms are replaced.
  ReplaceAll(text, key, "***");
  ReplaceAll(text, Client::EscapeDataString(key), "***");
  return text;
}

void IpCheckService::LogWarning(const std::string& line) const {
  // Logger() returns its own shared pointer and releases the lock before the call, so a logger may
  // call back into this service. A null logger silences the line.
  if (auto logger = Logger()) logger->LogWarning(line);
}

void IpCheckService::LogError(const std::string& line) const {
  if (auto logger = Logger()) logger->LogError(line);
}

IpCheckService::Ttl IpCheckService::CacheTtl() const {
  std::lock_guard lock(settingsMutex_);
  return cacheTtl_;
}

}  // namespace Velmo::Api::IpCheck
