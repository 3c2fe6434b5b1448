/*
 * Keeps the process-wide set of service addresses behind one mutex. The stored set starts as
 * Defaults(); Current() copies it out and Set() replaces it whole, so a reader gets the old set or
 * the new one and not a mix. AllAt() and Defaults() only build values, which take effect once
 * passed to Set().
 */
#include "api/settings/ServiceAddresses.h"

#include <mutex>
#include <utility>

#include "api/competition/leaderboard/LeaderboardClient.h"
#include "api/competition/tournament/TournamentClient.h"
#include "api/config/configservice/ConfigClient.h"
#include "api/config/crosspromotion/CrossPromotionClient.h"
#include "api/events/adevent/AdEventClient.h"
#include "api/events/externalevent/ExternalEventClient.h"
#include "api/events/level/LevelClient.h"
#include "api/game/GameClient.h"
#include "api/identity/auth/AuthServerClient.h"
#include "api/identity/profanity/ProfanityCheckClient.h"
#include "api/identity/profile/ProfileClient.h"

namespace Velmo::Api {
namespace {

std::mutex& Lock() {
  static std::mutex mutex;
  return mutex;
}

// Built on first use, so it does not depend on the order in which source files initialise their
// statics. It returns a bare reference, so callers must hold Lock() for as long as they use it.
ServiceAddresses& Slot() {
  static ServiceAddresses addresses = ServiceAddresses::Defaults();
  return addresses;
}

}  // namespace

// A new address member has to join this list as well, or it stays empty here.
ServiceAddresses ServiceAddresses::AllAt(const std::string& baseUrl) {
  ServiceAddresses addresses;
  for (std::string* address :
       {&addresses.AuthServer, &addresses.Profile, &addresses.ProfanityCheck, &addresses.Game, &addresses.Level,
        &addresses.ExternalEvent, &addresses.AdEvent, &addresses.Config, &addresses.CrossPromotion,
        &addresses.Tournament, &addresses.Leaderboard, &addresses.UserService, &addresses.RewardApi,
        &addresses.ProxyCheckApi})
    *address = baseUrl;
  // The notification host has no scheme. With "http" the separator is found at 4 and the host
  // starts at 7; text without "://" is taken unchanged.
  const auto scheme = baseUrl.find("://");
  addresses.TournamentNotificationHost = scheme == std::string::npos ? baseUrl : baseUrl.substr(scheme + 3);
  return addresses;
}

ServiceAddresses ServiceAddresses::Defaults() {
  ServiceAddresses addresses;
  addresses.AuthServer = BAuthServer::Client::Traits::DefaultBasePath();
  addresses.Profile = BProfileApi::Client::Traits::DefaultBasePath();
  addresses.ProfanityCheck = BProfanityCheckApi::Client::Traits::DefaultBasePath();
  addresses.Game = BGameApi::Client::Traits::DefaultBasePath();
  addresses.Level = BLevelApi::Client::Traits::DefaultBasePath();
  addresses.ExternalEvent = BExternalEventApi::Client::Traits::DefaultBasePath();
  addresses.AdEvent = BAdEventService::Client::Traits::DefaultBasePath();
  addresses.Config = BConfigApi::Client::Traits::DefaultBasePath();
  addresses.CrossPromotion = BCrossPromotionApi::Client::Traits::DefaultBasePath();
  addresses.Tournament = BTournamentApi::Client::Traits::DefaultBasePath();
  addresses.Leaderboard = BLeaderboardApi::Client::Traits::DefaultBasePath();
  addresses.UserService = "https://user.api.velmo.games";
  addresses.RewardApi = "https://rewards.api.velmo.games";
  addresses.ProxyCheckApi = "https://ip-reputation.velmo.games";
  addresses.TournamentNotificationHost = "tournament-notifications.api.velmo.games";
  return addresses;
}

// The copy is made before the lock is released, so a later Set() does not alter it.
ServiceAddresses ServiceAddresses::Current() {
  std::lock_guard lock(Lock());
  return Slot();
}

// Empty members overwrite too, so to change one address start from a filled set.
void ServiceAddresses::Set(ServiceAddresses addresses) {
  std::lock_guard lock(Lock());
  Slot() = std::move(addresses);
}

}  // namespace Velmo::Api
