#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/session/ILogger.h"
#include "api/client/model/Uuid.h"
#include "api/competition/leaderboard/LeaderboardRestControllerApi.h"
#include "api/competition/leaderboard/RankingRestControllerApi.h"
#include "api/competition/leaderboard/ScoreRestControllerApi.h"
#include "api/competition/tournament/TournamentRestControllerApi.h"
#include "api/config/configservice/BuildInfoRestControllerApi.h"
#include "api/config/configservice/GameConfigRestControllerApi.h"
#include "api/config/configservice/LibraryVersionRestControllerApi.h"
#include "api/config/configservice/ProfilerLogRestControllerApi.h"
#include "api/config/crosspromotion/CrossPromotionRestControllerV2Api.h"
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
#include "api/rest/RestClient.h"
#include "api/session/Authentication.h"
#include "api/session/OfferClaimSummary.h"
#include "api/team/HelpInventoryRestControllerApi.h"
#include "api/team/HelpRestControllerApi.h"
#include "api/team/MemberRestControllerApi.h"
#include "api/team/MessageRestControllerApi.h"
#include "api/team/ParticipationRestControllerApi.h"
#include "api/team/RewardRestControllerApi.h"
#include "api/team/RoomRestControllerApi.h"
#include "api/team/TeamRestControllerApi.h"
#include "api/team/TournamentRestControllerApi.h"

namespace Velmo::Api::IpCheck {
class IpCheckService;
}  // namespace Velmo::Api::IpCheck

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
  // JSON defaults to leaving null members out, starts the session and gives the IP reputation
  // checker the facade's logger.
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
  static std::unique_ptr<BExternalEventApi::Api::ExternalEventRestControllerApi> ExternalEventApi();
  static std::unique_ptr<BAdEventService::Api::AdEventRestControllerApi> AdEventApi();
  static std::unique_ptr<BGameApi::Api::SessionRestControllerApi> SessionApi();
  static std::unique_ptr<BGameApi::Api::EventLogRestControllerApi> EventLogApi();
  static std::unique_ptr<BGameApi::Api::QATestObservabilityApi> TestObservabilityApi();
  static std::unique_ptr<BGameApi::Api::DeletionRequestsApi> DeletionRequestApi();
  static std::unique_ptr<BCrossPromotionApi::Api::CrossPromotionRestControllerV2Api> CrossPromotionApi();
  // The game id without the session's token.
  static std::unique_ptr<BConfigApi::Api::GameConfigRestControllerApi> GameConfigApi();
  static std::unique_ptr<BConfigApi::Api::BuildInfoRestControllerApi> BuildInfoApi();
  static std::unique_ptr<BConfigApi::Api::ProfilerLogRestControllerApi> ProfilerApi();
  // Neither token nor game id.
  static std::unique_ptr<BConfigApi::Api::LibraryVersionRestControllerApi> LibraryVersionApi();
  static std::unique_ptr<BTournamentApi::Api::TournamentRestControllerApi> TournamentApi();
  static std::unique_ptr<BLeaderboardApi::Api::LeaderboardRestControllerApi> LeaderboardApi();
  static std::unique_ptr<BLeaderboardApi::Api::RankingRestControllerApi> RankingApi();
  static std::unique_ptr<BLeaderboardApi::Api::ScoreRestControllerApi> ScoresApi();
  static std::unique_ptr<BGameApi::Api::TeamRestControllerApi> TeamApi();
  static std::unique_ptr<BGameApi::Api::TournamentRestControllerApi> TeamTournamentApi();
  static std::unique_ptr<BGameApi::Api::ParticipationRestControllerApi> TeamParticipationApi();
  static std::unique_ptr<BGameApi::Api::MemberRestControllerApi> TeamMemberApi();
  static std::unique_ptr<BGameApi::Api::HelpRestControllerApi> TeamHelpApi();
  static std::unique_ptr<BGameApi::Api::HelpInventoryRestControllerApi> TeamHelpInventoryApi();
  static std::unique_ptr<BGameApi::Api::RewardRestControllerApi> TeamRewardApi();
  static std::unique_ptr<BGameApi::Api::RoomRestControllerApi> MessageRoomApi();
  static std::unique_ptr<BGameApi::Api::MessageRestControllerApi> MessageApi();
  // Sends only "X-BUILD-KEY" with the key less its surrounding white space; a blank key fails
  // with ArgumentError "A build key is required for the Game Settings API." ("buildKey").
  static std::unique_ptr<BGameApi::Api::GameSettingsApi> GameSettingsApi(const std::optional<std::string>& buildKey);

  // Reward offers of partner apps. The calls check their arguments and the session user before
  // anything is sent; the tasks deliver every failure, those checks included. GUIDs go out in
  // their hyphenated lower-case form, device ids percent-encoded.
  // The current player's claim page: the service's address, "/offer-claims/create/", the game id
  // exactly as given to Init, then the device id and the user id as query values. Without a
  // session user: InvalidOperationError.
  static std::string GetClaimOfferUrl();
  // Whether the game (the given id less its surrounding blanks, else the one given to Init) has
  // a partner offer spec; an empty answer is false.
  static engine::Task<bool> PartnerOfferExistsAsync(std::optional<std::string> gameId);
  // The current player's claims of an offer spec.
  static engine::Task<std::vector<Session::OfferClaimSummary>> GetOfferClaimSummaryAsync(
      std::optional<std::string> offerSpecId);
  // The current player's claims on this device in the game given to Init, which must be a GUID.
  static engine::Task<std::vector<Session::OfferClaimSummary>> GetOfferClaimSummaryAsync();
  // The offer made to an app on a device; none when the answer names no GUID. Needs no session.
  static engine::Task<std::optional<Client::Uuid>> GetOfferIdByAppAndDeviceAsync(std::optional<std::string> appId,
                                                                                 std::optional<std::string> deviceId);
  // The reward-offer client, made by the first call that needs it (once, also when threads race
  // to it) and kept: no token, redirects followed, and the game id given to Init by then, so a
  // client made before Init never sends one.
  static std::shared_ptr<Rest::RestClient> RewardRestClient();
  // Forgets the reward-offer client, as a new process would.
  static void ResetRewardRestClientForTesting();
  // Back to the state of a new process (tests): no session, no game id, the console logger, null
  // members written again and no reward-offer client.
  static void ResetForTesting();

  // The tournament-notification socket: "wss://", the notification host and version, "/ws?token="
  // with the session's access token of this call and "&gameId=" with the game id, both
  // percent-encoded. The address holds the token: never log it.
  static std::string TournamentApiWebSocketUrl();
  // The IP reputation checker (api/session/ipcheck/IpCheckService.h), its shared instance; Init
  // hands it the facade's logger.
  static IpCheck::IpCheckService& IpCheckApi();

 private:
  static std::shared_ptr<const BGameApi::Client::Configuration> GameApiConfiguration(std::string_view accessor);
};

}  // namespace Velmo::Api
