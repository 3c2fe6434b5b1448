/*
 * Runs the in-process game server and answers the weekly tournament's procedures from weekly_, a
 * map of scores by owner id. The constructor registers the procedures, optionally seeds players
 * and publishes the first listing. Joining and posting a score change the map and then call
 * Publish, which hands the server a freshly ranked list; any new code that changes weekly_ must do
 * the same.
 */
#include "apps/LocalOnlineServer.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "online/NakamaSettings.h"
#include "platform/engine/Engine.h"

namespace sudoku {

namespace {
struct Week {
  int64_t now, endActive, endTime;
};

// Takes the time from the engine's clock, so it follows that clock rather than the system's, and
// returns Unix seconds in UTC.
Week CurrentWeek() {
  using namespace std::chrono;
  auto now = floor<seconds>(engine::Engine::Current().clock().UtcNow());
  auto day = floor<days>(now);
  // c_encoding counts from Sunday as 0, so adding 6 modulo 7 gives the days since Monday: Monday 1
  // gives 0, Wednesday 3 gives 2 and Sunday 0 gives 6.
  auto monday = day - days((weekday{day}.c_encoding() + 6) % 7);
  auto unix = [](auto t) { return static_cast<int64_t>(duration_cast<seconds>(t.time_since_epoch()).count()); };
  return {unix(now), unix(monday + days(6) + hours(20)), unix(monday + days(7))};
}
}  // namespace

LocalOnlineServer::LocalOnlineServer(bool seedPlayers) {
  auto settings = NakamaSettings::Load(NakamaSettings::TestAsset);
  server_ = std::make_unique<gameserver::LocalGameServer>(gameserver::LocalGameServer::Options{
      settings.Host(), settings.Port(), settings.ServerKey(), std::chrono::hours(2)});
  server_->RegisterRpc("get_tournament_status", [this](auto& call) { return Status(call.userId); });
  server_->RegisterRpc("get_tournament_player_info",
                       [](auto&) { return nlohmann::json{{"tournamentId", TournamentId}}.dump(); });
  server_->RegisterRpc("run_tournament_join_logic", [this](auto& call) { return Join(call.userId); });
  server_->RegisterRpc("post_tournament_score",
                       [this](auto& call) { return PostScore(call.userId, call.payload.value_or("{}")); });
  if (seedPlayers) Seed();
  Publish();
}

std::string LocalOnlineServer::Status(const std::string& userId) const {
  // A player who is not in the map gets no rank or times, only that the tournament exists.
  if (!weekly_.contains(userId)) return R"({"exist":true})";
  auto week = CurrentWeek();
  // The rank is one more than the number of strictly higher scores, so equal scores share it: 650
  // against 900, 650 and 400 is rank 2.
  int rank = 1;
  for (auto& [owner, entry] : weekly_)
    if (owner != userId && entry.score > weekly_.at(userId).score) ++rank;
  nlohmann::json document{{"exist", true},         {"duration", "7d"},   {"now", week.now},
                          {"end_active", week.endActive}, {"endTime", week.endTime}, {"rank", rank}};
  // Present only in the results period, counting down from 14400 seconds at Sunday 20:00 to the
  // next Monday.
  if (week.now >= week.endActive) document["RemainingTimeForNextTournament"] = week.endTime - week.now;
  return document.dump();
}

std::string LocalOnlineServer::Join(const std::string& userId) {
  // try_emplace leaves an existing entry alone, so joining again keeps the score.
  weekly_.try_emplace(userId, Entry{0, R"({"avatarID":-1,"nickname":""})"});
  Publish();
  return Status(userId);
}

std::string LocalOnlineServer::PostScore(const std::string& userId, const std::string& payload) {
  auto body = nlohmann::json::parse(payload, nullptr, false);
  if (!body.is_object()) return "{}";
  auto& entry = weekly_[userId];
  // Scores add up: posting 400 and then 150 leaves 550. Without a tournamentScore the total stays
  // as it was.
  entry.score += body.value("tournamentScore", int64_t{0});
  if (body.contains("metadata")) entry.metadata = body["metadata"].dump();
  Publish();
  return "{}";
}

void LocalOnlineServer::Publish() {
  std::vector<std::pair<std::string, Entry>> ranked(weekly_.begin(), weekly_.end());
  // Equal scores keep the map's order, by owner id, so the listing does not shuffle between calls.
  std::stable_sort(ranked.begin(), ranked.end(), [](auto& a, auto& b) { return a.second.score > b.second.score; });
  gameserver::ApiLeaderboardRecordList list;
  for (size_t i = 0; i < ranked.size(); ++i)
    list.Records.push_back({TournamentId, ranked[i].first, "", std::to_string(ranked[i].second.score), "0",
                            ranked[i].second.metadata, std::to_string(i + 1)});
  server_->SetListing(TournamentId, list);
}

void LocalOnlineServer::Seed() {
  struct Player {
    const char* nickname;
    int avatar;
    int64_t global, weekly;
  };
  const Player players[] = {{"Maple", 4, 5200, 900}, {"Quill", 7, 3900, 650}, {"Nimbus", 2, 2750, 400},
                            {"Tango", 9, 1600, 150}, {"Orbit", 0, 800, 60}};
  auto key = server_->Settings().serverKey;
  for (const auto& p : players) {
    auto session = server_->Authenticate(gameserver::CallKind::AuthenticateCustom, key,
                                         std::string("seeded-player-") + p.nickname, std::nullopt, true, {});
    server_->WriteRecord(*session, "global", p.global, 0,
                         nlohmann::json{{"nickname", p.nickname}, {"avatar", p.avatar}}.dump(),
                         gameserver::ApiOverrideOperator::NoOverride);
    // The weekly score goes only into the map, so Publish must run after seeding. Its metadata
    // spells the key "avatarID", unlike "avatar" in the global record.
    weekly_[session->UserId()] = Entry{p.weekly, nlohmann::json{{"avatarID", p.avatar}, {"nickname", p.nickname}}.dump()};
  }
}

}  // namespace sudoku
