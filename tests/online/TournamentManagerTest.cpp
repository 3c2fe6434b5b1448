/*
 * Checks how the tournament manager turns the server's status documents into a phase, times, a
 * rank and a ranking, and how it pays the reward. A document passes through InitializeWithStatus:
 * its fields are read, a joined player's tournament id and ranking are fetched from the server,
 * and the screens are updated last. Bad fields leave the former state in place, while failed
 * requests and documents that are no object throw. Most of this depends on what the manager held
 * before, so tests either start from Fresh() or first apply a known document. The last tests cover
 * the calendar and time helpers.
 */
#include "game/HintGift.h"
#include "online/NakamaConsentGate.h"
#include "online/NakamaExtensions.h"
#include "online/TournamentManager.h"
#include "platform/gameserver/ApiResponseException.h"
#include "screens/TournamentUIManager.h"
#include "screens/TournamentWindow.h"
#include "tests/support/OnlineFixture.h"

using namespace std::chrono_literals;
using sudoku::TournamentManager;
using sudoku::TournamentStatus;

namespace online_test {
namespace {

// A duration marks a player who has joined, and "now" before "end_active" makes it the competition
// phase.
constexpr char kCompetition[] = R"({"exist":true,"duration":"7d","now":100,"end_active":200,"endTime":300})";
// Here "now" lies between "end_active" and "endTime", which is the result phase, and the player
// came first.
constexpr char kResult[] = R"({"exist":true,"duration":"7d","now":250,"end_active":200,"endTime":300,"rank":1})";

class TournamentManagerTest : public OnlineFixture {
 protected:
  void SetUp() override {
    SignIn();
    // Applying a joined status asks for the player info and then lists the board named there, so
    // both are set up before a test applies one.
    server_->CreateLeaderboard("weekly-12", gameserver::ApiOverrideOperator::Best);
    server_->SetRpcPayload("get_tournament_player_info", R"({"tournamentId":"weekly-12","other":1})");
    screens_ = engine::GameObject::Create("TournamentScreens");
    ui_ = &screens_->AddComponent<sudoku::TournamentUIManager>();
    window_ = &screens_->AddComponent<sudoku::TournamentWindow>();
    Fresh();
  }
  // A manager as a launch creates it (its state is cleared on its first frame).
  TournamentManager& Fresh() {
    if (manager_) {
      engine::GameObject::Destroy(*manager_);
      // The old manager gets time to go before the next is made, as both are reached through the
      // same instance().
      RunFor(20ms);
    }
    manager_ = engine::GameObject::Create("TournamentManager");
    manager_->AddComponent<TournamentManager>();
    // Lets the first frame clear the state now, so that it cannot wipe a document the test applies
    // next.
    RunFor(20ms);
    return Manager();
  }
  // Looked up on every call, since Fresh() replaces the manager and a kept reference would dangle.
  // There is no null check, so a manager must exist.
  TournamentManager& Manager() { return *TournamentManager::instance(); }
  // Runs one whole update, requests included. An exception from it reaches the test, on which the
  // failure tests rely.
  void Apply(const std::string& document) {
    engine::RunToCompletion(Manager().InitializeWithStatus(document), 10s);
  }
  // Ranking rows by the players of the given scores.
  void Rank(const std::vector<int>& scores) {
    for (size_t i = 0; i < scores.size(); ++i) {
      auto session = engine::RunToCompletion(
          Controller().Client->AuthenticateCustomAsync("player-" + std::to_string(i) + "-of-rank-test", std::nullopt, true, {}), 5s);
      // The raw strings join around the number, so player 0 writes {"nickname":"P0","avatarID":2}.
      engine::RunToCompletion(Controller().Client->WriteLeaderboardRecordAsync(
                                  session, "weekly-12", scores[i], 0,
                                  R"({"nickname":"P)" + std::to_string(i) + R"(","avatarID":2})", gameserver::ApiOverrideOperator::NoOverride),
                              5s);
    }
  }
  std::shared_ptr<engine::GameObject> screens_, manager_;
  sudoku::TournamentUIManager* ui_ = nullptr;
  sudoku::TournamentWindow* window_ = nullptr;
};

// Without "exist" being true the phase is IDLE. With it, a missing, empty or null duration gives
// JOIN, and the times are not read: "now" 5 leaves 0. Otherwise the times decide: before
// "end_active" is COMPETITION, between the two ends is RESULT, and "now" exactly on either end
// reads OFFLINE.
TEST_F(TournamentManagerTest, EachStatusDocumentSetsItsPhase) {
  struct Case {
    const char* document;
    TournamentStatus status;
    int32_t serverNow, endActive, endTime, remainingTime;
    const char* line;
  } cases[] = {
      {R"({"exist":false,"RemainingTimeForNextTournament":3600})", TournamentStatus::IDLE, 0, 0, 0, 3600, "Idle time"},
      {R"({})", TournamentStatus::IDLE, 0, 0, 0, 0, "Result Time"},
      {R"({"exist":true})", TournamentStatus::JOIN, 0, 0, 0, 0, "Joining tournament"},
      {R"({"exist":true,"duration":""})", TournamentStatus::JOIN, 0, 0, 0, 0, "Joining tournament"},
      {R"({"exist":true,"duration":null,"now":5})", TournamentStatus::JOIN, 0, 0, 0, 0, "Joining tournament"},
      {kCompetition, TournamentStatus::COMPETITION, 100, 200, 300, 0, "competition time show with counter"},
      {R"({"exist":true,"duration":7,"now":250,"end_active":200,"endTime":300,"RemainingTimeForNextTournament":9})",
       TournamentStatus::RESULT, 250, 200, 300, 9, "result time"},
      {R"({"exist":true,"duration":"7d","now":200,"end_active":200,"endTime":300})", TournamentStatus::OFFLINE, 200, 200,
       300, 0, "Already joint competition time"},
      {R"({"exist":true,"duration":"7d","now":300,"end_active":200,"endTime":300})", TournamentStatus::OFFLINE, 300, 200,
       300, 0, "Already joint competition time"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.document);
    // Each case needs a new manager, because a value that a document leaves out keeps what an
    // earlier one set, as the end of this test shows.
    Fresh();
    int updates = ui_->UpdateCount();
    log_.Clear();
    Apply(c.document);
    auto info = Manager().TournamentInfo();
    EXPECT_EQ(info.status, c.status);
    EXPECT_EQ(info.serverNow, c.serverNow);
    EXPECT_EQ(info.endActive, c.endActive);
    EXPECT_EQ(info.endTime, c.endTime);
    EXPECT_EQ(info.remainingTime, c.remainingTime);
    EXPECT_TRUE(log_.Contains(c.line));
    EXPECT_TRUE(log_.Contains("Initializing with status "));
    EXPECT_EQ(ui_->UpdateCount(), updates + 1) << "the screens are updated after every document";
    EXPECT_EQ(ui_->LastInfo()->status, c.status);
  }
  // An idle document without the time keeps the time known before.
  Apply(R"({"exist":false,"RemainingTimeForNextTournament":3600})");
  Apply(R"({"exist":false})");
  EXPECT_EQ(Manager().TournamentInfo().remainingTime, 3600);
}

TEST_F(TournamentManagerTest, ARunningTournamentReadsItsIdRankingAndRank) {
  Rank({50, 80, 20});
  // The rank is taken from the document and not worked out from the ranking: no row belongs to the
  // signed-in player, yet the rank becomes 2.
  Apply(R"({"exist":true,"duration":"7d","now":100,"end_active":200,"endTime":300,"rank":2})");
  auto info = Manager().TournamentInfo();
  EXPECT_EQ(info.tournamentId, "weekly-12");
  EXPECT_EQ(info.rank, 2);
  ASSERT_EQ(info.tournamentRecords.Records.size(), 3u);
  EXPECT_EQ(info.tournamentRecords.Records[0].Score, "80");
  auto list = server_->Calls(CallKind::ListRecords).back();
  EXPECT_EQ(list.args["leaderboard"], "weekly-12");
  EXPECT_EQ(list.args["limit"], 50);
  Apply(R"({"exist":true,"duration":"7d","now":100,"end_active":200,"endTime":300,"rank":null})");
  EXPECT_EQ(Manager().TournamentInfo().rank, 2) << "a null rank keeps the known one";
  ASSERT_TRUE(window_->GetTopUsers().has_value());
  // P1 wrote the 80, the highest of the three scores, so it leads the list.
  EXPECT_EQ(window_->GetTopUsers()->front().nickname, "P1");
}

// The times are stored before the ranking is requested; the phase, rank and records follow only
// once it has arrived. "now" 10 before "end_active" 20 would be a competition, but the request
// fails and the earlier RESULT stays beside the new times.
TEST_F(TournamentManagerTest, AFailedRankingRequestUpdatesOnlyTheTimes) {
  Rank({10, 20, 30});
  Apply(kResult);
  auto before = Manager().TournamentInfo();
  server_->Script(CallKind::Rpc, ScriptedAnswer::Fail(500));
  EXPECT_THROW(Apply(R"({"exist":true,"duration":"7d","now":10,"end_active":20,"endTime":30,
                         "RemainingTimeForNextTournament":40,"rank":9})"),
               gameserver::ApiResponseException);
  auto after = Manager().TournamentInfo();
  EXPECT_EQ(after.serverNow, 10);
  EXPECT_EQ(after.endActive, 20);
  EXPECT_EQ(after.endTime, 30);
  EXPECT_EQ(after.remainingTime, 40);
  EXPECT_EQ(after.status, TournamentStatus::RESULT);
  EXPECT_EQ(after.rank, before.rank);
  EXPECT_EQ(after.tournamentRecords.Records.size(), before.tournamentRecords.Records.size());
}

TEST_F(TournamentManagerTest, NotAnObjectFailsTheUpdateWithoutAScreenUpdate) {
  // An empty text is not JSON at all; the array and the string are valid JSON but no objects. All
  // three throw, whereas an object with a bad field is only logged.
  for (const char* document : {"", "[1,2]", "\"text\""}) {
    SCOPED_TRACE(document);
    int updates = ui_->UpdateCount();
    EXPECT_ANY_THROW(Apply(document));
    EXPECT_EQ(ui_->UpdateCount(), updates);
  }
}

// All numbers are checked before anything is stored or asked for, so one bad number rejects the
// whole document. The limits are tested one step outside: 2147483648 and -2147483649. The first
// "now" is 2^32 + 100, which a plain cast would turn into the very 100 already stored, and so the
// log line is what gives it away.
TEST_F(TournamentManagerTest, AStatusNumberThatIsNoReadableInt32LeavesTheDocumentUnappliedWithOneLine) {
  Rank({10, 20, 30});
  Apply(R"({"exist":true,"duration":"7d","now":100,"end_active":200,"endTime":300,"rank":2,
            "RemainingTimeForNextTournament":40})");
  const auto before = Manager().TournamentInfo();
  ASSERT_EQ(before.status, TournamentStatus::COMPETITION);
  for (const char* document : {
           R"({"exist":true,"duration":"7d","now":4294967396,"end_active":200,"endTime":300})",  // wraps to 100
           R"({"exist":true,"duration":"7d","now":1e20,"end_active":200,"endTime":300})",
           R"({"exist":true,"duration":"7d","now":250,"end_active":-1e300,"endTime":300})",
           R"({"exist":true,"duration":"7d","now":250,"end_active":200,"endTime":2147483648})",
           R"({"exist":true,"duration":"7d","now":250,"end_active":200,"endTime":300,"rank":-2147483649})",
           R"({"exist":true,"duration":"7d","now":250,"end_active":200,"endTime":"300"})",
           R"({"exist":false,"RemainingTimeForNextTournament":18446744073709551615})",
           R"({"exist":false,"RemainingTimeForNextTournament":[1]})",
       }) {
    SCOPED_TRACE(document);
    const int updates = ui_->UpdateCount();
    const size_t rpcs = server_->Count(CallKind::Rpc);
    log_.Clear();
    EXPECT_NO_THROW(Apply(document));
    const auto after = Manager().TournamentInfo();
    EXPECT_EQ(after.status, before.status);
    EXPECT_EQ(after.serverNow, before.serverNow);
    EXPECT_EQ(after.endActive, before.endActive);
    EXPECT_EQ(after.endTime, before.endTime);
    EXPECT_EQ(after.remainingTime, before.remainingTime);
    EXPECT_EQ(after.rank, before.rank);
    EXPECT_EQ(ui_->UpdateCount(), updates);
    EXPECT_EQ(server_->Count(CallKind::Rpc), rpcs) << "nothing is asked for a document left unapplied";
    EXPECT_EQ(log_.Count("Tournament status not applied"), 1u);
  }
  // The ends of the range, and a fraction inside it, still read.
  Apply(R"({"exist":true,"duration":"7d","now":-2147483648,"end_active":2147483647,"endTime":300.9,"rank":1})");
  const auto edges = Manager().TournamentInfo();
  EXPECT_EQ(edges.serverNow, -2147483648);
  EXPECT_EQ(edges.endActive, 2147483647);
  EXPECT_EQ(edges.endTime, 300);
  EXPECT_EQ(edges.status, TournamentStatus::COMPETITION);
}

