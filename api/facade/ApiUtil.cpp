/*
 * Gives the game one entry point to its back-end services. Init checks its input, chooses the
 * logger and starts the session; the accessors then build an endpoint for one service from the
 * current address, the session's token and the game id. Most accessors return a new endpoint that
 * the caller owns, while the profanity, IP-check and reward clients are shared. The reward
 * functions at the end check their ids and the signed-in user first, then send their requests
 * through one lazily created REST client. Session state lives in Session::Authentication; only the
 * logger and the reward client are kept here, each behind its own mutex.
 */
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
#include "platform/engine/AsciiText.h"

namespace Velmo::Api {
namespace {

// Holds the logger between calls to Init. It starts as a console logger, so there is one to use
// even when the game supplies none.
struct FacadeState {
  std::mutex mutex;
  std::shared_ptr<Core::ILogger> logger = std::make_shared<Session::ConsoleLogger>();
};

// A function-local static is built on first use, which avoids depending on the order in which
// globals of other source files are initialised.
FacadeState& State() {
  static FacadeState state;
  return state;
}

// The session owns the game id; "" before Init.
std::string FacadeGameId() {
  // The local shared pointer keeps the session alive while its game id is read.
  auto session = Session::Authentication::Instance();
  return session ? session->GameId() : std::string();
}

// What needs the session's token or game id fails before Init.
void RequireSession(std::string_view accessor) {
  // The accessor name serves only the message, for example "ApiUtil.WalletApi needs the back-end
  // session: call ApiUtil.Init first."
  if (!Session::Authentication::Instance())
    throw Client::InvalidOperationError("ApiUtil." + std::string(accessor) +
                                        " needs the back-end session: call ApiUtil.Init first.");
}

// A fresh configuration of the copy at the given address that reads the session's token when
// each request is built and sends exactly the game id as "X-GAME-ID".
template <class Configuration>
std::shared_ptr<const Configuration> SessionConfiguration(const std::string& basePath, std::string_view accessor) {
  // Checked before anything is built, so no endpoint is handed out without a session behind it.
  RequireSession(accessor);
  auto configuration = std::make_shared<Configuration>();
  configuration->SetBasePath(basePath);
  configuration->SetAccessTokenProvider(Session::Authentication::TokenProvider());
  // Despite the method's name, its pairs are added as API keys, header name and value, not as
  // prefixes.
  for (const auto& [key, value] : Session::Authentication::GetApiKeyPrefix()) configuration->AddApiKey(key, value);
  return configuration;
}

// A fresh configuration of the copy at the given address with the game id and no token.
template <class Configuration>
std::shared_ptr<const Configuration> GameIdConfiguration(const std::string& basePath, std::string_view accessor) {
  // The session is still needed here, because it owns the game id even though no token is
  // attached.
  RequireSession(accessor);
  auto configuration = std::make_shared<Configuration>();
  configuration->SetBasePath(basePath);
  for (const auto& [key, value] : Session::Authentication::GetApiKeyPrefix()) configuration->AddApiKey(key, value);
  return configuration;
}

// Endpoint is named by the caller and Configuration is deduced. The caller owns the endpoint,
// which is given a share of the configuration.
template <class Endpoint, class Configuration>
std::unique_ptr<Endpoint> Make(std::shared_ptr<const Configuration> configuration) {
  return std::make_unique<Endpoint>(std::move(configuration));
}

}  // namespace

// Starts or restarts the facade. Both texts are checked before any state changes, the game id
// first, so a call missing both reports gameId and leaves the logger, the JSON setting and the
// session as they were.
void ApiUtil::Init(const std::optional<std::string>& gameId, const std::optional<std::string>& dataDirectory,
                   std::shared_ptr<Core::ILogger> logger) {
  if (!gameId || gameId->empty()) throw Client::ArgumentError("gameId cannot be null or empty", "gameId");
  if (!dataDirectory || dataDirectory->empty())
    throw Client::ArgumentError("dataDirectory cannot be null or empty", "dataDirectory");
  std::shared_ptr<Core::ILogger> sessionLogger;
  {
    // The lock covers only the exchange of the logger. It is released before the session and the
    // IP check are called, so their code never runs while this mutex is held.
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // A null logger keeps the one already stored: the console logger at first, or the one given to
    // an earlier Init.
    if (logger) state.logger = std::move(logger);
    sessionLogger = state.logger;
  }
  // Set before the session is started, so that the setting already holds for any JSON the session
  // writes while starting. It is a process-wide default, not one belonging to this facade.
  Client::JsonDefaults::SetOmitNullMembers(true);
  Session::Authentication::Init(*gameId, *dataDirectory, sessionLogger);
  // The IP check gets the same logger as the session. This is the last use of the local pointer,
  // hence the move.
  IpCheckApi().SetLogger(std::move(sessionLogger));
}

// The result is null when there is no session, so callers must test it; the other functions here
// do so before reading from it.
std::shared_ptr<Session::Authentication> ApiUtil::Authentication() { return Session::Authentication::Instance(); }

const std::function<std::string()>& ApiUtil::TokenProvider() { return Session::Authentication::TokenProvider(); }

// One endpoint shared by all callers and built from an address alone, with no session check. The
// address is read at the first call only, so a later change of ServiceAddresses does not reach it.
// Callers get a reference and must not delete it.
BProfanityCheckApi::Api::ProfanityCheckApi& ApiUtil::ProfanityApi() {
  static BProfanityCheckApi::Api::ProfanityCheckApi api(
      std::optional<std::string>(ServiceAddresses::Current().ProfanityCheck));
  return api;
}

// The pattern of most accessors below: read the service's current address, build a fresh
// configuration with token and game id, and wrap it in a new endpoint. An endpoint already handed
// out keeps the address it was built with.
std::unique_ptr<BAuthServer::Api::UserRestControllerApi> ApiUtil::UserApi() {
  return Make<BAuthServer::Api::UserRestControllerApi>(
      SessionConfiguration<BAuthServer::Client::Configuration>(ServiceAddresses::Current().AuthServer, "UserApi"));
}

std::unique_ptr<BProfileApi::Api::ProfileRestControllerApi> ApiUtil::ProfileApi() {
  return Make<BProfileApi::Api::ProfileRestControllerApi>(
      SessionConfiguration<BProfileApi::Client::Configuration>(ServiceAddresses::Current().Profile, "ProfileApi"));
}

// Endpoints of the Game service differ only in type, so they share GameApiConfiguration. The text
// passed must match the accessor's own name, since it appears in the error raised before Init.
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

// The configuration carries the token and the game id, but no user name or password is set here,
// although the Save operation takes its credentials from those.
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

// The one accessor that sends the game id without a token. The other endpoints of the Config
// service differ: ProfilerApi and BuildInfoApi send both, and LibraryVersionApi neither.
std::unique_ptr<BConfigApi::Api::GameConfigRestControllerApi> ApiUtil::GameConfigApi() {
  return Make<BConfigApi::Api::GameConfigRestControllerApi>(
      GameIdConfiguration<BConfigApi::Client::Configuration>(ServiceAddresses::Current().Config, "GameConfigApi"));
}

std::unique_ptr<BConfigApi::Api::BuildInfoRestControllerApi> ApiUtil::BuildInfoApi() {
  return Make<BConfigApi::Api::BuildInfoRestControllerApi>(
      SessionConfiguration<BConfigApi::Client::Configuration>(ServiceAddresses::Current().Config, "BuildInfoApi"));
}

// Needs no session: only the address is set, so this accessor can be called before Init.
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

// Shares the Leaderboard address with LeaderboardApi and ScoresApi, yet each call builds its own
// configuration.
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

// Returns the Game service's tournament endpoint. TournamentApi above returns a class of the same
// name from the Tournament service, so the namespace tells them apart.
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

// Authorised by a build key instead of the session, so it makes no session check and sends neither
// token nor game id.
std::unique_ptr<BGameApi::Api::GameSettingsApi> ApiUtil::GameSettingsApi(const std::optional<std::string>& buildKey) {
  // A null key is treated as empty, and surrounding white space is dropped: " abc " is sent as
  // "abc", while a key of blanks alone is refused below.
  const std::string key = std::string(engine::TrimWhiteSpace(buildKey.value_or("")));
  if (key.empty()) throw Client::ArgumentError("A build key is required for the Game Settings API.", "buildKey");
  auto configuration = std::make_shared<BGameApi::Client::Configuration>();
  configuration->SetBasePath(ServiceAddresses::Current().Game);
  configuration->AddApiKey(std::string(BuildKeyHeader), key);
  return Make<BGameApi::Api::GameSettingsApi>(std::shared_ptr<const BGameApi::Client::Configuration>(configuration));
}

std::string ApiUtil::TournamentApiWebSocketUrl() {
  RequireSession("TournamentApiWebSocketUrl");
  const std::string gameId = FacadeGameId();
  // TokenProvider()() first fetches the provider and then calls it for the token. Both values are
  // escaped, because a character such as "&" or "+" would otherwise change how the query is read.
  return "wss://" + Rest::IDefaults::TournamentNotificationApiUrl() +
         "/ws?token=" + Client::EscapeDataString(Session::Authentication::TokenProvider()()) +
         "&gameId=" + Client::EscapeDataString(gameId);
}

IpCheck::IpCheckService& ApiUtil::IpCheckApi() { return IpCheck::IpCheckService::Instance(); }

// Gathers the choice of the Game address in one place for the session-bound endpoints;
// GameSettingsApi reads the same address but builds its own configuration.
std::shared_ptr<const BGameApi::Client::Configuration> ApiUtil::GameApiConfiguration(std::string_view accessor) {
  return SessionConfiguration<BGameApi::Client::Configuration>(ServiceAddresses::Current().Game, accessor);
}

// Reward offers.
namespace {

constexpr const char* kClaimAuthentication = "Authentication failed. Please authenticate before making a claim.";
constexpr const char* kSummaryAuthentication =
    "Authentication failed. Please authenticate before requesting an offer claim summary.";

// The mutex guards the pointer, not the client's requests: callers copy the pointer under the lock
// and use the client after releasing it.
struct RewardClientSlot {
  std::mutex mutex;
  std::shared_ptr<Rest::RestClient> client;
};

RewardClientSlot& RewardClient() {
  static RewardClientSlot slot;
  return slot;
}

// The session's user; a session without one (the empty id) fails with the given message.
BAuthServer::Model::User RequireSessionUser(const char* message) {
  // No session and a session without a user raise the same message, since the remedy for the
  // player is the same: authenticate first.
  const auto session = Session::Authentication::Instance();
  if (!session) throw Client::InvalidOperationError(message);
  auto user = session->User();
  if (user.Id.IsZero()) throw Client::InvalidOperationError(message);
  return user;
}

// "?deviceId=<escaped device id>&partnerUserId=<user id>"
std::string DeviceAndUserQuery(const BAuthServer::Model::User& user) {
  // A missing device id leaves an empty value, "?deviceId=&partnerUserId=<user id>", and does not
  // fail. The text starts with "?", so it must follow a path that has no query yet.
  return "?deviceId=" + Client::EscapeDataString(user.DeviceId.value_or("")) + "&partnerUserId=" + user.Id.ToString();
}

// The id as a GUID; anything else fails with "'<id>' is not a valid <what>." naming the parameter.
Client::Uuid RequireGuid(const std::optional<std::string>& id, const std::string& what, const std::string& parameter) {
  // A null id takes the same path as a malformed one: with what "app id" and parameter "appId" the
  // message reads "'' is not a valid app id." Callers put the parsed value in their paths, not the
  // caller's text.
  const auto parsed = id ? Client::Uuid::Parse(*id) : std::nullopt;
  if (!parsed) throw Client::ArgumentError("'" + id.value_or("") + "' is not a valid " + what + ".", parameter);
  return *parsed;
}

}  // namespace

// Only composes the address and sends nothing. The user check comes first, and since it also
// proves there is a session, the game id is read afterwards.
std::string ApiUtil::GetClaimOfferUrl() {
  const auto user = RequireSessionUser(kClaimAuthentication);
  return Rest::IDefaults::RewardApiUrl() + "/offer-claims/create/" + FacadeGameId() + DeviceAndUserQuery(user);
}

// Asks whether a partner offer exists for a game. The parameter is taken by value so that it lives
// in the coroutine's own frame and can't dangle once the caller has moved on.
engine::Task<bool> ApiUtil::PartnerOfferExistsAsync(std::optional<std::string> gameId) {
  std::string id(engine::TrimWhiteSpace(gameId.value_or("")));
  // A null or blank argument falls back to the session's game id. Only if that is empty too does
  // the call fail, so an explicit id works without Init.
  if (id.empty()) id = FacadeGameId();
  if (id.empty()) throw Client::InvalidOperationError("No game id. Call ApiUtil.Init first, or pass the game id explicitly.");
  const Client::Uuid game = RequireGuid(id, "game id", "gameId");
  // The local pointer keeps the client alive while the request is awaited, even if the shared slot
  // is reset in the meantime.
  const auto client = RewardRestClient();
  auto request = client->GetAsync<bool>("/offer-specs/partner-offer-spec-exist/" + game.ToString());
  const bool exists = co_await std::move(request);
  co_return exists;
}

// Summarises the user's claims for one offer spec. The id is checked before the user, so a
// malformed id is reported even when nobody is signed in, and neither failure sends a request.
engine::Task<std::vector<Session::OfferClaimSummary>> ApiUtil::GetOfferClaimSummaryAsync(
    std::optional<std::string> offerSpecId) {
  const Client::Uuid offerSpec = RequireGuid(offerSpecId, "offer spec id", "offerSpecId");
  const auto user = RequireSessionUser(kSummaryAuthentication);
  const auto client = RewardRestClient();
  auto request = client->GetAsync<std::vector<Session::OfferClaimSummary>>(
      "/offer-claims/summary/" + offerSpec.ToString() + "?partnerUserId=" + user.Id.ToString());
  auto summaries = co_await std::move(request);
  co_return summaries;
}

// Summarises the claims for the whole game instead of one offer spec. The game id comes from the
// session, so an unusable one is reported as a wrong state, not as a wrong argument, and no
// parameter is named.
engine::Task<std::vector<Session::OfferClaimSummary>> ApiUtil::GetOfferClaimSummaryAsync() {
  const auto game = Client::Uuid::Parse(FacadeGameId());
  if (!game)
    throw Client::InvalidOperationError(
        "No valid game id. Call ApiUtil.Init with the game's id before requesting an offer claim summary.");
  const auto user = RequireSessionUser(kSummaryAuthentication);
  const auto client = RewardRestClient();
  auto request = client->GetAsync<std::vector<Session::OfferClaimSummary>>(
      "/offer-claims/summary/by-app/" + game->ToString() + DeviceAndUserQuery(user));
  auto summaries = co_await std::move(request);
  co_return summaries;
}

// Looks up the offer for an app and a device, both given by the caller, so no signed-in user is
// needed.
engine::Task<std::optional<Client::Uuid>> ApiUtil::GetOfferIdByAppAndDeviceAsync(std::optional<std::string> appId,
                                                                                 std::optional<std::string> deviceId) {
  const Client::Uuid app = RequireGuid(appId, "app id", "appId");
  // Trimming serves only this test; the device id is sent as given, with its spaces escaped. The
  // test also rejects null, which is what makes the dereference below valid.
  if (engine::TrimWhiteSpace(deviceId.value_or("")).empty()) throw Client::ArgumentError("A device id is required.", "deviceId");
  const auto client = RewardRestClient();
  auto request = client->GetAsync<std::optional<std::string>>("/offers/by-app-and-device-id?app=" + app.ToString() +
                                                              "&deviceId=" + Client::EscapeDataString(*deviceId));
  const std::optional<std::string> answer = co_await std::move(request);
  // Stays empty both when the service answers with no text and when the text does not parse as an
  // id, so callers can't tell the two apart.
  std::optional<Client::Uuid> offer;
  if (answer) offer = Client::Uuid::Parse(*answer);
  co_return offer;
}

// Creates the shared client on first use. The lock is held across the test and the creation, so
// two first callers can't each build one. Address and game id are read at creation only, and later
// calls return the same client.
std::shared_ptr<Rest::RestClient> ApiUtil::RewardRestClient() {
  auto& slot = RewardClient();
  std::lock_guard lock(slot.mutex);
  if (!slot.client)
    slot.client = std::make_shared<Rest::RestClient>(Rest::IDefaults::RewardApiUrl(), std::string(), FacadeGameId(), true);
  return slot.client;
}

// Drops the slot's share; the next call to RewardRestClient builds a new client with the address
// and game id of that moment. A request under way keeps its own share.
void ApiUtil::ResetRewardRestClientForTesting() {
  auto& slot = RewardClient();
  std::lock_guard lock(slot.mutex);
  slot.client.reset();
}

// Returns the facade to its state before Init: a new console logger, null members written again,
// no session and no reward client. The static profanity endpoint is not rebuilt.
void ApiUtil::ResetForTesting() {
  std::shared_ptr<Core::ILogger> logger = std::make_shared<Session::ConsoleLogger>();
  {
    // As in Init, the lock is released before other components are called. The logger is assigned
    // by copy because the IP check receives the same one below.
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.logger = logger;
  }
  Client::JsonDefaults::SetOmitNullMembers(false);
  Session::Authentication::ResetForTesting();
  IpCheckApi().SetLogger(std::move(logger));
  ResetRewardRestClientForTesting();
}

}  // namespace Velmo::Api
