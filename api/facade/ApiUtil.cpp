#include "api/facade/ApiUtil.h"

#include <mutex>
#include <utility>

#include "api/client/ClientErrors.h"
#include "api/client/UrlEncoding.h"
#include "api/client/model/JsonSettings.h"
#include "api/rest/IDefaults.h"
#include "api/session/ipcheck/IpCheckService.h"
#include "api/session/ConsoleLogger.h"
#include "api/settings/ServiceAddresses.h"

namespace Velmo::Api {
namespace {

struct FacadeState {
  std::mutex mutex;
  std::shared_ptr<Core::ILogger> logger = std::make_shared<Session::ConsoleLogger>();
  std::string gameId;
};

FacadeState& State() {
  static FacadeState state;
  return state;
}

// What needs the session's token or game id fails before Init.
void RequireSession(std::string_view accessor) {
  if (!Session::Authentication::Instance())
    throw Client::InvalidOperationError("ApiUtil." + std::string(accessor) +
                                        " needs the back-end session: call ApiUtil.Init first.");
}

// A fresh configuration of the copy at the given address that reads the session's token when
// each request is built and sends exactly the game id as "X-GAME-ID".
template <class Configuration>
std::shared_ptr<const Configuration> SessionConfiguration(const std::string& basePath, std::string_view accessor) {
  RequireSession(accessor);
  auto configuration = std::make_shared<Configuration>();
  configuration->SetBasePath(basePath);
  configuration->SetAccessTokenProvider(Session::Authentication::TokenProvider());
  for (const auto& [key, value] : Session::Authentication::GetApiKeyPrefix()) configuration->AddApiKey(key, value);
  return configuration;
}

// A fresh configuration of the copy at the given address with the game id and no token.
template <class Configuration>
std::shared_ptr<const Configuration> GameIdConfiguration(const std::string& basePath, std::string_view accessor) {
  RequireSession(accessor);
  auto configuration = std::make_shared<Configuration>();
  configuration->SetBasePath(basePath);
  for (const auto& [key, value] : Session::Authentication::GetApiKeyPrefix()) configuration->AddApiKey(key, value);
  return configuration;
}

template <class Endpoint, class Configuration>
std::unique_ptr<Endpoint> Make(std::shared_ptr<const Configuration> configuration) {
  return std::make_unique<Endpoint>(std::move(configuration));
}

std::string Trimmed(const std::string& text) {
  const char* blanks = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

void ApiUtil::Init(const std::optional<std::string>& gameId, const std::optional<std::string>& dataDirectory,
                   std::shared_ptr<Core::ILogger> logger) {
  if (!gameId || gameId->empty()) throw Client::ArgumentError("gameId cannot be null or empty", "gameId");
  if (!dataDirectory || dataDirectory->empty())
    throw Client::ArgumentError("dataDirectory cannot be null or empty", "dataDirectory");
  std::shared_ptr<Core::ILogger> sessionLogger;
  {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.gameId = *gameId;
    if (logger) state.logger = std::move(logger);
    sessionLogger = state.logger;
  }
  Client::JsonDefaults::SetOmitNullMembers(true);
  Session::Authentication::Init(*gameId, *dataDirectory, sessionLogger);
  IpCheckApi().SetLogger(std::move(sessionLogger));
}

std::shared_ptr<Session::Authentication> ApiUtil::Authentication() { return Session::Authentication::Instance(); }

const std::function<std::string()>& ApiUtil::TokenProvider() { return Session::Authentication::TokenProvider(); }

BProfanityCheckApi::Api::ProfanityCheckApi& ApiUtil::ProfanityApi() {
  static BProfanityCheckApi::Api::ProfanityCheckApi api(
      std::optional<std::string>(ServiceAddresses::Current().ProfanityCheck));
  return api;
}

std::unique_ptr<BAuthServer::Api::UserRestControllerApi> ApiUtil::UserApi() {
  return Make<BAuthServer::Api::UserRestControllerApi>(
      SessionConfiguration<BAuthServer::Client::Configuration>(ServiceAddresses::Current().AuthServer, "UserApi"));
}

std::unique_ptr<BProfileApi::Api::ProfileRestControllerApi> ApiUtil::ProfileApi() {
  return Make<BProfileApi::Api::ProfileRestControllerApi>(
      SessionConfiguration<BProfileApi::Client::Configuration>(ServiceAddresses::Current().Profile, "ProfileApi"));
}

std::unique_ptr<BGameApi::Api::WalletRestControllerApi> ApiUtil::WalletApi() {
  return Make<BGameApi::Api::WalletRestControllerApi>(GameApiConfiguration("WalletApi"));
}

std::unique_ptr<BLevelApi::Api::ProgressLogRestControllerV2Api> ApiUtil::ProgressLogApi() {
  return Make<BLevelApi::Api::ProgressLogRestControllerV2Api>(
      SessionConfiguration<BLevelApi::Client::Configuration>(ServiceAddresses::Current().Level, "ProgressLogApi"));
}

std::unique_ptr<BGameApi::Api::UserTagRestControllerApi> ApiUtil::UserTagApi() {
  return Make<BGameApi::Api::UserTagRestControllerApi>(GameApiConfiguration("UserTagApi"));
}

std::unique_ptr<BConfigApi::Api::ProfilerLogRestControllerApi> ApiUtil::ProfilerApi() {
  return Make<BConfigApi::Api::ProfilerLogRestControllerApi>(
      SessionConfiguration<BConfigApi::Client::Configuration>(ServiceAddresses::Current().Config, "ProfilerApi"));
}

std::unique_ptr<BExternalEventApi::Api::ExternalEventRestControllerApi> ApiUtil::ExternalEventApi() {
  return Make<BExternalEventApi::Api::ExternalEventRestControllerApi>(
      SessionConfiguration<BExternalEventApi::Client::Configuration>(ServiceAddresses::Current().ExternalEvent,
                                                                     "ExternalEventApi"));
}

std::unique_ptr<BAdEventService::Api::AdEventRestControllerApi> ApiUtil::AdEventApi() {
  return Make<BAdEventService::Api::AdEventRestControllerApi>(
      SessionConfiguration<BAdEventService::Client::Configuration>(ServiceAddresses::Current().AdEvent, "AdEventApi"));
}

std::unique_ptr<BGameApi::Api::SessionRestControllerApi> ApiUtil::SessionApi() {
  return Make<BGameApi::Api::SessionRestControllerApi>(GameApiConfiguration("SessionApi"));
}

std::unique_ptr<BGameApi::Api::EventLogRestControllerApi> ApiUtil::EventLogApi() {
  return Make<BGameApi::Api::EventLogRestControllerApi>(GameApiConfiguration("EventLogApi"));
}

std::unique_ptr<BGameApi::Api::QATestObservabilityApi> ApiUtil::TestObservabilityApi() {
  return Make<BGameApi::Api::QATestObservabilityApi>(GameApiConfiguration("TestObservabilityApi"));
}

std::unique_ptr<BGameApi::Api::DeletionRequestsApi> ApiUtil::DeletionRequestApi() {
  return Make<BGameApi::Api::DeletionRequestsApi>(GameApiConfiguration("DeletionRequestApi"));
}

std::unique_ptr<BCrossPromotionApi::Api::CrossPromotionRestControllerV2Api> ApiUtil::CrossPromotionApi() {
  return Make<BCrossPromotionApi::Api::CrossPromotionRestControllerV2Api>(
      SessionConfiguration<BCrossPromotionApi::Client::Configuration>(ServiceAddresses::Current().CrossPromotion,
                                                                      "CrossPromotionApi"));
}

std::unique_ptr<BConfigApi::Api::GameConfigRestControllerApi> ApiUtil::GameConfigApi() {
  return Make<BConfigApi::Api::GameConfigRestControllerApi>(
      GameIdConfiguration<BConfigApi::Client::Configuration>(ServiceAddresses::Current().Config, "GameConfigApi"));
}

std::unique_ptr<BConfigApi::Api::BuildInfoRestControllerApi> ApiUtil::BuildInfoApi() {
  return Make<BConfigApi::Api::BuildInfoRestControllerApi>(
      SessionConfiguration<BConfigApi::Client::Configuration>(ServiceAddresses::Current().Config, "BuildInfoApi"));
}

std::unique_ptr<BConfigApi::Api::LibraryVersionRestControllerApi> ApiUtil::LibraryVersionApi() {
  auto configuration = std::make_shared<BConfigApi::Client::Configuration>();
  configuration->SetBasePath(ServiceAddresses::Current().Config);
  return Make<BConfigApi::Api::LibraryVersionRestControllerApi>(
      std::shared_ptr<const BConfigApi::Client::Configuration>(configuration));
}

std::unique_ptr<BTournamentApi::Api::TournamentRestControllerApi> ApiUtil::TournamentApi() {
  return Make<BTournamentApi::Api::TournamentRestControllerApi>(
      SessionConfiguration<BTournamentApi::Client::Configuration>(ServiceAddresses::Current().Tournament,
                                                                  "TournamentApi"));
}

std::unique_ptr<BLeaderboardApi::Api::LeaderboardRestControllerApi> ApiUtil::LeaderboardApi() {
  return Make<BLeaderboardApi::Api::LeaderboardRestControllerApi>(
      SessionConfiguration<BLeaderboardApi::Client::Configuration>(ServiceAddresses::Current().Leaderboard,
                                                                   "LeaderboardApi"));
}

std::unique_ptr<BLeaderboardApi::Api::RankingRestControllerApi> ApiUtil::RankingApi() {
  return Make<BLeaderboardApi::Api::RankingRestControllerApi>(
      SessionConfiguration<BLeaderboardApi::Client::Configuration>(ServiceAddresses::Current().Leaderboard,
                                                                   "RankingApi"));
}

std::unique_ptr<BLeaderboardApi::Api::ScoreRestControllerApi> ApiUtil::ScoresApi() {
  return Make<BLeaderboardApi::Api::ScoreRestControllerApi>(
      SessionConfiguration<BLeaderboardApi::Client::Configuration>(ServiceAddresses::Current().Leaderboard,
                                                                   "ScoresApi"));
}

std::unique_ptr<BGameApi::Api::TeamRestControllerApi> ApiUtil::TeamApi() {
  return Make<BGameApi::Api::TeamRestControllerApi>(GameApiConfiguration("TeamApi"));
}

std::unique_ptr<BGameApi::Api::TournamentRestControllerApi> ApiUtil::TeamTournamentApi() {
  return Make<BGameApi::Api::TournamentRestControllerApi>(GameApiConfiguration("TeamTournamentApi"));
}

std::unique_ptr<BGameApi::Api::ParticipationRestControllerApi> ApiUtil::TeamParticipationApi() {
  return Make<BGameApi::Api::ParticipationRestControllerApi>(GameApiConfiguration("TeamParticipationApi"));
}

std::unique_ptr<BGameApi::Api::MemberRestControllerApi> ApiUtil::TeamMemberApi() {
  return Make<BGameApi::Api::MemberRestControllerApi>(GameApiConfiguration("TeamMemberApi"));
}

std::unique_ptr<BGameApi::Api::HelpRestControllerApi> ApiUtil::TeamHelpApi() {
  return Make<BGameApi::Api::HelpRestControllerApi>(GameApiConfiguration("TeamHelpApi"));
}

std::unique_ptr<BGameApi::Api::HelpInventoryRestControllerApi> ApiUtil::TeamHelpInventoryApi() {
  return Make<BGameApi::Api::HelpInventoryRestControllerApi>(GameApiConfiguration("TeamHelpInventoryApi"));
}

std::unique_ptr<BGameApi::Api::RewardRestControllerApi> ApiUtil::TeamRewardApi() {
  return Make<BGameApi::Api::RewardRestControllerApi>(GameApiConfiguration("TeamRewardApi"));
}

std::unique_ptr<BGameApi::Api::RoomRestControllerApi> ApiUtil::MessageRoomApi() {
  return Make<BGameApi::Api::RoomRestControllerApi>(GameApiConfiguration("MessageRoomApi"));
}

std::unique_ptr<BGameApi::Api::MessageRestControllerApi> ApiUtil::MessageApi() {
  return Make<BGameApi::Api::MessageRestControllerApi>(GameApiConfiguration("MessageApi"));
}

std::unique_ptr<BGameApi::Api::GameSettingsApi> ApiUtil::GameSettingsApi(const std::optional<std::string>& buildKey) {
  const std::string key = Trimmed(buildKey.value_or(""));
  if (key.empty()) throw Client::ArgumentError("A build key is required for the Game Settings API.", "buildKey");
  auto configuration = std::make_shared<BGameApi::Client::Configuration>();
  configuration->SetBasePath(ServiceAddresses::Current().Game);
  configuration->AddApiKey(std::string(BuildKeyHeader), key);
  return Make<BGameApi::Api::GameSettingsApi>(std::shared_ptr<const BGameApi::Client::Configuration>(configuration));
}

std::string ApiUtil::TournamentApiWebSocketUrl() {
  RequireSession("TournamentApiWebSocketUrl");
  std::string gameId;
  {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    gameId = state.gameId;
  }
  return "wss://" + Rest::IDefaults::TournamentNotificationApiUrl() +
         "/ws?token=" + Client::EscapeDataString(Session::Authentication::TokenProvider()()) +
         "&gameId=" + Client::EscapeDataString(gameId);
}

IpCheck::IpCheckService& ApiUtil::IpCheckApi() { return IpCheck::IpCheckService::Instance(); }

std::shared_ptr<const BGameApi::Client::Configuration> ApiUtil::GameApiConfiguration(std::string_view accessor) {
  return SessionConfiguration<BGameApi::Client::Configuration>(ServiceAddresses::Current().Game, accessor);
}

}  // namespace Velmo::Api
