#pragma once
#include <string>
#include <string_view>

namespace Velmo::Api::Rest {

// JSON options offered to callers of the hand-written services.
struct JsonSerializerOptionsValue {
  bool PropertyNamesCamelCase = true;
  bool WriteIndented = true;
  bool PropertyNameCaseInsensitive = true;
};

// The addresses of the services the hand-written calls reach (settings of ServiceAddresses) and
// the tournament-notification service's version.
struct IDefaults {
  static constexpr std::string_view TournamentNotificationApiVersion = "v1.0.11";
  // The notification host, "/" and the version; no scheme.
  static std::string TournamentNotificationApiUrl();
  static std::string RewardApiUrl();
  static std::string ProxyCheckApiUrl();
  // A new value at each call.
  static JsonSerializerOptionsValue JsonSerializerOptions();
};

}  // namespace Velmo::Api::Rest
