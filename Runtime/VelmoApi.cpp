/*
 * Starts the back-end session and hands out the services of a single facade object. Init checks
 * its input and spawns InitInternalAsync, which stores the fetcher, sets up the API layer, logs in
 * and initializes the services. ServicesCreated is raised on that way, OnInitialized at its end.
 * Instance, start flag and event lists sit together in one Statics object, apart from the facade,
 * so a reset can replace the facade alone.
 */
#include "Runtime/VelmoApi.h"

#include <optional>
#include <vector>

#include "Runtime/Core/VelmoConfig.h"
#include "Runtime/Utilities/ErrorText.h"
#include "Runtime/Utilities/EventRaise.h"
#include "Runtime/Utilities/VelmoLogger.h"
#include "Runtime/Utilities/VelmoLoggerForApi.h"
#include "api/client/ClientErrors.h"
#include "api/facade/ApiUtil.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"

namespace Velmo {

namespace {
struct Statics {
  std::unique_ptr<VelmoApi> instance;
  // Facades replaced by a reset stay alive: their requests may still be in flight.
  std::vector<std::unique_ptr<VelmoApi>> retired;
  bool initStarted = false;
  engine::SubscriberList<> onInitialized;
  engine::SubscriberList<> servicesCreated;
};

// A function-local static is built on first use, so callers do not depend on the order in which
// static objects are initialized.
Statics& State() {
  static Statics statics;
  return statics;
}

}  // namespace

std::mutex VelmoApi::InitLock;

VelmoApi::VelmoApi()
    : authService_(attributionFetcher_),
      progressService_(authService_, attributionFetcher_),
      loggerService_(authService_),
      testService_(attributionFetcher_) {}

void VelmoApi::Init(Fetcher attributionFetcher) {
  const std::string gameId = Core::Config::VelmoConfig::Instance().GameId();
  if (engine::IsBlank(gameId)) {
    Utilities::VelmoLogger::LogError("GameId is required but was not set.");
    throw Client::ArgumentError("GameId is required", "GameId");
  }
  if (!attributionFetcher) throw Client::ArgumentNullError("attributionFetcher");
  // Makes the facade before the start that works on it is spawned.
  GetInstance();
  // Makes testing and setting initStarted one step, so of two simultaneous calls only one spawns a
  // start.
  std::lock_guard lock(InitLock);
  if (State().initStarted) return;
  State().initStarted = true;
  // The start logs its own failure; the failed task is all that is left of it.
  engine::SpawnWith(InitInternalAsync(gameId, std::move(attributionFetcher)), [](std::exception_ptr) {});
}

engine::Task<void> VelmoApi::InitInternalAsync(std::string gameId, Fetcher fetcher) {
  VelmoApi& self = GetInstance();
  try {
    co_await self.InitAsync(std::move(gameId), std::move(fetcher));
    // Set before the event, so handlers already read true. It stays true if a handler then throws
    // and fails the start.
    self.isInitialized_ = true;
    Utilities::RaiseOrThrow(State().onInitialized);
  } catch (...) {
    engine::EngineLog::Write(engine::LogType::Exception, Utilities::ErrorText::Full(std::current_exception()));
    throw;
  }
}

engine::Task<void> VelmoApi::InitAsync(std::string gameId, Fetcher fetcher) {
  // Must come before the login, because the login service was built on this same slot.
  attributionFetcher_ = std::move(fetcher);
  std::optional<std::string> id(gameId);
  std::optional<std::string> folder(engine::Engine::Current().data().Root().string());
  Api::ApiUtil::Init(id, folder, std::make_shared<Utilities::VelmoLoggerForApi>());
  co_await authService_.AuthenticateAsync();
  // A login that ends unauthenticated without throwing does not stop the start: the services are
  // still initialized and IsInitialized becomes true. To know about the login, ask the
  // AuthService.
  if (authService_.IsAuthenticated())
    Utilities::VelmoLogger::Log("[VelmoSdkCheck] VelmoApi: User authenticated successfully.");
  else
    Utilities::VelmoLogger::LogWarning("[VelmoSdkCheck] VelmoApi: User is not authenticated.");
  InitServicesAfterAuthentication();
}

void VelmoApi::InitServicesAfterAuthentication() {
  progressService_.Init();
  loggerService_.Init();
  profileService_.Init();
  userTagService_.Init();
  testService_.Init();
  // Also set ahead of its event. If a ServicesCreated handler throws, this flag is true while
  // isInitialized_ stays false.
  isServicesCreated_ = true;
  Utilities::RaiseOrThrow(State().servicesCreated);
}

VelmoApi& VelmoApi::GetInstance() {
  auto& instance = State().instance;
  // The constructor is private, so std::make_unique could not call it.
  if (!instance) instance.reset(new VelmoApi());
  return *instance;
}

Api::Core::Services::AuthService& VelmoApi::AuthenticationService() { return GetInstance().authService_; }
Api::Core::Services::ProgressService& VelmoApi::ProgressService() { return GetInstance().progressService_; }
Api::Core::Services::LoggerService& VelmoApi::LoggerService() { return GetInstance().loggerService_; }
Api::Core::Services::ProfileService& VelmoApi::ProfileService() { return GetInstance().profileService_; }
Api::Core::Services::UserTagService& VelmoApi::UserTagService() { return GetInstance().userTagService_; }
Api::Core::Services::RewardAppOfferService& VelmoApi::RewardAppOfferService() {
  return GetInstance().rewardAppOfferService_;
}
Api::Core::Services::TestService& VelmoApi::TestService() { return GetInstance().testService_; }
VelmoApi::Fetcher VelmoApi::AttributionFetcher() { return GetInstance().attributionFetcher_; }
bool VelmoApi::IsInitialized() { return GetInstance().isInitialized_; }
bool VelmoApi::IsServicesCreated() { return GetInstance().isServicesCreated_; }
engine::SubscriberList<>& VelmoApi::OnInitialized() { return State().onInitialized; }
engine::SubscriberList<>& VelmoApi::ServicesCreated() { return State().servicesCreated; }

void VelmoApi::ResetForTesting() {
  std::lock_guard lock(InitLock);
  // Keeping the old facade also keeps valid the service references that the accessors gave out
  // earlier.
  if (State().instance) State().retired.push_back(std::move(State().instance));
  State().instance.reset(new VelmoApi());
  State().initStarted = false;
  Api::Core::Services::TestService::ResetForTesting();
  Api::ApiUtil::ResetForTesting();
  State().onInitialized.Clear();
  State().servicesCreated.Clear();
}

}  // namespace Velmo
