/*
 * Checks what the game sends to the game server and how it reads the answers: exact payload text,
 * the leaderboard pass, the tournament calls and the ranking window's handling of bad rows. Unsent
 * points wait in the preferences under "leaderboardScore" and "tournamentScore". A win adds to
 * them, a successful call takes off just the amount it sent, and a failed call leaves them alone.
 * The tests set a pending score or a listing, run a controller call to its end, and compare the
 * server's record with what is still pending.
 */
#include "online/AvatarManager.h"
#include "platform/gameserver/ApiResponseException.h"
#include "online/NakamaPayloads.h"
#include "online/TournamentManager.h"
#include "save/SudokuUtility.h"
#include "screens/LeaderboardWindow.h"
#include "tests/support/OnlineFixture.h"

using namespace std::chrono_literals;
using gameserver::ApiLeaderboardRecord;
using gameserver::ApiLeaderboardRecordList;
using sudoku::LeaderboardWindow;
using sudoku::NakamaPayloads;

namespace online_test {
namespace {

// Only the nickname needs escaping: quotes, backslashes and control characters change, while a
// slash and letters outside ASCII pass through as they are. Scores and avatars are written as
// given, negative ones included.
TEST(TournamentPayloadTest, IsByteExactAndValidJsonForAnyNickname) {
  struct Case {
    int64_t score;
    int avatar;
    std::string nickname, escaped;
  } cases[] = {
      {120, 3, "Solver7", "Solver7"},
      {0, -1, "", ""},
      {-5, 11, "say \"hi\"", "say \\\"hi\\\""},
      {7, 2, "back\\slash", "back\\\\slash"},
      {9, 0, "tab\there\nnew\x01\x1f", "tab\\there\\nnew\\u0001\\u001f"},
      {1, 4, "Çözücü ✓/", "Çözücü ✓/"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.nickname);
    auto payload = NakamaPayloads::TournamentPayload(c.score, c.avatar, c.nickname);
    // The uneven spaces are part of the expected text, so a tidier layout fails here even though
    // it would still parse. Parsing the payload back then proves that the escaping loses nothing.
    EXPECT_EQ(payload, "{ \"tournamentScore\" : " + std::to_string(c.score) + ",  \"metadata\" : { \"avatarID\" :" +
                           std::to_string(c.avatar) + ", \"nickname\" : \"" + c.escaped + "\"} }");
    auto parsed = nlohmann::json::parse(payload);
    EXPECT_EQ(parsed["tournamentScore"], c.score);
    EXPECT_EQ(parsed["metadata"]["avatarID"], c.avatar);
    EXPECT_EQ(parsed["metadata"]["nickname"], c.nickname);
    // The record on the global board names the avatar "avatar", the tournament payload "avatarID".
    // Parsed values are compared here, so the spacing of this text is free.
    auto metadata = nlohmann::json::parse(NakamaPayloads::GlobalRecordMetadata(c.nickname, c.avatar));
    EXPECT_EQ(metadata, (nlohmann::json{{"nickname", c.nickname}, {"avatar", c.avatar}}));
  }
  EXPECT_EQ(NakamaPayloads::TournamentPayload(120, 3, "Solver7"),
            R"({ "tournamentScore" : 120,  "metadata" : { "avatarID" :3, "nickname" : "Solver7"} })");
}

class RemoteCallsTest : public OnlineFixture {
 protected:
  LeaderboardWindow& Window() {
    // The local handle is dropped on return, so the returned reference stays good only as long as
    // the engine itself holds the object.
    auto object = engine::GameObject::Create("LeaderboardWindow");
    return object->AddComponent<LeaderboardWindow>();
  }
  // A tournament manager whose state is a running competition of "weekly-12".
  sudoku::TournamentManager& Competition() {
    // The player info names "weekly-12", and the manager then lists the board of that name, so
    // both must exist before the status document is applied.
    server_->CreateLeaderboard("weekly-12", gameserver::ApiOverrideOperator::Best);
    server_->SetRpcPayload("get_tournament_player_info", R"({"tournamentId":"weekly-12"})");
    auto object = engine::GameObject::Create("TournamentManager");
    auto& manager = object->AddComponent<sudoku::TournamentManager>();
    // A new manager clears its state on its first frame. Applying the document before that frame
    // would see the phase wiped again.
    RunFor(20ms);
    engine::RunToCompletion(
        manager.InitializeWithStatus(R"({"exist":true,"duration":"7d","now":100,"end_active":200,"endTime":300})"),
        10s);
    EXPECT_EQ(manager.TournamentInfo().status, sudoku::TournamentStatus::COMPETITION);
    return manager;
  }
  // The fallback of -1 keeps a key that was never written apart from a score settled to 0.
  int Pending(const std::string& key) { return engine::Prefs().GetInt(key, -1); }
  // One leaderboard pass: it writes the pending score, if there is one, and then reads the two
  // listings. A failure is thrown to the caller.
  void Pass() { engine::RunToCompletion(Controller().UpdateBucketedLeaderboardRecords(), 10s); }
};

TEST_F(RemoteCallsTest, WithoutASessionNothingIsSent) {
  SaveProfile();
  Launch();
  auto& controller = Controller();
  EXPECT_EQ(engine::RunToCompletion(controller.GetTournamentStatus(), 1s), "");
  EXPECT_EQ(engine::RunToCompletion(controller.GetTournamentPlayerInfo(), 1s), "");
  EXPECT_EQ(engine::RunToCompletion(controller.JoinTournament(), 1s), "");
  engine::RunToCompletion(controller.UpdateBucketedLeaderboardRecords(), 1s);
  engine::RunToCompletion(controller.RefreshTournamentScore(), 1s);
  // Five calls give four such lines: RefreshTournamentScore looks at the tournament phase and
  // reports that it is OFFLINE instead.
  EXPECT_EQ(log_.Count("session doesnt exist"), 4u);
  EXPECT_TRUE(log_.Contains("cant refresh tournament it is OFFLINE"));
  EXPECT_TRUE(server_->Calls().empty());
}

TEST_F(RemoteCallsTest, APendingLeaderboardScoreIsSentAndSettledOnlyAfterSuccess) {
  engine::Prefs().SetInt("leaderboardScore", 120);
  // The sign-in runs a leaderboard pass of its own, so the score set above goes out without a call
  // to Pass().
  SignIn();
  auto writes = server_->Calls(CallKind::WriteRecord);
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].args["leaderboard"], "global");
  EXPECT_EQ(writes[0].args["score"], 120);
  EXPECT_EQ(writes[0].args["subscore"], 0);
  EXPECT_EQ(writes[0].args["operator"], 0) << "the board's own operator stays in force";
  EXPECT_EQ(writes[0].args["metadata"], R"({"nickname":"Solver7","avatar":3})");
  EXPECT_TRUE(log_.Contains("LD score is written to server as : 120"));
  EXPECT_EQ(Pending("leaderboardScore"), 0);

