/*
 * Holds the rules by which a client configuration is filled, merged and read. Configuration's
 * constructors run SetDefaults first and, when values are given, ApplyGiven on top;
 * MergeConfigurations builds a freshly defaulted object and lets MergeFrom overwrite it from two
 * others. The setters keep the temporary folder and the date-time format non-empty, which
 * MergeFrom relies on. Server addresses are templates that stay stored unfilled; GetServerUrl
 * fills a copy at each call. Nothing here locks, so filling must be over before other threads read
 * the object.
 */
#include "api/client/Configuration.h"

#include "api/client/UrlEncoding.h"
#include "platform/engine/AsciiText.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace Velmo::Client {

// The class's only virtual member, defined out of line so that the virtual table has one home in
// this file.
ConfigurationCore::~ConfigurationCore() = default;

namespace {

bool IsBlank(const std::optional<std::string>& text) { return !text || engine::IsBlank(*text); }

void Replace(std::string& text, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a value that contains the placeholder itself is
  // not expanded again and the loop ends. The searched text must not be empty; callers pass at
  // least "{}".
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string ConfigurationCore::SystemTempFolder() {
  std::error_code error;
  // The error_code form reports a missing or unusable folder without throwing, and "/tmp" then
  // takes its place. That also keeps the string non-empty, which back() needs.
  std::string folder = std::filesystem::temp_directory_path(error).string();
  if (error || folder.empty()) folder = "/tmp";
  if (folder.back() != '/') folder += '/';
  return folder;
}

void ConfigurationCore::SetTempFolderPath(std::optional<std::string> path) {
  if (!path || path->empty()) {
    tempFolderPath_ = SystemTempFolder();
    return;
  }
  // Throws std::filesystem::filesystem_error when the folder cannot be made. The field is assigned
  // only afterwards, so the former path then stays in force. An existing folder is no error.
  std::filesystem::create_directories(*path);
  if (path->back() != '/') *path += '/';
  tempFolderPath_ = std::move(*path);
}

void ConfigurationCore::SetDateTimeFormat(std::optional<std::string> format) {
  dateTimeFormat_ = (!format || format->empty()) ? std::string(ISO8601_DATETIME_FORMAT) : std::move(*format);
}

// Replaces the whole map, unlike AddApiKeyPrefix and ApplyGiven, which set single entries in the
// existing one.
void ConfigurationCore::SetApiKeyPrefix(std::optional<StringMap> prefixes) {
  if (!prefixes) throw InvalidOperationError("ApiKeyPrefix collection may not be null.");
  apiKeyPrefix_ = std::move(*prefixes);
}

void ConfigurationCore::SetApiKey(std::optional<StringMap> keys) {
  if (!keys) throw InvalidOperationError("ApiKey collection may not be null.");
  apiKey_ = std::move(*keys);
}

void ConfigurationCore::SetServers(std::optional<std::vector<ServerConfiguration>> servers) {
  if (!servers) throw InvalidOperationError("Servers may not be null.");
  servers_ = std::move(*servers);
}

void ConfigurationCore::SetOperationServers(
    std::optional<std::map<std::string, std::vector<ServerConfiguration>>> servers) {
  if (!servers) throw InvalidOperationError("Operation servers may not be null.");
  operationServers_ = std::move(*servers);
}

std::optional<std::string> ConfigurationCore::GetApiKeyWithPrefix(const std::string& apiKeyIdentifier) const {
  const std::string* key = apiKey_.Find(apiKeyIdentifier);
  // The prefix is looked up first and is enough by itself: prefix "Bearer" with key "abc" gives
  // "Bearer abc", and without a key "Bearer " with its trailing blank.
  if (const std::string* prefix = apiKeyPrefix_.Find(apiKeyIdentifier))
    return *prefix + " " + (key != nullptr ? *key : std::string());
  if (key != nullptr) return *key;
  return std::nullopt;
}

std::string ConfigurationCore::GetServerUrl(int index, const StringMap* inputVariables) const {
  return GetServerUrl(servers_, index, inputVariables);
}

std::optional<std::string> ConfigurationCore::GetOperationServerUrl(const std::optional<std::string>& operation,
                                                                    int index, const StringMap* inputVariables) const {
  if (!operation) return std::nullopt;
  auto found = operationServers_.find(*operation);
  // Null means only that the operation has no list of its own. Once a list is found, a bad index
  // into it throws, and an empty list refuses every index.
  if (found == operationServers_.end()) return std::nullopt;
  return GetServerUrl(found->second, index, inputVariables);
}

std::string ConfigurationCore::GetServerUrl(const std::vector<ServerConfiguration>& servers, int index,
                                            const StringMap* inputVariables) {
  // The negative test must come first: cast to an unsigned type, -1 would become a huge number and
  // the message below would not be reached by design but by wrap-around.
  if (index < 0 || static_cast<std::size_t>(index) >= servers.size())
    throw InvalidOperationError("Invalid index " + std::to_string(index) +
                                " when selecting the server. Must be less than " + std::to_string(servers.size()) + ".");
  // Stands in for a null argument so that the loop needs no null checks. It must live as long as
  // the reference to it, hence a named local.
  const StringMap none;
  const StringMap& given = inputVariables != nullptr ? *inputVariables : none;
  const ServerConfiguration& server = servers[static_cast<std::size_t>(index)];
  std::string url = server.Url;
  if (!server.Variables) return url;
  // With Url "/{stage}/v{rev}", a given stage "beta" and a default rev "2", the result is
  // "/beta/v2". Variables are filled in list order, so a value that contains a later variable's
  // placeholder has that filled as well. Given names that the server does not declare are ignored.
  for (const auto& [name, variable] : *server.Variables) {
    const std::string placeholder = "{" + name + "}";
    if (const std::string* value = given.Find(name)) {
      // Only given values are checked; the default is used as it stands. Without a list any value
      // passes, while a list that is present but empty refuses every given value.
      if (variable.EnumValues &&
          std::find(variable.EnumValues->begin(), variable.EnumValues->end(), *value) == variable.EnumValues->end()) {
        std::string allowed;
        for (const auto& option : *variable.EnumValues) allowed += (allowed.empty() ? "" : ", ") + option;
        throw InvalidOperationError("The variable `" + name + "` in the server URL has invalid value #" + *value +
                                    ". Must be " + allowed);
      }
      Replace(url, placeholder, *value);
    } else {
      Replace(url, placeholder, variable.DefaultValue);
    }
  }
  return url;
}

void ConfigurationCore::SetDefaults(std::string basePath, std::string userAgent,
                                    const std::vector<std::string>& extraServerUrls) {
  dateTimeFormat_ = std::string(ISO8601_DATETIME_FORMAT);
  tempFolderPath_ = SystemTempFolder();
  proxy_.reset();
  userAgent_ = std::move(userAgent);
  // Copied here because the same string is moved into the first server entry further down; moving
  // it already would leave that entry without its address.
  basePath_ = basePath;
  defaultHeaders_.Clear();
  apiKey_.Clear();
  apiKeyPrefix_.Clear();
  servers_.clear();
  // Entry 0 is the service's own address and the extra ones follow, so GetServerUrl(0) gives the
  // default server.
  servers_.push_back(ServerConfiguration{std::move(basePath), "No description provided", std::nullopt});
  for (const auto& url : extraServerUrls)
    servers_.push_back(ServerConfiguration{url, "No description provided", std::nullopt});
  operationServers_.clear();
  timeout_ = kDefaultTimeout;
}

void ConfigurationCore::ApplyGiven(const std::optional<StringMap>& defaultHeaders,
                                   const std::optional<StringMap>& apiKey,
                                   const std::optional<StringMap>& apiKeyPrefix,
                                   const std::optional<std::string>& basePath) {
  // All checks come before the first assignment, so a refused argument leaves the defaults
  // untouched. When several are bad, the order here decides which error is raised.
  if (IsBlank(basePath)) throw ArgumentError("The provided basePath is invalid.", "basePath");
  if (!defaultHeaders) throw ArgumentNullError("defaultHeaders");
  if (!apiKey) throw ArgumentNullError("apiKey");
  if (!apiKeyPrefix) throw ArgumentNullError("apiKeyPrefix");
  basePath_ = basePath;
  for (const auto& [key, value] : *defaultHeaders) defaultHeaders_.Set(key, value);
  for (const auto& [key, value] : *apiKey) apiKey_.Set(key, value);
  for (const auto& [key, value] : *apiKeyPrefix) apiKeyPrefix_.Set(key, value);
}

void ConfigurationCore::MergeFrom(const ConfigurationCore& first, const ConfigurationCore& second) {
  // The maps are built in local copies of first's entries, then second's are set over them, so
  // second wins where both have a key. Neither source is changed.
  StringMap apiKey = first.apiKey_;
  StringMap apiKeyPrefix = first.apiKeyPrefix_;
  StringMap defaultHeaders = first.defaultHeaders_;
  for (const auto& [key, value] : second.apiKey_) apiKey.Set(key, value);
  for (const auto& [key, value] : second.apiKeyPrefix_) apiKeyPrefix.Set(key, value);
  for (const auto& [key, value] : second.defaultHeaders_) defaultHeaders.Set(key, value);

  SetApiKey(std::move(apiKey));
  SetApiKeyPrefix(std::move(apiKeyPrefix));
  SetDefaultHeaders(std::move(defaultHeaders));
  // Here and below, presence decides, not content: an empty string that was set in second still
  // beats first's value.
  basePath_ = second.basePath_ ? second.basePath_ : first.basePath_;
  // A time-out has no unset state, so second's is taken even if it is only the default: first with
  // 30 seconds and second left at 100 gives 100. The same holds for useDefaultCredentials_.
  timeout_ = second.timeout_;
  proxy_ = second.proxy_ ? second.proxy_ : first.proxy_;
  userAgent_ = second.userAgent_ ? second.userAgent_ : first.userAgent_;
  username_ = second.username_ ? second.username_ : first.username_;
  password_ = second.password_ ? second.password_ : first.password_;
  accessToken_ = second.accessToken_ ? second.accessToken_ : first.accessToken_;
  accessTokenProvider_ = second.accessTokenProvider_ ? second.accessTokenProvider_ : first.accessTokenProvider_;
  // Stored values are never empty here, so second's always wins, through the setters' rules.
  SetTempFolderPath(!second.tempFolderPath_.empty() ? second.tempFolderPath_ : first.tempFolderPath_);
  SetDateTimeFormat(!second.dateTimeFormat_.empty() ? second.dateTimeFormat_ : first.dateTimeFormat_);
  clientCertificates_ = second.clientCertificates_ ? second.clientCertificates_ : first.clientCertificates_;
  useDefaultCredentials_ = second.useDefaultCredentials_;
  certificateCallback_ = second.certificateCallback_ ? second.certificateCallback_ : first.certificateCallback_;
}

// The product token contains "/" characters, which form encoding turns into percent escapes.
// Configuration's constructor uses this for generation A only.
std::string ConfigurationCore::EncodedUserAgent() { return FormUrlEncode(kDefaultUserAgent); }

std::string ConfigurationCore::DebugReport(std::string_view name, std::string_view apiVersion) {
  std::string os = "Linux";
  utsname system{};
  // If uname fails, the report keeps the plain "Linux" set above instead of raising an error.
  if (uname(&system) == 0) os = std::string(system.sysname) + " " + system.release;
  std::string report = "C++ SDK (" + std::string(name) + ") Debug Report:\n";
  report += "    OS: " + os + "\n";
  report += "    C++ standard: " + std::to_string(__cplusplus) + "\n";
  report += "    Version of the API: " + std::string(apiVersion) + "\n";
  report += "    SDK Package Version: " + std::string(Version) + "\n";
  return report;
}

}  // namespace Velmo::Client
