/*
 * Drives the leaderboard, ranking and score API classes against a loopback server, in their
 * blocking and asynchronous forms, with and without HTTP info. The success test is a table of
 * Exchange rows: for each row the base fixture routes the reply, builds fresh endpoint objects
 * through MakeApis, runs the call and compares the requests received. The row's own lambda checks
 * the decoded answer. The other tests cover calls refused before sending and error statuses, where
 * the message must name the operation. A new operation needs a row in each table that applies to
 * it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/competition/leaderboard/LeaderboardRestControllerApi.h"
#include "api/competition/leaderboard/RankingRestControllerApi.h"
#include "api/competition/leaderboard/ScoreRestControllerApi.h"
#include "tests/api/competition/CompetitionTestSupport.h"

namespace leaderboard_endpoints_test {

using namespace Velmo::BLeaderboardApi::Api;
using testing_support::MissingArgument;
using testing_support::Reply;
using Velmo::BLeaderboardApi::Client::ApiException;
using Velmo::BLeaderboardApi::Client::Configuration;
using Velmo::Client::Json;
namespace Model = Velmo::BLeaderboardApi::Model;

// One leaderboard as the service writes it. The wire text WORLD_WIDE stands for the enum member
// WORLDWIDE, so the region check also covers that mapping.
const std::string kBoard =
    R"({"id":"00000000-0000-0000-0000-0000000000b1","name":"world","type":"MONTHLY","region":"WORLD_WIDE",)"
    R"("period":"2024-01"})";
// One ranking row with a nested profile, so decoding has to build the inner object too.
const std::string kRow =
    R"({"rank":2,"value":900,"profile":{"userId":"00000000-0000-0000-0000-0000000000c2","displayName":"Bea",)"
    R"("avatarIconUrl":"u","avatarIconIndex":1,"backgroundIndex":0,"frameIndex":4}})";

// The request whose JSON is kQueryJson; change the two together. The three numbers differ, so
// swapped constructor arguments would show in the body.
Model::RankingRequest Query() {
  return Model::RankingRequest(Model::RankingRequest::RegionEnum::WORLDWIDE, "2024-01", 10, 2, 5);
}
// Compared as exact text with the body received, so member order and the absence of blanks count.
constexpr const char* kQueryJson =
    R"({"region":"WORLD_WIDE","period":"2024-01","referenceRank":10,"threshold":2,"size":5})";

// The type that the Exchange table and ExpectExchanges are instantiated with; each row's call
// receives one and picks the class it needs.
struct Apis {
  std::shared_ptr<LeaderboardRestControllerApi> boards;
  std::shared_ptr<RankingRestControllerApi> rankings;
  std::shared_ptr<ScoreRestControllerApi> scores;
};

class LeaderboardEndpointsTest : public competition_test::CompetitionEndpointTest {
 protected:
  // Each class gets a configuration with the session's token and game id, which is why the rows
  // expect identity headers.
  Apis MakeApis() const {
    return {std::make_shared<LeaderboardRestControllerApi>(SessionConfiguration<Configuration>()),
            std::make_shared<RankingRestControllerApi>(SessionConfiguration<Configuration>()),
            std::make_shared<ScoreRestControllerApi>(SessionConfiguration<Configuration>())};
  }
};

// Every operation, rotating through the four forms: verb, raw target with escaped segments and
// the query in order, identity headers, the exact ranking body, and the decoded answer.
TEST_F(LeaderboardEndpointsTest, EveryOperationSendsItsRequestAndDecodesItsAnswer) {
  // Each row gives the path twice: decoded for routing and raw as sent. For the region "a b/c" the
  // raw form is a%20b%2Fc, as a bare slash would start a new segment. LeaderboardByPeriodAndRegion
  // takes the period first although the path has the region first, so "p", "r" gives
  // region/r/period/p. An empty text is a valid argument and leaves an empty segment or query
  // value.
  const std::vector<competition_test::Exchange<Apis>> exchanges = {
      {"AllLeaderboards", "GET", "/v1/leaderboards", "/v1/leaderboards", true, std::nullopt,
       Reply::Json(200, "[" + kBoard + "]"),
       [](Apis& apis) {
         const Leaderboards boards = apis.boards->AllLeaderboards();
         // Guards the indexing below. A failing ASSERT leaves only this lambda, so the fixture
         // still checks the request and goes on to the next row.
         ASSERT_EQ(boards.size(), 1u);
         EXPECT_EQ(boards[0].Type, Model::Leaderboard::TypeEnum::MONTHLY);
         EXPECT_EQ(boards[0].Period, "2024-01");
       }},
      {"LeaderboardByPeriodAndRegion", "GET", "/v1/leaderboards/region/r/period/p",
       "/v1/leaderboards/region/r/period/p", true, std::nullopt, Reply::Json(200, "[]"),
       [](Apis& apis) { EXPECT_TRUE(apis.boards->LeaderboardByPeriodAndRegionWithHttpInfo("p", "r").Data().empty()); }},
      {"LeaderboardsByPeriod empty", "GET", "/v1/leaderboards/period/", "/v1/leaderboards/period/", true, std::nullopt,
       Reply::Json(200, "[" + kBoard + "]"),
       [](Apis& apis) { EXPECT_EQ(Run(apis.boards->LeaderboardsByPeriodAsync("")).size(), 1u); }},
      {"LeaderboardsByRegion", "GET", "/v1/leaderboards/region/a b/c", "/v1/leaderboards/region/a%20b%2Fc",
       true, std::nullopt, Reply::Json(200, "[" + kBoard + "]"),
       [](Apis& apis) {
         auto response = Run(apis.boards->LeaderboardsByRegionWithHttpInfoAsync("a b/c"));
         // Only the first board is looked at; the reply holds exactly one.
         EXPECT_EQ(response.Data()[0].Region, Model::Leaderboard::RegionEnum::WORLDWIDE);
       }},
      {"Regions", "GET", "/v1/leaderboards/regions", "/v1/leaderboards/regions", true, std::nullopt,
       Reply::Json(200, R"(["PL","WORLD_WIDE","EU"])"),
       [](Apis& apis) { EXPECT_EQ(apis.boards->Regions(), (std::vector<std::string>{"PL", "WORLD_WIDE", "EU"})); }},
      {"NeighborRankings", "POST", "/v1/rankings/neighbors", "/v1/rankings/neighbors", true, kQueryJson,
       Reply::Json(200, "[" + kRow + "]"),
       [](Apis& apis) {
         // The response is kept in a variable so that what Data() gives can be used in the next
         // statement.
         auto response = apis.rankings->NeighborRankingsWithHttpInfo(Query());
         EXPECT_EQ(response.Data()[0].Profile->DisplayName, "Bea");
       }},
      {"TopRankings", "POST", "/v1/rankings/top", "/v1/rankings/top", true, kQueryJson,
       Reply::Json(200, "[" + kRow + "," + kRow + "]"),
       [](Apis& apis) { EXPECT_EQ(Run(apis.rankings->TopRankingsAsync(Query())).size(), 2u); }},
      {"UserNeighborRankings", "POST", "/v1/rankings/user-neighbors", "/v1/rankings/user-neighbors",
       true, R"({"region":"AE","referenceRank":0,"threshold":0,"size":0})", Reply::Json(200, "[" + kRow + "]"),
       [](Apis& apis) {
         // A default request is still sent in full, with the region AE and zeros for the numbers.
         // Its period does not appear in the expected body, because the fixture's JSON defaults
         // leave null members out.
         auto response = Run(apis.rankings->UserNeighborRankingsWithHttpInfoAsync(Model::RankingRequest()));
         EXPECT_EQ(response.Data()[0].Value, 900);
       }},
      {"SubmitScore", "POST", "/v1/scores", "/v1/scores?region=r&value=42", true, std::nullopt, Reply::Json(200, ""),
       [](Apis& apis) { apis.scores->SubmitScore("r", 42); }},
      {"SubmitScore negative", "POST", "/v1/scores", "/v1/scores?region=a%20b&value=-7", true, std::nullopt,
       Reply::Json(200, ""),
       [](Apis& apis) {
         // An empty answer is untyped null.
         EXPECT_TRUE(apis.scores->SubmitScoreWithHttpInfo("a b", -7).Data().is_null());
       }},
      {"SubmitScore zero", "POST", "/v1/scores", "/v1/scores?region=&value=0", true, std::nullopt,
       Reply::Json(200, R"({"accepted":true})"),
       [](Apis& apis) {
         // This row makes two calls, one for each asynchronous form. The fixture checks every
         // request received since the row began, so both must match the same target. The reply
         // here has content, which comes back as an untyped JSON value.
         EXPECT_EQ(Run(apis.scores->SubmitScoreWithHttpInfoAsync("", 0)).Data(), Json({{"accepted", true}}));
         Run(apis.scores->SubmitScoreAsync("", 0));
       }},
  };

  // Apis is named explicitly because a lambda is not a std::function, so the type could not be
  // deduced from the second argument.
  ExpectExchanges<Apis>(exchanges, [this] { return MakeApis(); });
}

// A missing text or request fails with ApiException 400 before anything is sent, in the blocking
// forms at the call and in the asynchronous forms through their task.
TEST_F(LeaderboardEndpointsTest, MissingRequiredArgumentsAreRefusedBeforeSending) {
  Apis apis = MakeApis();
  // Passing std::nullopt stands for a missing argument. With both arguments missing, the first row
  // expects the message to name period, so period is checked before region. The messages carry the
  // class and the bare operation, without the Async or WithHttpInfo suffix of the form called.
  const std::vector<MissingArgument> cases = {
      {[&] { apis.boards->LeaderboardByPeriodAndRegion(std::nullopt, std::nullopt); },
       "Missing required parameter 'period' when calling LeaderboardRestControllerApi->LeaderboardByPeriodAndRegion"},
      {[&] { Run(apis.boards->LeaderboardByPeriodAndRegionWithHttpInfoAsync("p", std::nullopt)); },
       "Missing required parameter 'region' when calling LeaderboardRestControllerApi->LeaderboardByPeriodAndRegion"},
      {[&] { Run(apis.boards->LeaderboardsByPeriodAsync(std::nullopt)); },
       "Missing required parameter 'period' when calling LeaderboardRestControllerApi->LeaderboardsByPeriod"},
      {[&] { apis.boards->LeaderboardsByRegionWithHttpInfo(std::nullopt); },
       "Missing required parameter 'region' when calling LeaderboardRestControllerApi->LeaderboardsByRegion"},
      {[&] { apis.rankings->NeighborRankings(std::nullopt); },
       "Missing required parameter 'rankingRequest' when calling RankingRestControllerApi->NeighborRankings"},
      {[&] { Run(apis.rankings->TopRankingsWithHttpInfoAsync(std::nullopt)); },
       "Missing required parameter 'rankingRequest' when calling RankingRestControllerApi->TopRankings"},
      {[&] { apis.rankings->UserNeighborRankingsWithHttpInfo(std::nullopt); },
       "Missing required parameter 'rankingRequest' when calling RankingRestControllerApi->UserNeighborRankings"},
      {[&] { apis.scores->SubmitScore(std::nullopt, 1); },
       "Missing required parameter 'region' when calling ScoreRestControllerApi->SubmitScore"},
      {[&] { Run(apis.scores->SubmitScoreAsync(std::nullopt, 1)); },
       "Missing required parameter 'region' when calling ScoreRestControllerApi->SubmitScore"},
  };
  testing_support::ExpectRefusedBeforeSending<ApiException>(cases, server_);
  // The asynchronous call itself returns; its task carries the error.
  engine::Task<void> task = apis.scores->SubmitScoreAsync(std::nullopt, 1);
  // The call above stands outside this check, so an exception thrown there would fail the test
  // instead of passing for the task's error. Run takes the task by move, so it is not used again.
  EXPECT_THROW(Run(std::move(task)), ApiException);
  // The task has run to its end by now, and still no request may have arrived.
  EXPECT_EQ(server_.Count(), 0u);
}

// An answer of 400 or more is the leaderboard copy's ApiException naming the bare operation.
TEST_F(LeaderboardEndpointsTest, AnErrorStatusNamesTheOperationInEachClass) {
  // Three different statuses, one for each API class, so an error taken from the wrong route would
  // be noticed. One body is plain text, to show that the message does not depend on JSON.
  server_.Route("GET", "/v1/leaderboards/regions", Reply::Json(404, "no regions"));
  server_.Route("POST", "/v1/rankings/top", Reply::Json(400, R"({"error":"size"})"));
  server_.Route("POST", "/v1/scores", Reply::Text(409, "late"));
  Apis apis = MakeApis();
  // The message is "Error calling", the operation, a colon with a blank, and then the body as
  // received: a JSON body is not decoded. ExpectApiError takes the text after the first such colon
  // as the expected error content, so an operation name must not contain one.
  const struct {
    const char* label;
    std::function<void()> call;
    int status;
    const char* message;
  } cases[] = {
      {"Regions", [&] { Run(apis.boards->RegionsWithHttpInfoAsync()); }, 404, "Error calling Regions: no regions"},
      {"TopRankings", [&] { apis.rankings->TopRankings(Query()); }, 400,
       R"(Error calling TopRankings: {"error":"size"})"},
      {"SubmitScore", [&] { Run(apis.scores->SubmitScoreAsync("r", 1)); }, 409, "Error calling SubmitScore: late"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // If no error comes, the helper's ASSERT ends only the helper, so the remaining rows still
    // run.
    ExpectApiError<ApiException>(c.call, c.status, c.message);
  }
}

}  // namespace