  // Nothing pending: no write, only the two listings.
  server_->ClearCalls();
  Pass();
  EXPECT_EQ(server_->Count(CallKind::WriteRecord), 0u);
  auto lists = server_->Calls(CallKind::ListRecords);
  ASSERT_EQ(lists.size(), 2u);
  // The first listing fetches the top hundred for everyone. The second names the player as owner,
  // to get the player's own row whatever its rank.
  EXPECT_EQ(lists[0].args["limit"], 100);
  EXPECT_EQ(lists[0].args["ownerIds"], nlohmann::json::array());
  EXPECT_EQ(lists[1].args["limit"], 1);
  EXPECT_EQ(lists[1].args["ownerIds"], nlohmann::json::array({OwnAccount()->userId}));

  // A failed write keeps the score for next time.
  engine::Prefs().SetInt("leaderboardScore", 40);
  server_->Script(CallKind::WriteRecord, ScriptedAnswer::Fail(503));
  EXPECT_THROW(Pass(), gameserver::ApiResponseException);
  EXPECT_EQ(Pending("leaderboardScore"), 40);
  Pass();
  // 120 from the sign-in plus 40 from the repeated write. The write that failed with 503 added
  // nothing, so the score was not counted twice.
  EXPECT_EQ(server_->Score("global", OwnAccount()->userId), 160) << "the global board adds";
  EXPECT_EQ(Pending("leaderboardScore"), 0);
}

