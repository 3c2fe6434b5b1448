#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/competition/leaderboard/LeaderboardRestControllerApi.h"
#include "api/competition/leaderboard/RankingRestControllerApi.h"
#include "api/competition/leaderboard/ScoreRestControllerApi.h"
#include "tests/support/ClientTestSupport.h"

namespace {

using namespace Velmo::BLeaderboardApi::Api;
using testing_support::MissingArgument;
using testing_support::Reply;
using Velmo::BLeaderboardApi::Client::ApiException;
using Velmo::BLeaderboardApi::Client::Configuration;
using Velmo::Client::Json;
namespace Model = Velmo::BLeaderboardApi::Model;

const std::string kBoard =
    R"({"id":"00000000-0000-0000-0000-0000000000b1","name":"world","type":"MONTHLY","region":"WORLD_WIDE",)"
    R"("period":"2024-01"})";
const std::string kRow =
    R"({"rank":2,"value":900,"profile":{"userId":"00000000-0000-0000-0000-0000000000c2","displayName":"Bea",)"
    R"("avatarIconUrl":"u","avatarIconIndex":1,"backgroundIndex":0,"frameIndex":4}})";

Model::RankingRequest Query() {
  return Model::RankingRequest(Model::RankingRequest::RegionEnum::WORLDWIDE, "2024-01", 10, 2, 5);
}
constexpr const char* kQueryJson =
    R"({"region":"WORLD_WIDE","period":"2024-01","referenceRank":10,"threshold":2,"size":5})";

struct Apis {
  std::shared_ptr<LeaderboardRestControllerApi> boards;
  std::shared_ptr<RankingRestControllerApi> rankings;
  std::shared_ptr<ScoreRestControllerApi> scores;
};

class LeaderboardEndpointsTest : public testing_support::LoopbackEndpointTest {
 protected:
  // The configuration the back-end session builds: token and game id, here towards the loopback server.
  std::shared_ptr<const Configuration> SessionConfiguration() const {
    return ServerConfiguration<Configuration>("tok-2", "game-2");
  }
  Apis MakeApis() const {
    return {std::make_shared<LeaderboardRestControllerApi>(SessionConfiguration()),
            std::make_shared<RankingRestControllerApi>(SessionConfiguration()),
            std::make_shared<ScoreRestControllerApi>(SessionConfiguration())};
  }

