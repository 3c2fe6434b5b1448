/*
 * Builds the service addresses from the current ServiceAddresses settings, which are read again at
 * each call, so a changed setting shows up in the next address asked for.
 */
#include "api/rest/IDefaults.h"

#include "api/settings/ServiceAddresses.h"

namespace Velmo::Api::Rest {

std::string IDefaults::TournamentNotificationApiUrl() {
  return ServiceAddresses::Current().TournamentNotificationHost + "/" + std::string(TournamentNotificationApiVersion);
}

std::string IDefaults::RewardApiUrl() { return ServiceAddresses::Current().RewardApi; }

std::string IDefaults::ProxyCheckApiUrl() { return ServiceAddresses::Current().ProxyCheckApi; }

JsonSerializerOptionsValue IDefaults::JsonSerializerOptions() { return {}; }

}  // namespace Velmo::Api::Rest