// The write of 50 is answered after 1 s, and a win of 30 at 0.5 s raises the pending score to 80.
// Success then takes off the 50 that were sent and leaves 30; setting the key to 0 would lose the
// win. The next pass sends the 30, and the board reaches 80.
TEST_F(RemoteCallsTest, AWinDuringAnInFlightWriteIsSentNextTime) {
  auto profile = engine::GameObject::Create("AvatarManager");
  profile->AddComponent<sudoku::AvatarManager>();
  SignIn();
  engine::Prefs().SetInt("leaderboardScore", 50);
  server_->SetLatency(CallKind::WriteRecord, 1s);
  engine::Spawn(Controller().UpdateBucketedLeaderboardRecords());
  RunFor(500ms);
  sudoku::SudokuUtility::LogScoreAsync(30);
  EXPECT_EQ(Pending("leaderboardScore"), 80);
  RunFor(1s);
  EXPECT_EQ(Pending("leaderboardScore"), 30);
  Pass();
  RunFor(2s);
  EXPECT_EQ(server_->Score("global", OwnAccount()->userId), 80);
  EXPECT_EQ(Pending("leaderboardScore"), 0);
}

TEST_F(RemoteCallsTest, TheTournamentScoreIsPostedOnlyInACompetition) {
  auto profile = engine::GameObject::Create("AvatarManager");
  profile->AddComponent<sudoku::AvatarManager>();
  SignIn();
  auto& manager = Competition();
  server_->RegisterRpc("post_tournament_score", [](auto&) { return std::string("{}"); });
  engine::Prefs().SetInt("tournamentScore", 70);

  server_->Script(CallKind::Rpc, ScriptedAnswer::Fail(500));
  EXPECT_THROW(engine::RunToCompletion(Controller().RefreshTournamentScore(), 10s), gameserver::ApiResponseException);
  EXPECT_EQ(Pending("tournamentScore"), 70) << "kept after a failed post";

  // Drops the player-info call of the setup and the failed post, so the one call found below is
  // the second post.
  server_->ClearCalls();
  server_->SetLatency(CallKind::Rpc, 1s);
  engine::Spawn(Controller().RefreshTournamentScore());
  RunFor(500ms);
  // During a competition a win also counts for the tournament: 70 + 9 = 79 are pending. The post
  // carried 70, so 9 remain afterwards.
  sudoku::SudokuUtility::LogScoreAsync(9);  // a win during the competition lands meanwhile
  RunFor(1s);
  auto posts = server_->Calls(CallKind::Rpc);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].args["id"], "post_tournament_score");
  EXPECT_EQ(posts[0].args["payload"], NakamaPayloads::TournamentPayload(70, 3, "Solver7"));
  EXPECT_EQ(Pending("tournamentScore"), 9);

  // Outside a competition nothing is sent and the score waits.
  engine::RunToCompletion(manager.InitializeWithStatus(R"({"exist":true})"), 10s);
  server_->ClearCalls();
  engine::RunToCompletion(Controller().RefreshTournamentScore(), 10s);
  EXPECT_TRUE(log_.Contains("cant refresh tournament it is JOIN"));
  EXPECT_TRUE(server_->Calls().empty());
  EXPECT_EQ(Pending("tournamentScore"), 9);
}

TEST_F(RemoteCallsTest, JoiningAlwaysSendsAScoreOfZero) {
  SignIn();
  server_->SetRpcPayload("run_tournament_join_logic", R"({"exist":true})");
  // Set so that a join payload built from the pending score would show 44 instead of 0.
  engine::Prefs().SetInt("tournamentScore", 44);
  EXPECT_EQ(engine::RunToCompletion(Controller().JoinTournament(), 10s), R"({"exist":true})");
  auto rpc = server_->Calls(CallKind::Rpc).back();
  EXPECT_EQ(rpc.args["id"], "run_tournament_join_logic");
  EXPECT_EQ(rpc.args["payload"], NakamaPayloads::TournamentPayload(0, 3, "Solver7"));
}

