#pragma once
#include <string>

namespace Velmo::Api {

// Where the back-end services live: the base URL of every client copy the session and the API
// facade configure, and the hosts of the hand-written services. One process-wide value; each
// member defaults to that copy's own address, and a deployment (or a test) replaces it whole.
struct ServiceAddresses {
  std::string AuthServer;
  std::string Profile;
  std::string ProfanityCheck;
  std::string Game;
  std::string Level;
  std::string ExternalEvent;
  std::string AdEvent;
  std::string Config;
  std::string CrossPromotion;
  std::string Tournament;
  std::string Leaderboard;
  // The user service that serves the social-login pages.
  std::string UserService;
  // Hand-written services: full base URLs, and the notification host without a scheme.
  std::string RewardApi;
  std::string ProxyCheckApi;
  std::string TournamentNotificationHost;

  static ServiceAddresses Defaults();
  // Every service at one base URL (a local back end); the notification host is that URL's host.
  static ServiceAddresses AllAt(const std::string& baseUrl);
  static ServiceAddresses Current();
  static void Set(ServiceAddresses addresses);
};

}  // namespace Velmo::Api