// A wrong "exist" is caught in the document itself, a wrong tournament id only in the player info
// fetched afterwards. In both cases the phase, id, rank and records stay. kResult would bring
// RESULT and rank 1 in place of COMPETITION and rank 2, so a half-applied document would show.
TEST_F(TournamentManagerTest, AFieldOfTheWrongTypeLeavesItsDocumentUnappliedWithOneWarning) {
  Rank({10, 20, 30});
  Apply(R"({"exist":true,"duration":"7d","now":100,"end_active":200,"endTime":300,"rank":2})");
  const auto before = Manager().TournamentInfo();
  ASSERT_EQ(before.status, TournamentStatus::COMPETITION);
  struct Case {
    const char* status;
    const char* playerInfo;
    const char* warning;
  } cases[] = {
      {R"({"exist":"yes","duration":"7d","now":250,"end_active":200,"endTime":300})", nullptr, "\"exist\" is not a boolean"},
      {R"({"exist":1})", nullptr, "\"exist\" is not a boolean"},
      {R"({"exist":[true],"RemainingTimeForNextTournament":9})", nullptr, "\"exist\" is not a boolean"},
      {kResult, R"({"tournamentId":12})", "\"tournamentId\" is not a text"},
      {kResult, R"({"tournamentId":null})", "\"tournamentId\" is not a text"},
      {kResult, R"({"other":1})", "\"tournamentId\" is not a text"},
      {kResult, R"(["weekly-12"])", "\"tournamentId\" is not a text"},
      {kResult, "not json", "\"tournamentId\" is not a text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.status) + " / " + (c.playerInfo ? c.playerInfo : "-"));
    // A case without player info of its own gets the valid answer, so its one warning can come
    // only from the status document.
    server_->SetRpcPayload("get_tournament_player_info", c.playerInfo ? c.playerInfo : R"({"tournamentId":"weekly-12"})");
    const int updates = ui_->UpdateCount();
    const size_t lists = server_->Count(CallKind::ListRecords);
    log_.Clear();
    EXPECT_NO_THROW(Apply(c.status));
    const auto after = Manager().TournamentInfo();
    EXPECT_EQ(after.status, before.status);
    EXPECT_EQ(after.tournamentId, before.tournamentId);
    EXPECT_EQ(after.rank, before.rank);
    EXPECT_EQ(after.tournamentRecords.Records.size(), before.tournamentRecords.Records.size());
    EXPECT_EQ(ui_->UpdateCount(), updates);
    EXPECT_EQ(server_->Count(CallKind::ListRecords), lists) << "no ranking is listed without a tournament id";
    EXPECT_EQ(log_.Texts(engine::LogType::Warning).size(), 1u);
    EXPECT_TRUE(log_.Contains(c.warning));
  }
  // A null "exist" reads as absent, as a null number reads 0.
  Apply(R"({"exist":null,"RemainingTimeForNextTournament":9})");
  EXPECT_EQ(Manager().TournamentInfo().status, TournamentStatus::IDLE);
}

// The status is fetched once but applied twice, before and after the post, so the second pass
// lists a ranking that can include the new score. Each pass asks for the player info, which gives
// the four calls and two screen updates.
TEST_F(TournamentManagerTest, APendingScoreAppliesTheSameStatusTwiceAroundThePost) {
  server_->SetRpcPayload("get_tournament_status", kCompetition);
  server_->RegisterRpc("post_tournament_score", [](auto&) { return std::string(); });
  Fresh();
  // Scores are posted only during a competition, so the manager must be in that phase before the
  // score is set.
  Apply(kCompetition);  // the player takes part, so the score counts
  engine::Prefs().SetInt("tournamentScore", 25);
  server_->ClearCalls();
  int updates = ui_->UpdateCount();
  Manager().Initialize();
  Settle();
  std::vector<std::string> rpcs;
  for (auto& call : server_->Calls(CallKind::Rpc)) rpcs.push_back(call.args["id"]);
  EXPECT_EQ(rpcs, (std::vector<std::string>{"get_tournament_status", "get_tournament_player_info", "post_tournament_score",
                                            "get_tournament_player_info"}));
  EXPECT_EQ(ui_->UpdateCount(), updates + 2);
  EXPECT_EQ(engine::Prefs().GetInt("tournamentScore"), 0);
}

TEST_F(TournamentManagerTest, TheSessionBecomingReadyStartsARefresh) {
  server_->SetRpcPayload("get_tournament_status", R"({"exist":true})");
  // SetUp() has already signed in, which is too early for this test. Its objects are released and
  // the game launched again, so that the manager exists before the session does.
  manager_.reset();
  screens_.reset();
  Relaunch();
  Launch();
  server_->CreateLeaderboard("weekly-12", gameserver::ApiOverrideOperator::Best);
  auto object = engine::GameObject::Create("TournamentManager");
  object->AddComponent<TournamentManager>();
  RunFor(20ms);
  server_->ClearCalls();
  // Consent leads to the sign-in, whose ready notification makes the manager read the status. The
  // test never calls Initialize() itself.
  AllowAnalytics();
  Settle();
  EXPECT_EQ(TournamentManager::instance()->TournamentInfo().status, TournamentStatus::JOIN);
}

// A player who has made no profile yet: the game server has no session for them.
class TournamentWithoutSessionTest : public OnlineFixture {};

TEST_F(TournamentWithoutSessionTest, NothingIsAskedUntilASessionExistsThenTheTournamentIsRead) {
  server_->SetRpcPayload("get_tournament_status", R"({"exist":true})");
  Launch();
  AllowAnalytics();
  engine::GameObject::Create("TournamentManager")->AddComponent<TournamentManager>();
  RunFor(20ms);
  ASSERT_FALSE(Controller().IsInitialized());
  engine::Prefs().SetInt("tournamentScore", 5);
  server_->ClearCalls();
  log_.Clear();

  TournamentManager::instance()->Initialize();
  TournamentManager::instance()->JoinTournament();
  Settle();
  // One line for the refresh and one for the join. Both stop there, so the phase stays OFFLINE and
  // the pending 5 is kept.
  EXPECT_EQ(log_.Count("session doesnt exist"), 2u);
  EXPECT_TRUE(log_.Texts(engine::LogType::Error).empty());
  EXPECT_TRUE(server_->Calls().empty());
  EXPECT_EQ(TournamentManager::instance()->TournamentInfo().status, TournamentStatus::OFFLINE);
  EXPECT_EQ(engine::Prefs().GetInt("tournamentScore"), 5);

  // The profile is saved, and the sign-in starts as the avatar window starts it.
  SaveProfile();
  sudoku::NakamaConsentGate::Start();
  Settle();
  ASSERT_TRUE(Controller().IsInitialized());
  EXPECT_EQ(TournamentManager::instance()->TournamentInfo().status, TournamentStatus::JOIN);
  // Just the status request: a player who has not joined needs no player info, and the pending
  // score is not posted outside a competition.
  EXPECT_EQ(server_->Count(CallKind::Rpc), 1u);
  EXPECT_TRUE(log_.Texts(engine::LogType::Error).empty());
}

// A reward needs the result phase and a rank from 1 to 3. Rank 0 and rank 4 lie just outside, and
// the three ranked players meet the minimum that the next test checks.
TEST_F(TournamentManagerTest, TheRewardGoesToThePlacesThatTheClaimPays) {
  Rank({30, 20, 10});
  struct Case {
    const char* document;
    bool hasReward;
  } cases[] = {
      {kCompetition, false},
      {R"({"exist":true})", false},
      {R"({"exist":false})", false},
      {R"({"exist":true,"duration":"7d","now":250,"end_active":200,"endTime":300,"rank":1})", true},
      {R"({"exist":true,"duration":"7d","now":250,"end_active":200,"endTime":300,"rank":3})", true},
      {R"({"exist":true,"duration":"7d","now":250,"end_active":200,"endTime":300,"rank":4})", false},
      {R"({"exist":true,"duration":"7d","now":250,"end_active":200,"endTime":300,"rank":0})", false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.document);
    Fresh();
    Apply(c.document);
    EXPECT_EQ(Manager().HasReward(), c.hasReward);
  }
}

TEST_F(TournamentManagerTest, ARankingOfFewerThanThreeOrAClaimedWeekHasNoReward) {
  Rank({30, 20});
  Apply(kResult);
  EXPECT_FALSE(Manager().HasReward());
  // The first two players are the same accounts as before, so this adds only the third row and
  // lifts the ranking to the minimum of three.
  Rank({30, 20, 10});
  Apply(kResult);
  EXPECT_TRUE(Manager().HasReward());
  // The claim marker's key is the tournament id followed directly by the year: "weekly-12" and
  // "2026".
  engine::Prefs().SetInt("weekly-122026", 1);
  EXPECT_FALSE(Manager().HasReward());
}

// Ranks 1, 2 and 3 pay 3, 2 and 1 hints, and rank 4 pays none. A stored value of -1 means that no
// count is saved, and 3 hints are then assumed: 3 + 3 = 6. A saved 0 stays 0, so rank 3 ends with
// 1.
TEST_F(TournamentManagerTest, TheClaimPaysThreeTwoOrOneHintsOncePerYear) {
  struct Case {
    int rank, stored, hints, after;
  } cases[] = {{1, -1, 3, 6}, {2, 5, 2, 7}, {3, 0, 1, 1}, {4, 2, 0, 2}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.rank);
    // All cases share one tournament id, so the marker of the previous claim would otherwise block
    // this one.
    engine::Prefs().DeleteAll();
    if (c.stored >= 0) sudoku::HintGift::SetCount(c.stored);
    sudoku::TournamentInfo info;
    info.status = TournamentStatus::RESULT;
    info.tournamentId = "weekly-12";
    info.rank = c.rank;
    log_.Clear();
    EXPECT_EQ(Manager().ClaimReward(info), c.hints);
    EXPECT_EQ(sudoku::HintGift::Count(), c.after);
    EXPECT_TRUE(log_.Contains("user rewarded with " + std::to_string(c.hints) + " hints"));
    // The marker is written even for rank 4, which was paid nothing.
    EXPECT_EQ(engine::Prefs().GetInt("weekly-122026"), 1);
    EXPECT_EQ(Manager().ClaimReward(info), 0) << "a second claim adds nothing";
    EXPECT_EQ(sudoku::HintGift::Count(), c.after);
  }
}

