#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Runtime/Api/Core/ILogger.h"
#include "api/config/configservice/ProfilerLogRestControllerApi.h"
#include "api/events/adevent/AdEventRestControllerApi.h"
#include "api/events/externalevent/ExternalEventRestControllerApi.h"
#include "api/events/level/ProgressLogRestControllerV2Api.h"
#include "api/game/DeletionRequestsApi.h"
#include "api/game/EventLogRestControllerApi.h"
#include "api/game/GameSettingsApi.h"
#include "api/game/QATestObservabilityApi.h"
#include "api/game/SessionRestControllerApi.h"
#include "api/game/UserTagRestControllerApi.h"
#include "api/game/WalletRestControllerApi.h"
#include "api/identity/auth/UserRestControllerApi.h"
#include "api/identity/profanity/ProfanityCheckApi.h"
#include "api/identity/profile/ProfileRestControllerApi.h"
#include "api/session/Authentication.h"

namespace Velmo::Api {

// The service runtime's way to the back end: starts the session and hands out new endpoint
// objects, each over a fresh configuration at that service's address (a setting) that reads the
// session's access token as each request is built and carries the game id as "X-GAME-ID".
// The accessors that need the session fail with InvalidOperationError before Init.
class ApiUtil {
 public:
  static constexpr std::string_view BuildKeyHeader = "X-BUILD-KEY";

  // An empty game id fails with ArgumentError "gameId cannot be null or empty" ("gameId"), an
  // empty folder with "dataDirectory cannot be null or empty" ("dataDirectory"); nothing changes
  // then. Otherwise stores the game id (and the logger when given), switches the process-wide
  // JSON defaults to leaving null members out and starts the session.
  static void Init(const std::optional<std::string>& gameId, const std::optional<std::string>& dataDirectory,
                   std::shared_ptr<Core::ILogger> logger = nullptr);
  // The session, or null before Init.
  static std::shared_ptr<Session::Authentication> Authentication();
  // The session's access token at each call ("" before Init).
  static const std::function<std::string()>& TokenProvider();
  // Made once; nothing reads it.
  static BProfanityCheckApi::Api::ProfanityCheckApi& ProfanityApi();

  static std::unique_ptr<BAuthServer::Api::UserRestControllerApi> UserApi();
  static std::unique_ptr<BProfileApi::Api::ProfileRestControllerApi> ProfileApi();
  static std::unique_ptr<BGameApi::Api::WalletRestControllerApi> WalletApi();
  static std::unique_ptr<BLevelApi::Api::ProgressLogRestControllerV2Api> ProgressLogApi();
  static std::unique_ptr<BGameApi::Api::UserTagRestControllerApi> UserTagApi();
  static std::unique_ptr<BConfigApi::Api::ProfilerLogRestControllerApi> ProfilerApi();
  static std::unique_ptr<BExternalEventApi::Api::ExternalEventRestControllerApi> ExternalEventApi();
  static std::unique_ptr<BAdEventService::Api::AdEventRestControllerApi> AdEventApi();
  static std::unique_ptr<BGameApi::Api::SessionRestControllerApi> SessionApi();
  static std::unique_ptr<BGameApi::Api::EventLogRestControllerApi> EventLogApi();
  static std::unique_ptr<BGameApi::Api::QATestObservabilityApi> TestObservabilityApi();
  static std::unique_ptr<BGameApi::Api::DeletionRequestsApi> DeletionRequestApi();
  // Sends only "X-BUILD-KEY" with the key less its surrounding white space; a blank key fails
  // with ArgumentError "A build key is required for the Game Settings API." ("buildKey").
  static std::unique_ptr<BGameApi::Api::GameSettingsApi> GameSettingsApi(const std::optional<std::string>& buildKey);

 private:
  static std::shared_ptr<const BGameApi::Client::Configuration> GameApiConfiguration(std::string_view accessor);
};

}  // namespace Velmo::Api