  testing_support::FacadeJsonDefaults jsonDefaults_;
};

struct Exchange {
  const char* label;
  const char* method;
  std::string path;    // decoded, as the server routes it
  std::string target;  // as sent, escaped, with the query
  std::optional<std::string> body;  // exact JSON sent; none: no body and no Content-Type
  Reply reply;
  std::function<void(Apis&)> call;  // makes the call and checks the decoded result
};

// Every operation, rotating through the four forms: verb, raw target with escaped segments and
// the query in order, identity headers, the exact ranking body, and the decoded answer.
TEST_F(LeaderboardEndpointsTest, EveryOperationSendsItsRequestAndDecodesItsAnswer) {
  const Exchange exchanges[] = {
      {"AllLeaderboards", "GET", "/v1/leaderboards", "/v1/leaderboards", std::nullopt,
       Reply::Json(200, "[" + kBoard + "]"),
       [](Apis& apis) {
         const Leaderboards boards = apis.boards->AllLeaderboards();
         ASSERT_EQ(boards.size(), 1u);
         EXPECT_EQ(boards[0].Type, Model::Leaderboard::TypeEnum::MONTHLY);
         EXPECT_EQ(boards[0].Period, "2024-01");
       }},
      {"LeaderboardByPeriodAndRegion", "GET", "/v1/leaderboards/region/r/period/p",
       "/v1/leaderboards/region/r/period/p", std::nullopt, Reply::Json(200, "[]"),
       [](Apis& apis) { EXPECT_TRUE(apis.boards->LeaderboardByPeriodAndRegionWithHttpInfo("p", "r").Data().empty()); }},
      {"LeaderboardsByPeriod empty", "GET", "/v1/leaderboards/period/", "/v1/leaderboards/period/", std::nullopt,
       Reply::Json(200, "[" + kBoard + "]"),
       [](Apis& apis) { EXPECT_EQ(Run(apis.boards->LeaderboardsByPeriodAsync("")).size(), 1u); }},
      {"LeaderboardsByRegion", "GET", "/v1/leaderboards/region/a b/c", "/v1/leaderboards/region/a%20b%2Fc",
       std::nullopt, Reply::Json(200, "[" + kBoard + "]"),
       [](Apis& apis) {
         auto response = Run(apis.boards->LeaderboardsByRegionWithHttpInfoAsync("a b/c"));
         EXPECT_EQ(response.Data()[0].Region, Model::Leaderboard::RegionEnum::WORLDWIDE);
       }},
      {"Regions", "GET", "/v1/leaderboards/regions", "/v1/leaderboards/regions", std::nullopt,
       Reply::Json(200, R"(["PL","WORLD_WIDE","EU"])"),
       [](Apis& apis) { EXPECT_EQ(apis.boards->Regions(), (std::vector<std::string>{"PL", "WORLD_WIDE", "EU"})); }},
      {"NeighborRankings", "POST", "/v1/rankings/neighbors", "/v1/rankings/neighbors", kQueryJson,
       Reply::Json(200, "[" + kRow + "]"),
       [](Apis& apis) {
         auto response = apis.rankings->NeighborRankingsWithHttpInfo(Query());
         EXPECT_EQ(response.Data()[0].Profile->DisplayName, "Bea");
       }},
      {"TopRankings", "POST", "/v1/rankings/top", "/v1/rankings/top", kQueryJson,
       Reply::Json(200, "[" + kRow + "," + kRow + "]"),
       [](Apis& apis) { EXPECT_EQ(Run(apis.rankings->TopRankingsAsync(Query())).size(), 2u); }},
      {"UserNeighborRankings", "POST", "/v1/rankings/user-neighbors", "/v1/rankings/user-neighbors",
       R"({"region":"AE","referenceRank":0,"threshold":0,"size":0})", Reply::Json(200, "[" + kRow + "]"),
       [](Apis& apis) {
         auto response = Run(apis.rankings->UserNeighborRankingsWithHttpInfoAsync(Model::RankingRequest()));
         EXPECT_EQ(response.Data()[0].Value, 900);
       }},
      {"SubmitScore", "POST", "/v1/scores", "/v1/scores?region=r&value=42", std::nullopt, Reply::Json(200, ""),
       [](Apis& apis) { apis.scores->SubmitScore("r", 42); }},
      {"SubmitScore negative", "POST", "/v1/scores", "/v1/scores?region=a%20b&value=-7", std::nullopt,
       Reply::Json(200, ""),
       [](Apis& apis) {
         // An empty answer is untyped null.
         EXPECT_TRUE(apis.scores->SubmitScoreWithHttpInfo("a b", -7).Data().is_null());
       }},
      {"SubmitScore zero", "POST", "/v1/scores", "/v1/scores?region=&value=0", std::nullopt,
       Reply::Json(200, R"({"accepted":true})"),
       [](Apis& apis) {
         EXPECT_EQ(Run(apis.scores->SubmitScoreWithHttpInfoAsync("", 0)).Data(), Json({{"accepted", true}}));
         Run(apis.scores->SubmitScoreAsync("", 0));
       }},
  };

  for (const Exchange& exchange : exchanges) {
    SCOPED_TRACE(exchange.label);
    server_.Route(exchange.method, exchange.path, exchange.reply);
    Apis apis = MakeApis();
    const std::size_t before = server_.Count();
    exchange.call(apis);
    const auto received = server_.Received();
    ASSERT_GT(received.size(), before);
    for (std::size_t i = before; i < received.size(); ++i) {
      const testing_support::ReceivedRequest& request = received[i];
      EXPECT_EQ(request.Method, exchange.method);
      EXPECT_EQ(request.Target, exchange.target);
      EXPECT_EQ(request.Header("Accept"), "application/json");
      EXPECT_EQ(request.Header("X-GAME-ID"), "game-2");  // the server trims the trailing blank
      EXPECT_EQ(request.Header("Authorization"), "Bearer tok-2");
      EXPECT_FALSE(request.HasHeader("X-BUILD-KEY"));
      if (exchange.body) {
        EXPECT_EQ(request.Body, *exchange.body);
        EXPECT_EQ(request.Header("Content-Type"), "application/json; charset=utf-8");
      } else {
        EXPECT_EQ(request.Body, "");
        EXPECT_FALSE(request.HasHeader("Content-Type"));
      }
    }
  }
}

// A missing text or request fails with ApiException 400 before anything is sent, in the blocking
// forms at the call and in the asynchronous forms through their task.
TEST_F(LeaderboardEndpointsTest, MissingRequiredArgumentsAreRefusedBeforeSending) {
  Apis apis = MakeApis();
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
  EXPECT_THROW(Run(std::move(task)), ApiException);
  EXPECT_EQ(server_.Count(), 0u);
}

// An answer of 400 or more is the leaderboard copy's ApiException naming the bare operation.
TEST_F(LeaderboardEndpointsTest, AnErrorStatusNamesTheOperationInEachClass) {
  server_.Route("GET", "/v1/leaderboards/regions", Reply::Json(404, "no regions"));
  server_.Route("POST", "/v1/rankings/top", Reply::Json(400, R"({"error":"size"})"));
  server_.Route("POST", "/v1/scores", Reply::Text(409, "late"));
  Apis apis = MakeApis();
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
    auto error = testing_support::ErrorOf<ApiException>(c.call);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ErrorCode(), c.status);
    EXPECT_STREQ(error->what(), c.message);
  }
}

}  // namespace