TEST_F(TournamentManagerTest, TheClaimMarkerIsKeyedOnTheLocalYear) {
  // 23:30 UTC on 31 December 2026 is 00:30 on 1 January 2027 at an offset of one hour, so the key
  // carries 2027.
  Clock().SetUtc(std::chrono::sys_days{std::chrono::year{2026} / 12 / 31} + 23h + 30min);
  Clock().SetLocalOffset(1h);
  EXPECT_EQ(TournamentManager::ClaimMarkerKey("weekly-12"), "weekly-122027");
}

// Week 1 begins on the month's first Monday, 6 May in 2024, so Sunday 12 May is still week 1 and
// 31 May, 25 days on, is week 4. Days before that Monday continue the previous month: 1 May is 30
// days after Monday 1 April, which makes it week 5.
TEST(TournamentCalendarTest, WeekOfMonthCountsFromTheFirstMonday) {
  using namespace std::chrono;
  auto at = [](year_month_day day, hours h = 0h) {
    // Seconds since 1970 fit in an int32 until January 2038, which is enough for the dates used
    // here.
    return static_cast<int32_t>(duration_cast<seconds>((sys_days{day} + h).time_since_epoch()).count());
  };
  struct Case {
    int32_t time;
    int week;
  } cases[] = {
      {at(2024y / 5 / 6), 1},  {at(2024y / 5 / 12, 23h), 1}, {at(2024y / 5 / 13), 2},
      {at(2024y / 5 / 31, 12h), 4}, {at(2024y / 5 / 1, 12h), 5}, {at(2024y / 1 / 1), 1},
      {at(2023y / 1 / 1), 4},  // a Sunday before January's first Monday counts from December's
  };
  for (auto& c : cases) EXPECT_EQ(TournamentManager::GetWeekNumberOfMonth(c.time), c.week) << c.time;
  EXPECT_EQ(TournamentManager::FromUnixTime(at(2024y / 5 / 6)), sys_days{2024y / 5 / 6});
}

// A tick is 100 ns, so ten million make a second. The second value is one tick short of the next
// second and still gives 1714953600. The third is -1.5 s and gives -1, where rounding down would
// give -2.
TEST(NakamaExtensionsTest, SecondsSinceTheEpochTruncateTowardZero) {
  using sudoku::NakamaExtensions;
  using Ticks = NakamaExtensions::Ticks;
  EXPECT_EQ(NakamaExtensions::GetDateTimeAsSeconds(NakamaExtensions::DateTime(Ticks(0))), 0);
  EXPECT_EQ(NakamaExtensions::GetDateTimeAsSeconds(NakamaExtensions::DateTime(Ticks(17149536009999999))), 1714953600);
  EXPECT_EQ(NakamaExtensions::GetDateTimeAsSeconds(NakamaExtensions::DateTime(Ticks(-15000000))), -1);
}

}  // namespace
}  // namespace online_test
