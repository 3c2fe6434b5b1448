#include "api/settings/ServiceAddresses.h"

#include <mutex>
#include <utility>

#include "api/config/configservice/ConfigClient.h"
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

ServiceAddresses& Slot() {
  static ServiceAddresses addresses = ServiceAddresses::Defaults();
  return addresses;
}

}  // namespace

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
  addresses.UserService = "https://user.api.velmo.games";
  addresses.RewardApi = "https://rewards.api.velmo.games";
  addresses.ProxyCheckApi = "https://ip-reputation.velmo.games";
  addresses.TournamentNotificationHost = "tournament-notifications.api.velmo.games";
  return addresses;
}

ServiceAddresses ServiceAddresses::Current() {
  std::lock_guard lock(Lock());
  return Slot();
}

void ServiceAddresses::Set(ServiceAddresses addresses) {
  std::lock_guard lock(Lock());
  Slot() = std::move(addresses);
}

}  // namespace Velmo::Api
