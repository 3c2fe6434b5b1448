/*
 * Drives the tournament and region clients against a test server with prepared replies, checking
 * the request that goes out and the result that comes back. One table pairs each call with its
 * expected verb, target and reply, and a lambda in the row makes the call and inspects the decoded
 * answer. The shared fixture runs the table and receives a factory for the client objects. A
 * second test sets its error routes by hand, then makes the calls and checks the exception's
 * status and message. The canned JSON constants are built from one another, so they rely on their
 * order of definition.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/competition/tournament/RegionRestControllerApi.h"
#include "api/competition/tournament/TournamentRestControllerApi.h"
#include "tests/api/competition/CompetitionTestSupport.h"

namespace tournament_endpoints_test {

using namespace Velmo::BTournamentApi::Api;
using testing_support::Reply;
using Velmo::BTournamentApi::Client::ApiException;
using Velmo::BTournamentApi::Client::Configuration;
using Velmo::Client::Json;
using Velmo::Client::Uuid;
namespace Model = Velmo::BTournamentApi::Model;

// Parsed from upper case; paths and queries carry the lower-case form.
const Uuid kTournament = *Uuid::Parse("7C9E6679-7425-40DE-944B-E07FC1F90AE7");
// Differs from the tournament id, so a match or ranks path cannot be mistaken for a tournament
// one.
const Uuid kMatch = *Uuid::Parse("00000000-0000-0000-0000-0000000000AB");
// Kept as literals and not formatted from the Uuid values, so a formatting error cannot appear on
// both sides of a comparison. They have to be changed together with the ids above.
constexpr const char* kT = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
constexpr const char* kM = "00000000-0000-0000-0000-0000000000ab";

// Must stay ahead of the strings that splice it in: constants in one file are initialised in order
// of definition, and a later one would still be empty when used.
const std::string kWindow =
    R"({"startDate":"2024-01-15T13:45:30Z","endDate":"2024-01-16T13:45:30Z","remainingTime":60,)"
    R"("currentUtcTime":"2024-01-15T14:00:00Z"})";
const std::string kEvent = R"({"dayOfWeek":"FRIDAY","dateRange":)" + kWindow + "}";
const std::string kMatchJson =
    R"({"id":"00000000-0000-0000-0000-0000000000ab","name":"final","status":"FINISHED","dateRange":)" + kWindow + "}";
const std::string kUser =
    R"({"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","username":"ann","deviceId":"d","vendorAdId":"v",)"
    R"("platform":"ANDROID","region":"DE","game":"sudoku","profile":{"displayName":"Ann","avatarIconUrl":"u"},)"
    R"("gameData":{}})";
// Carries a whole user and a whole match, so decoding a player runs through those models as well.
// The score of 120 is the value that the join and submit rows look for.
const std::string kPlayer = R"({"id":"00000000-0000-0000-0000-0000000000cd","score":120,"status":"ACTIVE","user":)" +
                            kUser + R"(,"match":)" + kMatchJson + "}";
// The region and the last event day are checked by the Tournaments row, so changing either here
// means changing that row.
const std::string kTournamentJson =
    R"({"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","name":"weekly","eventDays":["SATURDAY","SUNDAY"],)"
    R"("eventDuration":120,"matchDuration":10,"region":"WORLD_WIDE","dateRange":)" +
    kWindow + R"(,"matchType":"TIME_BASED","scoreSubmissionType":"REPLACE"})";

// Handed to each row's lambda as one argument, which lets a single table cover both controllers.
struct Apis {
  std::shared_ptr<TournamentRestControllerApi> tournaments;
  std::shared_ptr<RegionRestControllerApi> regions;
};

class TournamentEndpointsTest : public competition_test::CompetitionEndpointTest {
 protected:
  // Asks for a session configuration once per client and builds a new pair on each call; this
  // class keeps no clients between calls.
  Apis MakeApis() const {
    return {std::make_shared<TournamentRestControllerApi>(SessionConfiguration<Configuration>()),
            std::make_shared<RegionRestControllerApi>(SessionConfiguration<Configuration>())};
  }
};

// Every operation once, rotating through the four forms: verb, raw target with its query in
// order, headers, no body, and the answer decoded into the operation's result.
TEST_F(TournamentEndpointsTest, EveryOperationSendsItsRequestAndDecodesItsAnswer) {
  // Copied into std::string so that a literal can be joined to them with +, which two character
  // pointers do not allow.
  const std::string t = kT;
  const std::string m = kM;
  // The path and the raw target are equal except in the SubmitScore rows, where the target adds
  // the query. Those rows show that extreme values are still sent: an all-zero player id, a
  // negative score of -5 and a score of 0 all appear in the query. The flag after the target is
  // false for Regions alone. The expected body is nullopt in each row, the POST ones included,
  // because SubmitScore passes its arguments in the query.
  const std::vector<competition_test::Exchange<Apis>> exchanges = {
      {"ActiveEvent", "GET", "/v1/tournaments/active-event/" + t, "/v1/tournaments/active-event/" + t,
       true, std::nullopt, Reply::Json(200, kEvent),
       [](Apis& apis) {
         EXPECT_EQ(apis.tournaments->ActiveEvent(kTournament)->DayOfWeek, Model::Event::DayOfWeekEnum::FRIDAY);
       }},
      {"ActivePlayer", "GET", "/v1/tournaments/active-player/" + t, "/v1/tournaments/active-player/" + t,
       true, std::nullopt, Reply::Json(200, kPlayer),
       [](Apis& apis) {
         auto response = apis.tournaments->ActivePlayerWithHttpInfo(kTournament);
         EXPECT_EQ(response.StatusCode(), 200);
         EXPECT_EQ(response.Data()->User->Region, Model::User::RegionEnum::DE);
         // This is the status of the nested match, FINISHED, and not the player's own status,
         // which is ACTIVE in the reply.
         EXPECT_EQ(response.Data()->Match->Status, Model::Match::StatusEnum::FINISHED);
       }},
      {"EventInfo", "GET", "/v1/tournaments/event-info/" + t, "/v1/tournaments/event-info/" + t, true, std::nullopt,
       Reply::Json(200, R"({"active":true,"eventData":)" + kEvent + "}"),
       [](Apis& apis) {
         // The row lambdas capture nothing, so they can use only their argument, constants and
         // helpers callable without an object, such as Run, which yields the result of an
         // asynchronous call.
         auto info = Run(apis.tournaments->EventInfoAsync(kTournament));
         EXPECT_TRUE(info->Active);
         // The 60 is the remainingTime of the shared window, reached through eventData and
         // dateRange.
         EXPECT_EQ(info->EventData->DateRange->RemainingTime, 60);
       }},
      {"JoinTournament", "GET", "/v1/tournaments/join/" + t, "/v1/tournaments/join/" + t, true, std::nullopt,
       Reply::Json(200, kPlayer),
       [](Apis& apis) {
         auto response = Run(apis.tournaments->JoinTournamentWithHttpInfoAsync(kTournament));
         EXPECT_EQ(response.Data()->Score, 120);
       }},
      {"LastMatch", "GET", "/v1/tournaments/last-match/" + t, "/v1/tournaments/last-match/" + t, true, std::nullopt,
       Reply::Json(200, kMatchJson),
       [](Apis& apis) { EXPECT_EQ(apis.tournaments->LastMatch(kTournament)->Name, "final"); }},
      {"LeaveTournament", "GET", "/v1/tournaments/leave/" + t, "/v1/tournaments/leave/" + t, true, std::nullopt,
       Reply::Json(200, R"({"left":true})"),
       [](Apis& apis) {
         // The plain form discards the answer; the WithHttpInfo forms give it untyped.
         apis.tournaments->LeaveTournament(kTournament);
         // This row makes three calls to the same target, so its reply has to be available more
         // than once.
         EXPECT_EQ(apis.tournaments->LeaveTournamentWithHttpInfo(kTournament).Data(), Json({{"left", true}}));
         Run(apis.tournaments->LeaveTournamentAsync(kTournament));
       }},
      {"Match", "GET", "/v1/tournaments/match/" + m, "/v1/tournaments/match/" + m, true, std::nullopt,
       Reply::Json(200, kMatchJson),
       [](Apis& apis) {
         auto response = apis.tournaments->MatchWithHttpInfo(kMatch);
         // The comparison is between Uuid values, so the lower case in the reply and the upper
         // case the constant was parsed from do not matter.
         EXPECT_EQ(response.Data()->Id, kMatch);
       }},
      {"Matches", "GET", "/v1/tournaments/matches/" + t, "/v1/tournaments/matches/" + t, true, std::nullopt,
       Reply::Json(200, "[" + kMatchJson + "," + kMatchJson + "]"),
       [](Apis& apis) { EXPECT_EQ(Run(apis.tournaments->MatchesAsync(kTournament)).size(), 2u); }},
      {"NextEvent", "GET", "/v1/tournaments/next-event/" + t, "/v1/tournaments/next-event/" + t, true, std::nullopt,
       Reply::Json(200, kEvent),
       [](Apis& apis) {
         EXPECT_EQ(Run(apis.tournaments->NextEventWithHttpInfoAsync(kTournament)).Data()->DateRange->RemainingTime, 60);
       }},
      {"PreviousEvent", "GET", "/v1/tournaments/previous-event/" + t, "/v1/tournaments/previous-event/" + t,
       true, std::nullopt, Reply::Json(200, kEvent),
       [](Apis& apis) { EXPECT_TRUE(apis.tournaments->PreviousEvent(kTournament).has_value()); }},
      {"RanksOfMatch", "GET", "/v1/tournaments/ranks/" + m, "/v1/tournaments/ranks/" + m, true, std::nullopt,
       Reply::Json(200, R"([{"rank":1,"score":50,"createdAt":"2024-01-15T13:45:30Z",)"
                        R"("updatedAt":"2024-01-15T13:45:30Z","user":)" + kUser + "}]"),
       [](Apis& apis) {
         // A plain auto takes its own copy of the list, so it outlives the temporary response.
         auto ranks = apis.tournaments->RanksOfMatchWithHttpInfo(kMatch).Data();
         // ASSERT leaves the lambda here when the list is empty, before its first element is read.
         ASSERT_EQ(ranks.size(), 1u);
         // The JSON member rank is held in VarRank.
         EXPECT_EQ(ranks[0].VarRank, 1);
       }},
      {"SubmitScore", "POST", "/v1/tournaments/submit-score",
       "/v1/tournaments/submit-score?player=00000000-0000-0000-0000-000000000000&score=-5", true, std::nullopt,
       Reply::Json(200, kPlayer),
       [](Apis& apis) { EXPECT_EQ(Run(apis.tournaments->SubmitScoreAsync(Uuid(), -5))->Score, 120); }},
      {"SubmitScore zero", "POST", "/v1/tournaments/submit-score",
       "/v1/tournaments/submit-score?player=" + t + "&score=0", true, std::nullopt, Reply::Json(200, kPlayer),
       [](Apis& apis) { EXPECT_TRUE(apis.tournaments->SubmitScoreWithHttpInfo(kTournament, 0).Data()); }},
      {"Tournaments", "GET", "/v1/tournaments", "/v1/tournaments", true, std::nullopt,
       Reply::Json(200, "[" + kTournamentJson + "]"),
       [](Apis& apis) {
         auto list = Run(apis.tournaments->TournamentsWithHttpInfoAsync()).Data();
         ASSERT_EQ(list.size(), 1u);
         EXPECT_EQ(list[0].Region, Model::Tournament::RegionEnum::WORLDWIDE);
         // The reply lists SATURDAY before SUNDAY, so finding SUNDAY last shows that the order of
         // the days is kept.
         EXPECT_EQ(list[0].EventDays->back(), Model::Tournament::EventDaysEnum::SUNDAY);
       }},
      {"TournamentsOfMine", "GET", "/v1/tournaments/mine", "/v1/tournaments/mine", true, std::nullopt,
       Reply::Json(200, "[]"),
       [](Apis& apis) { EXPECT_TRUE(apis.tournaments->TournamentsOfMine().empty()); }},
      {"Regions", "GET", "/regions", "/regions", false, std::nullopt,
       Reply::Json(200, R"(["EU","North America","WORLD_WIDE"])"),
       [](Apis& apis) {
         // Regions come back as plain strings and not as enum members, so a name with a space,
         // such as North America, passes through unchanged.
         EXPECT_EQ(Run(apis.regions->RegionsAsync()), (std::vector<std::string>{"EU", "North America", "WORLD_WIDE"}));
       }},
  };

  // Passes a factory instead of finished clients, which leaves the moment of creation to the
  // helper. It captures this because MakeApis is a member function.
  ExpectExchanges<Apis>(exchanges, [this] { return MakeApis(); });
}

// An answer of 400 or more is the tournament copy's ApiException naming the bare operation, in
// the blocking and the asynchronous forms.
TEST_F(TournamentEndpointsTest, AnErrorStatusNamesTheOperation) {
  // Both routes are registered before any call is made. One reply is JSON and the other plain
  // text, to show that the body enters the message exactly as received.
  server_.Route("GET", std::string("/v1/tournaments/active-player/") + kT, Reply::Json(404, R"({"error":"none"})"));
  server_.Route("GET", "/regions", Reply::Text(503, "later"));
  // The callables below hold this object by reference, so it has to live until the loop has
  // finished.
  Apis apis = MakeApis();
  // The message is the operation name followed by the raw body: status 503 with the body later
  // gives "Error calling Regions: later". The status is compared separately, since it does not
  // appear in that text.
  const struct {
    const char* label;
    std::function<void()> call;
    int status;
    const char* message;
  } cases[] = {
      {"ActivePlayer", [&] { apis.tournaments->ActivePlayer(kTournament); }, 404,
       R"(Error calling ActivePlayer: {"error":"none"})"},
      {"ActivePlayerAsync", [&] { Run(apis.tournaments->ActivePlayerWithHttpInfoAsync(kTournament)); }, 404,
       R"(Error calling ActivePlayer: {"error":"none"})"},
      {"Regions", [&] { Run(apis.regions->RegionsAsync()); }, 503, "Error calling Regions: later"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ExpectApiError<ApiException>(c.call, c.status, c.message);
  }
}

}  // namespace