ApiLeaderboardRecord Record(std::string metadata, std::string score, std::string rank) {
  // A braced list is evaluated from left to right, so the owner id reads the rank before the last
  // element moves it away. The same arguments in a normal function call would have no such
  // guarantee.
  return {"global", "owner-" + rank, "user", std::move(score), "0", std::move(metadata), std::move(rank)};
}

// A player at rank 100 is already in the list of a hundred rows, so pinning starts at 101. A rank
// that cannot be read as a number pins nothing.
TEST_F(RemoteCallsTest, TheOwnRowIsPinnedOnlyBelowTheTopHundred) {
  SignIn();
  auto& window = Window();
  struct Case {
    std::string rank;
    bool pinned;
  } cases[] = {{"100", false}, {"not a rank", false}, {"101", true}};  // the window keeps a pinned row
  for (auto& c : cases) {
    SCOPED_TRACE(c.rank);
    ApiLeaderboardRecordList list;
    list.Records = {Record(R"({"nickname":"Ace","avatar":5})", "900", "1")};
    list.OwnerRecords = {Record(R"({"nickname":"Solver7","avatar":3})", "", c.rank)};
    server_->SetListing("global", list);
    Pass();
    ASSERT_TRUE(window.LastRecords().has_value());
    EXPECT_EQ(window.Entries().size(), 1u);
    EXPECT_EQ(window.Pinned().has_value(), c.pinned);
    if (c.pinned) {
      EXPECT_EQ(window.Pinned()->rank, "101");
      // The own record came with an empty score, which is shown as 0.
      EXPECT_EQ(window.Pinned()->score, "0");
      EXPECT_EQ(window.Pinned()->avatarId, 3);
      EXPECT_EQ(window.Pinned()->nickname, "Solver7");
    }
  }
}

// Bad metadata keeps its row but blanks it: one field of the wrong type drops nickname and avatar
// together, as for "Bee". An unreadable score or rank removes the row, so ten records give eight
// entries. The row with the player's own nickname shows the profile's avatar 3 and not the
// record's 9, and avatar 0 becomes -1.
TEST_F(RemoteCallsTest, MalformedRecordsOfOtherPlayersNeverBlankTheRanking) {
  SignIn();
  auto& window = Window();
  ApiLeaderboardRecordList list;
  list.Records = {
      Record(R"({"nickname":"Ace","avatar":5})", "500", "1"),
      Record("not json", "400", "2"),
      Record(R"(["an array"])", "300", "3"),
      Record(R"({"nickname":7,"avatar":2})", "200", "4"),
      Record(R"({"nickname":"Bee","avatar":"two"})", "100", "5"),
      Record(R"({"nickname":"Zero","avatar":0})", "90", "6"),
      Record(R"({"nickname":"Solver7","avatar":9})", "80", "7"),
      Record(R"({"nickname":"Bad score"})", "12x", "8"),
      Record(R"({"nickname":"Bad rank"})", "10", ""),
      Record(R"({"nickname":"No score","avatar":4})", "", "10"),
  };
  list.OwnerRecords = {Record("{broken", "80", "101")};
  server_->SetListing("global", list);
  Pass();
  auto& entries = window.Entries();
  std::vector<std::pair<std::string, int>> seen;
  for (auto& e : entries) seen.emplace_back(e.nickname, e.avatarID);
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"Ace", 5},
                                                            {"", -1},
                                                            {"", -1},
                                                            {"", -1},
                                                            {"", -1},
                                                            {"Zero", -1},
                                                            {"Solver7", 3},
                                                            {"No score", 4}}));
  // An empty score counts as 0 and keeps its row, unlike an empty rank, which costs "Bad rank" its
  // place.
  EXPECT_EQ(entries.back().score, 0);
  // The score "12x" and the empty rank make two rows left out, reported together in one line
  // rather than one line for each.
  EXPECT_EQ(log_.Count("Ranking records left out, score or rank not a number: 2"), 1u);
  // The pinned row follows the same rule: broken metadata blanks the name and avatar, but rank 101
  // still pins it.
  ASSERT_TRUE(window.Pinned().has_value());
  EXPECT_EQ(window.Pinned()->nickname, "");
  EXPECT_EQ(window.Pinned()->avatarId, -1);
}

}  // namespace
}  // namespace online_test
