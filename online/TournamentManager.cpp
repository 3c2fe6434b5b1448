/*
 * Turns the game server's JSON status documents into one tournament state and raises that state to
 * subscribers. A refresh begins when the controller reports its session ready or when MainScene
 * loads while a session is up; a join feeds its reply through the same path. A document's fields
 * are checked before any of them is stored, and a player already taking part has the ranking
 * fetched before the phase is worked out from the server's own times. The reward test and the
 * claim share that state and one preference key, which marks a tournament as paid. Start has to
 * run first, since it makes the subscriptions.
 */
#include "online/TournamentManager.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <utility>

#include "game/HintGift.h"
#include "online/AvatarManager.h"
#include "online/NakamaController.h"
#include "online/RecordReader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LocalTime.h"

namespace sudoku {
namespace {
// Looks the controller up afresh after a suspension instead of keeping a pointer across it. Only
// its existence is tested here, not its session, and a missing one ends the calling coroutine with
// an exception.
NakamaController& Controller() {
  auto* controller = NakamaController::Instance();
  if (!controller) throw std::logic_error("no game-server controller");
  return *controller;
}

// The controller while a session exists. Without one nothing is asked: the line every call
// without a session writes, and the session's ready notification starts the refresh later.
NakamaController* SessionController() {
  auto* controller = NakamaController::Instance();
  if (controller && controller->IsInitialized()) return controller;
  engine::EngineLog::Info(NakamaController::NoSessionLine);
  return nullptr;
}

// A status number as a 32-bit value: absent or null reads 0 (a fraction is cut off); anything
// else, or a value outside the range, is unreadable (nothing).
std::optional<int32_t> StatusNumber(const nlohmann::json& document, const char* key) {
  auto it = document.find(key);
  if (it == document.end() || it->is_null()) return 0;
  if (it->is_number_integer()) {
    // The JSON parser stores non-negative integers as unsigned, so ordinary timestamps take this
    // branch. Reading a huge unsigned value as int64_t first could wrap it to a negative number
    // that passes the range test.
    if (it->is_number_unsigned()) {
      auto value = it->get<uint64_t>();
      return std::in_range<int32_t>(value) ? std::optional<int32_t>(static_cast<int32_t>(value)) : std::nullopt;
    }
    auto value = it->get<int64_t>();
    return std::in_range<int32_t>(value) ? std::optional<int32_t>(static_cast<int32_t>(value)) : std::nullopt;
  }
  if (it->is_number_float()) {
    // The bounds lie one past each end of the 32-bit range and are themselves excluded:
    // 2147483647.9 is accepted and cut to 2147483647, while 2147483648.0 is refused.
    auto value = it->get<double>();
    // Compared before the cast, which is undefined outside the range (NaN fails both tests).
    if (value > -2147483649.0 && value < 2147483648.0) return static_cast<int32_t>(value);
  }
  return std::nullopt;
}

// The fallback would also hide an unreadable number, so InitializeWithStatus tests the keys in
// kStatusNumbers first; after that, 0 can only mean absent, null or a real zero.
int32_t IntOr0(const nlohmann::json& document, const char* key) { return StatusNumber(document, key).value_or(0); }

// The status numbers; a document with one that does not read is not applied at all.
constexpr const char* kStatusNumbers[] = {"RemainingTimeForNextTournament", "now", "endTime", "end_active", "rank"};

// The first Monday on or after the first day of the month.
std::chrono::sys_days FirstMonday(std::chrono::year_month month) {
  std::chrono::sys_days first{month / 1};
  unsigned weekday = std::chrono::weekday{first}.c_encoding();  // Sunday 0 .. Saturday 6
  // A month starting on Wednesday (3) gives (8 - 3) % 7 = 5, so the 6th; one starting on Monday
  // gives 7 % 7 = 0, so the 1st itself.
  return first + std::chrono::days((8 - weekday) % 7);
}
}  // namespace

const std::chrono::system_clock::time_point TournamentManager::epoch{};

void TournamentManager::Start() {
  tournamentInfo = {};
  readableRecords_ = 0;
  sceneSubscription_ = engine::SceneManager::Current().sceneLoaded.Add(
      [this](const std::string& scene, int) { OnSceneLoaded(scene); }, "TournamentManager.OnSceneLoaded");
  // Without a controller at this moment there is no ready subscription, and the automatic refresh
  // then relies on MainScene loads.
  if (auto* controller = NakamaController::Instance())
    readySubscription_ = controller->OnInitialized.Add([this] { Initialize(); }, "TournamentManager.Initialize");
}

void TournamentManager::OnSceneLoaded(const std::string& scene) {
  auto* controller = NakamaController::Instance();
  // The session is tested directly rather than through SessionController, so loading a scene
  // without a session writes no log line.
  if (scene == "MainScene" && controller && controller->IsInitialized()) Initialize();
}

void TournamentManager::Initialize() { engine::Spawn(InitializeAsync(), "TournamentManager.Initialize"); }

engine::Task<void> TournamentManager::InitializeAsync() {
  auto* controller = SessionController();
  if (!controller) co_return;
  auto status = co_await controller->GetTournamentStatus();
  co_await InitializeWithStatus(status);
  if (engine::Prefs().GetInt(AvatarManager::TOURNAMENT_SCORE_KEY, 0) != 0) {
    co_await Controller().RefreshTournamentScore();
    // The same text is applied again because doing so fetches the ranking anew, now that the score
    // has been refreshed. Subscribers may therefore be raised twice in one refresh.
    co_await InitializeWithStatus(status);
  }
}

void TournamentManager::JoinTournament() { engine::Spawn(JoinTournamentAsync(), "TournamentManager.JoinTournament"); }

engine::Task<void> TournamentManager::JoinTournamentAsync() {
  auto* controller = SessionController();
  if (!controller) co_return;
  co_await InitializeWithStatus(co_await controller->JoinTournament());
}

// The text is taken by value so that the coroutine owns it across its suspensions. Malformed JSON
// or a non-object throws, whereas an object with an unreadable field only logs a warning and
// leaves the state and the subscribers untouched.
engine::Task<void> TournamentManager::InitializeWithStatus(std::string text) {
  auto document = nlohmann::json::parse(text);
  engine::EngineLog::Info("Initializing with status " +
                          (document.is_string() ? document.get<std::string>()
                                                : document.is_object() ? std::string() : document.dump()));
  if (!document.is_object()) throw std::invalid_argument("The tournament status is not a JSON object.");
  // Every number is tested before the first assignment, so a bad value late in the list cannot
  // leave a half-applied state.
  for (const char* key : kStatusNumbers) {
    if (!StatusNumber(document, key)) {
      engine::EngineLog::Warning(std::string("Tournament status not applied: \"") + key +
                                 "\" is not a 32-bit number.");
      co_return;
    }
  }

  // "exist" reads like the numbers: absent or null is false, any other non-boolean is unreadable.
  auto exist = document.find("exist");
  if (exist != document.end() && !exist->is_null() && !exist->is_boolean()) {
    engine::EngineLog::Warning("Tournament status not applied: \"exist\" is not a boolean.");
    co_return;
  }
  auto duration = document.find("duration");
  if (exist == document.end() || exist->is_null() || !exist->get<bool>()) {
    engine::EngineLog::Info("Idle time");
    // Only the status, and the remaining time if present, change here. The id, rank and records of
    // an earlier document stay, so readers must look at the status first.
    tournamentInfo.status = TournamentStatus::IDLE;
    if (document.contains("RemainingTimeForNextTournament"))
      tournamentInfo.remainingTime = IntOr0(document, "RemainingTimeForNextTournament");
    else
      engine::EngineLog::Info("Result Time");
  } else if (duration == document.end() || duration->is_null() || *duration == "") {
    engine::EngineLog::Info("Joining tournament");
    tournamentInfo.status = TournamentStatus::JOIN;
  } else {
    tournamentInfo.serverNow = IntOr0(document, "now");
    tournamentInfo.endTime = IntOr0(document, "endTime");
    tournamentInfo.endActive = IntOr0(document, "end_active");
    if (document.contains("RemainingTimeForNextTournament"))
      tournamentInfo.remainingTime = IntOr0(document, "RemainingTimeForNextTournament");
    // A false answer ends the refresh with the previous status in place and no update raised.
    if (!co_await SetTournamentRecords()) co_return;
    if (auto rank = document.find("rank"); rank != document.end() && !rank->is_null())
      tournamentInfo.rank = IntOr0(document, "rank");
    // These come from the document and not from tournamentInfo, which another refresh may have
    // overwritten while the ranking was awaited.
    int32_t now = IntOr0(document, "now"), endActive = IntOr0(document, "end_active"),
            endTime = IntOr0(document, "endTime");
    // With end_active 1000 and endTime 2000, a server time of 999 is COMPETITION and 1500 is
    // RESULT. The device clock plays no part.
    if (now < endActive) {
      tournamentInfo.status = TournamentStatus::COMPETITION;
      engine::EngineLog::Info("competition time show with counter");
    } else if (endActive < now && now < endTime) {
      tournamentInfo.status = TournamentStatus::RESULT;
      engine::EngineLog::Info("result time");
    }
    engine::EngineLog::Info("Already joint competition time");
  }
  OnTournamentUpdated.RaiseEach([](const std::string&, const std::string&) { throw; }, tournamentInfo);
}

engine::Task<bool> TournamentManager::SetTournamentRecords() {
  // Parsing without exceptions yields a discarded value for malformed text, which is not an object
  // and so ends in the same warning as a missing id.
  auto info = nlohmann::json::parse(co_await Controller().GetTournamentPlayerInfo(), nullptr, false);
  auto id = info.is_object() ? info.find("tournamentId") : info.end();
  if (!info.is_object() || id == info.end() || !id->is_string()) {
    engine::EngineLog::Warning("Tournament player info not applied: \"tournamentId\" is not a text.");
    co_return false;
  }
  tournamentInfo.tournamentId = id->get<std::string>();
  tournamentInfo.tournamentRecords = co_await Controller().ListLeaderboardRecords(tournamentInfo.tournamentId, RankingLimit);
  // Counted once per fetched ranking, so HasReward can answer without parsing the records again.
  readableRecords_ = 0;
  for (const auto& record : tournamentInfo.tournamentRecords.Records)
    if (RecordReader::ReadScore(record.Score) && RecordReader::ParseInteger(record.Rank)) ++readableRecords_;
  co_return true;
}

// The id "cup7" in the year 2030 gives "cup72030". HasReward and ClaimReward must both build the
// key here, or a paid reward would be offered again.
std::string TournamentManager::ClaimMarkerKey(const std::string& tournamentId) {
  return tournamentId + std::to_string(engine::ToLocalTime(engine::Engine::Current().clock()).year);
}

bool TournamentManager::HasReward() const {
  if (tournamentInfo.status != TournamentStatus::RESULT) return false;
  // The default rank 0 fails this test, so a player whose rank was never reported gets no offer.
  if (tournamentInfo.rank < 1 || tournamentInfo.rank > RewardedPlaces) return false;
  if (engine::Prefs().HasKey(ClaimMarkerKey(tournamentInfo.tournamentId))) return false;
  return readableRecords_ >= 3;
}

// Pays from the state passed in, so a refresh in the meantime cannot change which tournament is
// claimed. The phase and the ranking are not tested here; that is HasReward's part.
int TournamentManager::ClaimReward(const sudoku::TournamentInfo& info) {
  auto marker = ClaimMarkerKey(info.tournamentId);
  if (engine::Prefs().HasKey(marker)) return 0;
  int hints = 0;
  if (info.rank >= 1 && info.rank <= RewardedPlaces) {
    hints = RewardedPlaces + 1 - info.rank;
    HintGift::SetCount(HintGift::Count() + hints);
  }
  engine::EngineLog::Info("user rewarded with " + std::to_string(hints) + " hints");
  // Written for a rank outside the rewarded places too, so a claim worth 0 hints also closes the
  // tournament for that year.
  engine::Prefs().SetInt(marker, 1);
  return hints;
}

std::chrono::system_clock::time_point TournamentManager::FromUnixTime(int32_t unixTime) {
  return epoch + std::chrono::seconds(unixTime);
}

// Weeks start on Monday and are counted in UTC days. If the first Monday is the 6th, the 6th to
// the 12th are week 1 and the 13th gives 7 / 7 + 1 = 2.
int TournamentManager::GetWeekNumberOfMonth(int32_t unixTime) {
  using namespace std::chrono;
  auto day = floor<days>(FromUnixTime(unixTime));
  year_month_day date{day};
  auto monday = FirstMonday(date.year() / date.month());
  // Days before the first Monday belong to the previous month's last week. If that month had 30
  // days and began on a Monday, the 3rd lies 32 days later: 32 / 7 + 1 = week 5. Going back from
  // January reaches December of the year before.
  if (monday > day) monday = FirstMonday(date.year() / date.month() - months(1));
  return static_cast<int>((day - monday).count() / 7 + 1);
}

}  // namespace sudoku
