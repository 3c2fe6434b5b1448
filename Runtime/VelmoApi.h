#pragma once
#include <exception>
#include <memory>
#include <mutex>
#include <string>

#include "Runtime/AdjustService/IAttributionFetcher.h"
#include "Runtime/Api/Core/Services/AuthService.h"
#include "Runtime/Api/Core/Services/LoggerService.h"
#include "Runtime/Api/Core/Services/ProfileService.h"
#include "Runtime/Api/Core/Services/ProgressService.h"
#include "Runtime/Api/Core/Services/RewardAppOfferService.h"
#include "Runtime/Api/Core/Services/TestService.h"
#include "Runtime/Api/Core/Services/UserTagService.h"
#include "platform/engine/SubscriberList.h"
#include "platform/engine/Task.h"

namespace Velmo {

// The one way of the game and the runtime to the back end: owns one instance of each back-end
// service, starts the session once per process in the background, initializes the services
// after the login and announces both moments once (late subscribers get no replay: read the
// flags first).
class VelmoApi {
 public:
  using Fetcher = std::shared_ptr<IAttributionFetcher>;

  // Checks the configuration's game id and the fetcher, then sets the background start going,
  // at most once per process (a second call does nothing, also after a failed start). A blank
  // game id fails with ArgumentError "GameId is required" ("GameId"), a missing fetcher with
  // ArgumentNullError ("attributionFetcher"); nothing starts then.
  static void Init(Fetcher attributionFetcher);

  static VelmoApi& GetInstance();
  // The same objects from the first use on; the services refuse work until authenticated.
  static Api::Core::Services::AuthService& AuthenticationService();
  static Api::Core::Services::ProgressService& ProgressService();
  static Api::Core::Services::LoggerService& LoggerService();
  static Api::Core::Services::ProfileService& ProfileService();
  static Api::Core::Services::UserTagService& UserTagService();
  static Api::Core::Services::RewardAppOfferService& RewardAppOfferService();
  static Api::Core::Services::TestService& TestService();
  // The fetcher given to Init, or null before.
  static Fetcher AttributionFetcher();
  static bool IsInitialized();
  static bool IsServicesCreated();

  // Raised on the main loop after a successful start, respectively after the services'
  // initialization. A handler that throws fails the start.
  static engine::SubscriberList<>& OnInitialized();
  static engine::SubscriberList<>& ServicesCreated();

  // A fresh facade and no start, as in a new process.
  static void ResetForTesting();

  VelmoApi(const VelmoApi&) = delete;
  VelmoApi& operator=(const VelmoApi&) = delete;

 private:
  // Hands each service what it uses: the login to the services that wait for it, and the
  // fetcher slot that Init fills.
  VelmoApi();

  static engine::Task<void> InitInternalAsync(std::string gameId, Fetcher fetcher);
  engine::Task<void> InitAsync(std::string gameId, Fetcher fetcher);
  void InitServicesAfterAuthentication();

  static std::mutex InitLock;

  // Declared before the services, which hold references to it and to the login.
  Fetcher attributionFetcher_;
  Api::Core::Services::AuthService authService_;
  Api::Core::Services::ProgressService progressService_;
  Api::Core::Services::LoggerService loggerService_;
  Api::Core::Services::ProfileService profileService_;
  Api::Core::Services::UserTagService userTagService_;
  Api::Core::Services::RewardAppOfferService rewardAppOfferService_;
  Api::Core::Services::TestService testService_;
  std::atomic<bool> isInitialized_ = false;
  std::atomic<bool> isServicesCreated_ = false;
};

}  // namespace Velmo
