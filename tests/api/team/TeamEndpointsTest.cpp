/*
 * Drives the team endpoint classes against a test server and checks both directions: the request
 * that goes out and the result decoded from a prepared answer. Most tests are tables whose rows
 * hold a lambda making the call, and a loop plays the rows and applies the checks they share. The
 * first table covers successful exchanges, the next covers null arguments stopped on the client,
 * and the third covers error statuses turned into exceptions. The last test removes the exception
 * factories and looks at what comes back instead. Where a test sets its own routes, they must be
 * in place before the call, and the endpoint objects must outlive the lambdas that use them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/team/HelpInventoryRestControllerApi.h"
#include "api/team/HelpRestControllerApi.h"
#include "api/team/MemberRestControllerApi.h"
#include "api/team/MessageRestControllerApi.h"
#include "api/team/ParticipationRestControllerApi.h"
#include "api/team/RankRestControllerApi.h"
#include "api/team/RewardRestControllerApi.h"
#include "api/team/RoomRestControllerApi.h"
#include "api/team/TeamRestControllerApi.h"
#include "api/team/TournamentRestControllerApi.h"
#include "tests/api/game/GameEndpointFixture.h"

namespace game_endpoints {
namespace {

using namespace Velmo::BGameApi::Api;
using namespace Velmo::BGameApi::Model;
using testing_support::MissingArgument;
using testing_support::Reply;
using Velmo::BGameApi::Client::ApiException;
using Velmo::Client::Json;
using Velmo::Client::Uuid;

// Parsed from upper case; paths and queries carry the lower-case form.
const Uuid kA = *Uuid::Parse("7C9E6679-7425-40DE-944B-E07FC1F90AE7");
// Differs from kA so that swapped ids become visible: JoinTournament(kA, kB) must give a path
// ending in A then B, while LeaveTournament(kB, kA) must give B then A.
const Uuid kB = *Uuid::Parse("0B7A4C7E-1111-4A2B-9C3D-5E6F7A8B9C0D");
// The ids are macros because adjacent string literals join at compile time, which a constant could
// not do between two raw string pieces. The text must remain the lower-case form of the id parsed
// above it, or the paths and the decoded ids stop matching.
#define A_ID "7c9e6679-7425-40de-944b-e07fc1f90ae7"
#define B_ID "0b7a4c7e-1111-4a2b-9c3d-5e6f7a8b9c0d"
// Shared by the date members of the prepared bodies. The trailing Z marks it as UTC.
#define AT "2025-01-02T03:04:05Z"

// A complete team answer. Its region is EMEA while CreateTeam sends AE, so a result that merely
// echoed the request would be noticed. The id is A while the owner and room ids are B, which
// separates the team's own id from the ids it refers to. As this is a pointer and not a literal,
// rows that wrap it in brackets have to start the concatenation with a std::string.
constexpr const char* kTeam =
    R"({"id":")" A_ID R"(","name":"Fox","code":"F1","description":"d","avatarUrl":"a","totalScore":9,)"
    R"("requiredLevel":2,"memberCount":3,"ownerUserId":")" B_ID R"(","type":"PRIVATE","region":"EMEA","roomId":")" B_ID
    R"("})";
// Answers both CreateRequest and HandleRequest. The id is A and the userId is B, so the check that
// UserId equals kB fails if the two members are mixed up.
constexpr const char* kParticipation =
    R"({"id":")" A_ID R"(","userId":")" B_ID R"(","status":"APPROVED","createdAt":")" AT R"("})";
// The dateRange part of the event answers, placed after a dayOfWeek that differs by row. The
// remaining time is 4294967296, which is 2^32: cut down to 32 bits it would read as 0, so a narrow
// integer anywhere on the way would show.
constexpr const char* kWindow =
    R"({"startDate":")" AT R"(","endDate":")" AT R"(","remainingTime":4294967296,"currentUtcTime":")" AT R"("})";
// A tournament with its nested date range and both lists present. treasureMilestones is empty,
// showing that an empty list counts as present, while eventDays holds one day so that decoding of
// list elements can be checked. The id is left out, and the body is still expected to decode.
constexpr const char* kTournament =
    R"({"type":"BATTLE","region":"TR","status":"ACTIVE","level":"HARD","initStrategy":"IMMEDIATELY",)"
    R"("matchType":"TEAM_BASED","scoreSubmissionType":"INCREMENT","createdAt":")" AT R"(","updatedAt":")" AT
    R"(","gameId":")" A_ID R"(","name":"Cup","groupThreshold":1,"description":"d","dateRange":{"startDate":")" AT
    R"(","endDate":")" AT R"(","remainingTime":1,"currentUtcTime":")" AT
    R"("},"minMemberLevel":1,"minMemberCount":2,"treasureMilestones":[],"eventDays":["FRIDAY"],"eventDuration":3,)"
    R"("topTeamCount":4,"topContributorCount":5})";

// The endpoint objects of one test, each made from a fresh session configuration.
struct Apis {
  // The order of these members matters: MakeApis fills them by position, so a new endpoint has to
  // be added at the same place in both lists.
  std::shared_ptr<HelpRestControllerApi> help;
  std::shared_ptr<HelpInventoryRestControllerApi> inventory;
  std::shared_ptr<ParticipationRestControllerApi> participation;
  std::shared_ptr<MemberRestControllerApi> member;
  std::shared_ptr<MessageRestControllerApi> message;
  std::shared_ptr<TeamRestControllerApi> team;
  std::shared_ptr<RoomRestControllerApi> room;
  std::shared_ptr<TournamentRestControllerApi> tournament;
  std::shared_ptr<RankRestControllerApi> rank;
  std::shared_ptr<RewardRestControllerApi> reward;
};

// Adds the set of endpoint objects to the game fixture, so the tests here share one way of
// building them and inherit the fixture's server and request checks.
class TeamEndpointsTest : public GameEndpointFixture {
 protected:
  // Builds all ten endpoint objects at once, even when a test calls just one. This keeps the table
  // lambdas uniform, since each receives the whole set and picks the member it needs.
  Apis MakeApis() {
    // GameConfiguration() is called separately for each object and not once for the set. The
    // braces initialise by position and evaluate from left to right.
    return {Make<HelpRestControllerApi>(GameConfiguration()),
            Make<HelpInventoryRestControllerApi>(GameConfiguration()),
            Make<ParticipationRestControllerApi>(GameConfiguration()),
            Make<MemberRestControllerApi>(GameConfiguration()),
            Make<MessageRestControllerApi>(GameConfiguration()),
            Make<TeamRestControllerApi>(GameConfiguration()),
            Make<RoomRestControllerApi>(GameConfiguration()),
            Make<TournamentRestControllerApi>(GameConfiguration()),
            Make<RankRestControllerApi>(GameConfiguration()),
            Make<RewardRestControllerApi>(GameConfiguration())};
  }
};

// One row of the success table. The request part is compared by the loop, which is the same for
// all rows, while the result has a different type per operation and is therefore checked inside
// the row's own lambda.
struct Exchange {
  // Goes into the trace of a failing check. Rows that repeat an operation add a few words, such as
  // "negative", to tell the cases apart.
  const char* label;
  const char* method;
  // Kept apart from the target because the two differ once a query exists: SearchTeams is routed
  // as /v1/team/search but must be sent as /v1/team/search?query=red%20fox.
  const char* path;                 // decoded, as the server routes it
  const char* target;               // as sent, escaped, with the query
  // Compared as text, so the order of the members counts as well as their values. CreateTeam, for
  // instance, must send type and region ahead of name.
  std::optional<std::string> body;  // exact JSON sent; none: an empty body and no Content-Type
  // What the server answers to this row's request. Operations without a typed result use either an
  // empty body or some small JSON value.
  Reply reply;
  // A failing ASSERT inside the lambda returns from the lambda and not from the test, so the loop
  // still compares the request and goes on to the next row.
  std::function<void(Apis&)> call;  // makes the call and checks the decoded result
};

// Every operation once: verb, path, query, identity headers, Accept, body and Content-Type as the
// service receives them, and the answer decoded into the operation's result. The calls rotate
// through the four forms.
TEST_F(TeamEndpointsTest, EveryOperationSendsItsRequestAndDecodesItsAnswer) {
  // Besides the ordinary calls, the rows cover values that are easily lost. An amount of 0 and an
  // empty type must still appear as amount=0&type=, and an empty region is sent as region= while
  // an omitted one leaves no parameter at all. An all-zero id is an ordinary path segment. The
  // score -8589934592, which is -2^33, must arrive with its sign and all its digits.
  const Exchange exchanges[] = {
      // Help and help inventory.
      {"CreateHelpRequest", "POST", "/v1/team/help/request", "/v1/team/help/request?amount=0&type=",
       std::nullopt, Reply::Json(200, ""), [](Apis& apis) { apis.help->CreateHelpRequest(0, ""); }},
      {"CreateHelpRequest negative", "POST", "/v1/team/help/request", "/v1/team/help/request?amount=-3&type=LIFE%20x",
       std::nullopt, Reply::Json(200, R"({"ok":true})"),
       [](Apis& apis) {
         // The space in "LIFE x" has to be sent as %20, not as a plus sign, and -3 keeps its sign.
         // The operation has no model for its answer, so the JSON object comes back untyped and is
         // compared as a whole.
         EXPECT_EQ(Run(apis.help->CreateHelpRequestWithHttpInfoAsync(-3, "LIFE x")).Data(), Json({{"ok", true}}));
       }},
      {"GetAllActiveRequestsByTeam", "GET", "/v1/team/help/" A_ID "/requests", "/v1/team/help/" A_ID "/requests",
       std::nullopt,
       Reply::Json(200, R"([{"id":")" A_ID R"(","userId":")" B_ID R"(","createdAt":")" AT R"(","cooldownAt":")" AT
                        R"(","amount":3,"received":1,"status":"COMPLETED","type":"BOOST"}])"),
       [](Apis& apis) {
         // The asynchronous form returns a task, which Run drives to its result.
         auto requests = Run(apis.help->GetAllActiveRequestsByTeamAsync(kA));
         // Must be an ASSERT, since the lines below index element 0 and would read past the end of
         // an empty list.
         ASSERT_EQ(requests.size(), 1u);
         // amount is 3 and received is 1 in the answer, so a mix-up of the two counters fails
         // here.
         EXPECT_EQ(requests[0].Amount, 3);
         EXPECT_EQ(requests[0].Status, HelpRequestDto::StatusEnum::COMPLETED);
       }},
      {"GetWeeklyHelpResponseCount", "GET", "/v1/team/help/" A_ID "/count", "/v1/team/help/" A_ID "/count",
       std::nullopt, Reply::Json(200, "7"),
       [](Apis& apis) { EXPECT_EQ(apis.help->GetWeeklyHelpResponseCount(kA), 7); }},
      {"GetWeeklyHelpResponseCount for a user", "GET", "/v1/team/help/" A_ID "/count",
       "/v1/team/help/" A_ID "/count?userId=" B_ID, std::nullopt, Reply::Json(200, "-2"),
       [](Apis& apis) { EXPECT_EQ(apis.help->GetWeeklyHelpResponseCountWithHttpInfo(kA, kB).Data(), -2); }},
      {"ResponseToRequest", "POST", "/v1/team/help/" B_ID "/response", "/v1/team/help/" B_ID "/response",
       std::nullopt, Reply::Json(200, ""), [](Apis& apis) { Run(apis.help->ResponseToRequestAsync(kB)); }},
      {"GetUserActiveInventoryList", "GET", "/v1/team/help/inventory/list", "/v1/team/help/inventory/list",
       std::nullopt,
       Reply::Json(200, R"([{"id":")" A_ID R"(","createdAt":")" AT R"(","userId":")" B_ID R"(","teamId":")" A_ID
                        R"(","gameId":")" B_ID R"(","type":"LIFE","status":"AVAILABLE"}])"),
       [](Apis& apis) {
         // The HttpInfo form wraps the list in a response object, so the items are reached through
         // Data().
         auto items = apis.inventory->GetUserActiveInventoryListWithHttpInfo().Data();
         ASSERT_EQ(items.size(), 1u);
         // In the answer teamId is A and gameId is B, so reading one id in place of the other
         // would be caught.
         EXPECT_EQ(items[0].GameId, kB);
       }},
      {"UseInventory", "POST", "/v1/team/help/inventory/" A_ID "/use", "/v1/team/help/inventory/" A_ID "/use",
       std::nullopt, Reply::Json(204, ""),
       [](Apis& apis) {
         // Keeps the response object instead of taking just its data, because the status is
         // checked too.
         auto response = Run(apis.inventory->UseInventoryWithHttpInfoAsync(kA));
         EXPECT_EQ(response.StatusCode(), 204);
         // A 204 carries no body, and the untyped result is then JSON null rather than a decoding
         // error.
         EXPECT_TRUE(response.Data().is_null());
       }},
      // Participation and members.
      {"CreateRequest", "POST", "/v1/team/participation/" A_ID "/join", "/v1/team/participation/" A_ID "/join",
       std::nullopt, Reply::Json(200, kParticipation),
       [](Apis& apis) {
         // CreateRequest yields an optional-like result, hence the arrow. The status text APPROVED
         // has to arrive as the enum member.
         EXPECT_EQ(apis.participation->CreateRequest(kA)->Status, ParticipationResponse::StatusEnum::APPROVED);
       }},
      {"GetPendingRequests", "GET", "/v1/team/participation/" A_ID "/requests",
       "/v1/team/participation/" A_ID "/requests", std::nullopt, Reply::Json(200, "[]"),
       [](Apis& apis) { EXPECT_TRUE(Run(apis.participation->GetPendingRequestsAsync(kA)).empty()); }},
      {"HandleRequest", "POST", "/v1/team/participation/" B_ID "/handle",
       "/v1/team/participation/" B_ID "/handle?status=APPROVED%26more", std::nullopt, Reply::Json(200, kParticipation),
       [](Apis& apis) {
         // The status is plain text to the client and is not checked against a list. Its ampersand
         // must be sent as %26, otherwise the query would split into status=APPROVED and a second
         // parameter named more.
         auto response = Run(apis.participation->HandleRequestWithHttpInfoAsync(kB, "APPROVED&more"));
         EXPECT_EQ(response.Data()->UserId, kB);
       }},
      {"KickMember", "POST", "/v1/team/participation/kick", "/v1/team/participation/kick?memberId=" A_ID "&reason=",
       std::nullopt, Reply::Json(200, ""), [](Apis& apis) { apis.participation->KickMember(kA, ""); }},
      {"LeaveTeam", "POST", "/v1/team/participation/leave", "/v1/team/participation/leave", std::nullopt,
       Reply::Json(200, ""), [](Apis& apis) { Run(apis.participation->LeaveTeamAsync()); }},
      {"ChangeRole", "POST", "/v1/team/members/" A_ID "/role", "/v1/team/members/" A_ID "/role?role=CO_LEADER",
       std::nullopt, Reply::Json(200, "[1]"),
       [](Apis& apis) { EXPECT_EQ(apis.member->ChangeRoleWithHttpInfo(kA, "CO_LEADER").Data(), Json::parse("[1]")); }},
      {"GetMemberList", "GET", "/v1/team/members/" B_ID "/list", "/v1/team/members/" B_ID "/list", std::nullopt,
       Reply::Json(200, R"([{"memberId":")" A_ID R"(","userId":")" B_ID
                        R"(","userName":"Ann","role":"CO_LEADER","userLevel":12}])"),
       [](Apis& apis) {
         // The plain synchronous form returns the list itself, without a response object around
         // it.
         auto members = apis.member->GetMemberList(kB);
         ASSERT_EQ(members.size(), 1u);
         // The wire text CO_LEADER and the member COLEADER differ by the underscore, so this
         // passes only if decoding goes through the wire texts and not the C++ names.
         EXPECT_EQ(members[0].Role, MemberResponse::RoleEnum::COLEADER);
       }},
      // Messages and rooms.
      {"GetMessages", "GET", "/v1/messages/" A_ID "/get-messages", "/v1/messages/" A_ID "/get-messages",
       std::nullopt, Reply::Json(200, "[]"),
       [](Apis& apis) { EXPECT_TRUE(apis.message->GetMessagesWithHttpInfo(kA).Data().empty()); }},
      {"SendMessage", "POST", "/v1/messages/" A_ID "/send", "/v1/messages/" A_ID "/send",
       R"({"content":"hello \"team\""})",
       Reply::Json(200, R"({"id":")" B_ID R"(","createdAt":")" AT R"(","room":{"createdAt":")" AT R"(","tenantId":")" A_ID
                        R"(","type":"GROUP","name":"Fox","photoUrl":"p"},"content":"hello","type":"TEXT",)"
                        R"("data":{"emoji":["fox"]}})"),
       [](Apis& apis) {
         // The quotes inside the content must be escaped in the body, giving "hello \"team\"" in
         // the JSON. The answer carries neither a senderId nor an id in its room, and it still has
         // to decode.
         std::optional<Message> sent = Run(apis.message->SendMessageAsync(kA, SendMessageRequest("hello \"team\"")));
         // Stops the lambda before the optional is dereferenced below.
         ASSERT_TRUE(sent.has_value());
         EXPECT_EQ(sent->Room->Name, "Fox");
         // data is a free-form map, so its values stay JSON and are compared with parsed JSON,
         // here an array of one string.
         EXPECT_EQ(sent->Data->at("emoji"), Json::parse(R"(["fox"])"));
       }},
      {"GetMembers", "GET", "/v1/rooms/" A_ID "/members", "/v1/rooms/" A_ID "/members", std::nullopt,
       Reply::Json(200, R"([{"userId":")" B_ID R"(","role":"ADMIN","joinedAt":")" AT R"("}])"),
       [](Apis& apis) {
         // Data() is taken from a temporary response. That works because the result is stored in a
         // new variable of its own and not held as a reference.
         auto members = Run(apis.room->GetMembersWithHttpInfoAsync(kA)).Data();
         ASSERT_EQ(members.size(), 1u);
         // The room role is a different enum from the team role in GetMemberList, though both
         // travel under the name role.
         EXPECT_EQ(members[0].Role, RoomMemberDto::RoleEnum::ADMIN);
       }},
      {"GetRoom", "GET", "/v1/rooms/00000000-0000-0000-0000-000000000000/room",
       "/v1/rooms/00000000-0000-0000-0000-000000000000/room", std::nullopt,
       Reply::Json(200, R"({"id":")" A_ID R"(","name":"Fox","photoUrl":"p","type":"PRIVATE","createdAt":")" AT R"("})"),
       [](Apis& apis) { EXPECT_EQ(apis.room->GetRoom(Uuid())->Id, kA); }},
      // Teams.
      {"CreateTeam", "POST", "/v1/team/create", "/v1/team/create",
       R"({"type":"PUBLIC","region":"AE","name":"Fox","description":"d","avatarUrl":"a","requiredLevel":0})",
       Reply::Json(200, kTeam),
       [](Apis& apis) {
         // The constructor order is not the wire order: name comes first here, but the body starts
         // with type and region. The required level 0 must still be written, as it is a required
         // member.
         auto team = apis.team->CreateTeam(TeamCreateRequest("Fox", "d", "a", TeamCreateRequest::TypeEnum::PUBLIC, 0,
                                                             TeamCreateRequest::RegionEnum::AE));
         // The request said AE and the answer says EMEA, so the value must come from the answer.
         EXPECT_EQ(team->Region, TeamResponse::RegionEnum::EMEA);
         EXPECT_EQ(team->RoomId, kB);
       }},
      {"GetRandomTeams", "GET", "/v1/team/random", "/v1/team/random?count=5", std::nullopt, Reply::Json(200, "[]"),
       [](Apis& apis) { EXPECT_TRUE(apis.team->GetRandomTeams(5).empty()); }},
      {"GetRandomTeams with an empty region", "GET", "/v1/team/random", "/v1/team/random?count=-1&region=",
       std::nullopt, Reply::Json(200, std::string("[") + kTeam + "]"),
       [](Apis& apis) { EXPECT_EQ(Run(apis.team->GetRandomTeamsAsync(-1, "")).at(0).Code, "F1"); }},
      {"GetTeamInfo", "GET", "/v1/team/" A_ID "/info", "/v1/team/" A_ID "/info", std::nullopt,
       Reply::Json(200, kTeam),
       [](Apis& apis) { EXPECT_EQ(Run(apis.team->GetTeamInfoWithHttpInfoAsync(kA)).Data()->MemberCount, 3); }},
      {"GetTopTeams", "GET", "/v1/team/top", "/v1/team/top?page=0&size=20&region=EU%2Fwest", std::nullopt,
       Reply::Json(200, std::string("[") + kTeam + "," + kTeam + "]"),
       [](Apis& apis) { EXPECT_EQ(apis.team->GetTopTeamsWithHttpInfo(0, 20, "EU/west").Data().size(), 2u); }},
      {"SearchTeams", "GET", "/v1/team/search", "/v1/team/search?query=red%20fox", std::nullopt,
       Reply::Json(200, "[]"), [](Apis& apis) { EXPECT_TRUE(Run(apis.team->SearchTeamsAsync("red fox")).empty()); }},
      {"UpdateTeam", "PUT", "/v1/team/" A_ID "/update", "/v1/team/" A_ID "/update", R"({"description":"new"})",
       Reply::Json(200, kTeam),
       [](Apis& apis) { EXPECT_EQ(apis.team->UpdateTeamWithHttpInfo(kA, TeamUpdateRequest("new")).Data()->Name, "Fox"); }},
      // Team tournaments.
      {"ActiveEvent", "GET", "/v1/team/tournaments/active-event/" A_ID, "/v1/team/tournaments/active-event/" A_ID,
       std::nullopt, Reply::Json(200, std::string(R"({"dayOfWeek":"SUNDAY","dateRange":)") + kWindow + "}"),
       [](Apis& apis) {
         // The result holds a nested model, so this row also covers decoding of a date range
         // inside an event.
         auto event = apis.tournament->ActiveEvent(kA);
         EXPECT_EQ(event->DayOfWeek, EventDates::DayOfWeekEnum::SUNDAY);
         // This is 2^32, the smallest positive value whose low 32 bits are all zero, so truncation
         // would turn it into 0.
         EXPECT_EQ(event->DateRange->RemainingTime, 4294967296);
       }},
      {"JoinTournament", "GET", "/v1/team/tournaments/join/" A_ID "/" B_ID,
       "/v1/team/tournaments/join/" A_ID "/" B_ID, std::nullopt, Reply::Json(200, ""),
       [](Apis& apis) { EXPECT_TRUE(apis.tournament->JoinTournamentWithHttpInfo(kA, kB).Data().is_null()); }},
      {"LeaveTournament", "GET", "/v1/team/tournaments/leave/" B_ID "/" A_ID,
       "/v1/team/tournaments/leave/" B_ID "/" A_ID, std::nullopt, Reply::Json(200, R"({"left":true})"),
       [](Apis& apis) {
         // An untyped answer is handed over unchanged, and the comparison is between JSON values
         // rather than texts.
         EXPECT_EQ(Run(apis.tournament->LeaveTournamentWithHttpInfoAsync(kB, kA)).Data(), Json({{"left", true}}));
       }},
      {"NextEvent", "GET", "/v1/team/tournaments/next-event/" A_ID, "/v1/team/tournaments/next-event/" A_ID,
       std::nullopt, Reply::Json(200, std::string(R"({"dayOfWeek":"MONDAY","dateRange":)") + kWindow + "}"),
       [](Apis& apis) {
         // The three event operations differ in their paths and take different days in their
         // answers, here MONDAY, so a call that reached the wrong route would not pass unnoticed.
         EXPECT_EQ(Run(apis.tournament->NextEventAsync(kA))->DayOfWeek, EventDates::DayOfWeekEnum::MONDAY);
       }},
      {"PreviousEvent", "GET", "/v1/team/tournaments/previous-event/" A_ID,
       "/v1/team/tournaments/previous-event/" A_ID, std::nullopt,
       Reply::Json(200, std::string(R"({"dayOfWeek":"FRIDAY","dateRange":)") + kWindow + "}"),
       [](Apis& apis) {
         // Reaches the event through Data() first, since this is the response form of the call.
         EXPECT_EQ(apis.tournament->PreviousEventWithHttpInfo(kA).Data()->DayOfWeek,
                   EventDates::DayOfWeekEnum::FRIDAY);
       }},
      {"SubmitScore", "POST", "/v1/team/tournaments/submit-score/" A_ID "/00000000-0000-0000-0000-000000000000",
       "/v1/team/tournaments/submit-score/" A_ID "/00000000-0000-0000-0000-000000000000?score=0", std::nullopt,
       Reply::Json(200, ""), [](Apis& apis) { apis.tournament->SubmitScore(kA, Uuid(), 0); }},
      {"SubmitScore negative and beyond 32 bits", "POST", "/v1/team/tournaments/submit-score/" A_ID "/" B_ID,
       "/v1/team/tournaments/submit-score/" A_ID "/" B_ID "?score=-8589934592", std::nullopt, Reply::Json(200, "1"),
       [](Apis& apis) { Run(apis.tournament->SubmitScoreAsync(kA, kB, -8589934592)); }},
      {"Tournaments", "GET", "/v1/team/tournaments", "/v1/team/tournaments", std::nullopt,
       Reply::Json(200, std::string("[") + kTournament + "]"),
       [](Apis& apis) {
         // Takes no arguments; the list is wrapped around the full tournament body prepared above.
         auto tournaments = apis.tournament->Tournaments();
         ASSERT_EQ(tournaments.size(), 1u);
         // The list of days is a nullable member and is therefore reached with an arrow, while its
         // elements are plain enum values.
         EXPECT_EQ(tournaments[0].EventDays->at(0), Tournament::EventDaysEnum::FRIDAY);
         // TEAM_BASED on the wire becomes TEAMBASED in the enum.
         EXPECT_EQ(tournaments[0].MatchType, Tournament::MatchTypeEnum::TEAMBASED);
       }},
      {"TournamentsOfTeam", "GET", "/v1/team/tournaments/team-active-tournaments/" B_ID,
       "/v1/team/tournaments/team-active-tournaments/" B_ID, std::nullopt, Reply::Json(200, "[]"),
       [](Apis& apis) { EXPECT_TRUE(Run(apis.tournament->TournamentsOfTeamWithHttpInfoAsync(kB)).Data().empty()); }},
      // Rank and rewards.
      {"ClaimReward1", "POST", "/v1/team/rank/" A_ID "/claim", "/v1/team/rank/" A_ID "/claim", std::nullopt,
       Reply::Json(200, R"({"totalCoins":250,"success":true})"),
       [](Apis& apis) {
         // The claim of a weekly rank reward and ClaimReward on the reward object are separate
         // operations with separate paths and result types: this one decodes into a model, the
         // other stays untyped.
         auto result = Run(apis.rank->ClaimReward1Async(kA));
         EXPECT_EQ(result->TotalCoins, 250);
         EXPECT_TRUE(result->Success);
       }},
      {"GetTeamRankInfo", "GET", "/v1/team/rank/" A_ID, "/v1/team/rank/" A_ID, std::nullopt,
       Reply::Json(200, R"({"currentWeek":{"weekKey":"w2","totalStars":4,"goals":[]},)"
                        R"("lastWeek":{"weekKey":"w1","totalStars":9,"goals":[]},"canClaimLastWeek":true})"),
       [](Apis& apis) {
         // Both weeks are present in this answer, so the optional last week can be followed
         // without a null check.
         auto info = apis.rank->GetTeamRankInfoWithHttpInfo(kA).Data();
         // The current week has 4 stars and the last week 9, so the value tells which of the two
         // nested objects was read.
         EXPECT_EQ(info->LastWeek->TotalStars, 9);
         EXPECT_TRUE(info->CanClaimLastWeek);
       }},
      {"ClaimReward", "POST", "/v1/team/tournaments/rewards/claim/" B_ID,
       "/v1/team/tournaments/rewards/claim/" B_ID, std::nullopt, Reply::Json(200, R"({"coins":5})"),
       [](Apis& apis) {
         // The reward claim has no model, so the whole JSON object is the result.
         EXPECT_EQ(Run(apis.reward->ClaimRewardWithHttpInfoAsync(kB)).Data(), Json({{"coins", 5}}));
       }},
      {"GetEligibleRewardsForCurrentMember", "GET", "/v1/team/tournaments/rewards", "/v1/team/tournaments/rewards",
       std::nullopt,
       Reply::Json(200, R"([{"rewardId":")" A_ID R"(","tournamentId":")" B_ID R"(","teamId":")" A_ID
                        R"(","matchId":")" B_ID R"(","rewardType":"BATTLE_HARD_TEAM_REWARD"}])"),
       [](Apis& apis) {
         // The answer alternates the ids A and B over four id members, which all have to be
         // present in the expected form for the list to decode.
         auto rewards = Run(apis.reward->GetEligibleRewardsForCurrentMemberAsync());
         ASSERT_EQ(rewards.size(), 1u);
         // BATTLE_HARD_TEAM_REWARD loses all its underscores in the member name, so the lookup has
         // to use the wire text.
         EXPECT_EQ(rewards[0].RewardType, TournamentReward::RewardTypeEnum::BATTLEHARDTEAMREWARD);
       }},
  };

  // Plays the rows one after another, with nothing carried over in the endpoint objects.
  for (const Exchange& exchange : exchanges) {
    // Without the label a failure inside a lambda or a helper would not tell which row it belongs
    // to.
    SCOPED_TRACE(exchange.label);
    // Built inside the loop so that a row cannot depend on what an earlier one left in the
    // endpoint objects.
    Apis apis = MakeApis();
    // The inner call plays the exchange and yields the request to check; the outer one compares
    // it. Routing uses the path without its query, while the comparison uses the full target, so a
    // wrong or missing parameter shows up as a mismatch.
    ExpectGameRequest(ExchangeOnce(exchange.method, exchange.path, exchange.reply, [&] { exchange.call(apis); }),
                      exchange.method, exchange.target, false, exchange.body);
  }
}

// A null required text or body fails with ApiException 400 before anything is sent, in the
// synchronous forms at the call and in the asynchronous ones through the task.
TEST_F(TeamEndpointsTest, MissingRequiredParametersAreRefusedBeforeSending) {
  // One set serves all rows, and the lambdas hold it by reference, so it has to be declared before
  // the table and outlive it.
  Apis apis = MakeApis();
  // Rows come in pairs, synchronous then asynchronous, with the same message. The message names
  // the bare operation even if a longer form was called: HandleRequestWithHttpInfo reports
  // HandleRequest. Null is not the same as empty: CreateHelpRequest with an empty type is sent, as
  // the table above shows, while a null type is refused. An all-zero id does not count as missing
  // either, so UpdateTeam with Uuid() complains about the body alone.
  const std::vector<MissingArgument> cases = {
      {[&] { apis.help->CreateHelpRequest(1, std::nullopt); },
       "Missing required parameter 'type' when calling HelpRestControllerApi->CreateHelpRequest"},
      {[&] { Run(apis.help->CreateHelpRequestAsync(1, std::nullopt)); },
       "Missing required parameter 'type' when calling HelpRestControllerApi->CreateHelpRequest"},
      {[&] { apis.participation->HandleRequestWithHttpInfo(kA, std::nullopt); },
       "Missing required parameter 'status' when calling ParticipationRestControllerApi->HandleRequest"},
      {[&] { Run(apis.participation->HandleRequestAsync(kA, std::nullopt)); },
       "Missing required parameter 'status' when calling ParticipationRestControllerApi->HandleRequest"},
      {[&] { apis.participation->KickMember(kA, std::nullopt); },
       "Missing required parameter 'reason' when calling ParticipationRestControllerApi->KickMember"},
      {[&] { Run(apis.participation->KickMemberWithHttpInfoAsync(kA, std::nullopt)); },
       "Missing required parameter 'reason' when calling ParticipationRestControllerApi->KickMember"},
      {[&] { apis.member->ChangeRole(kA, std::nullopt); },
       "Missing required parameter 'role' when calling MemberRestControllerApi->ChangeRole"},
      {[&] { Run(apis.member->ChangeRoleAsync(kA, std::nullopt)); },
       "Missing required parameter 'role' when calling MemberRestControllerApi->ChangeRole"},
      {[&] { apis.message->SendMessageWithHttpInfo(kA, std::nullopt); },
       "Missing required parameter 'sendMessageRequest' when calling MessageRestControllerApi->SendMessage"},
      {[&] { Run(apis.message->SendMessageAsync(kA, std::nullopt)); },
       "Missing required parameter 'sendMessageRequest' when calling MessageRestControllerApi->SendMessage"},
      {[&] { apis.team->CreateTeam(std::nullopt); },
       "Missing required parameter 'teamCreateRequest' when calling TeamRestControllerApi->CreateTeam"},
      {[&] { Run(apis.team->CreateTeamWithHttpInfoAsync(std::nullopt)); },
       "Missing required parameter 'teamCreateRequest' when calling TeamRestControllerApi->CreateTeam"},
      {[&] { apis.team->SearchTeamsWithHttpInfo(std::nullopt); },
       "Missing required parameter 'query' when calling TeamRestControllerApi->SearchTeams"},
      {[&] { Run(apis.team->SearchTeamsAsync(std::nullopt)); },
       "Missing required parameter 'query' when calling TeamRestControllerApi->SearchTeams"},
      {[&] { apis.team->UpdateTeam(Uuid(), std::nullopt); },
       "Missing required parameter 'teamUpdateRequest' when calling TeamRestControllerApi->UpdateTeam"},
      {[&] { Run(apis.team->UpdateTeamWithHttpInfoAsync(kA, std::nullopt)); },
       "Missing required parameter 'teamUpdateRequest' when calling TeamRestControllerApi->UpdateTeam"},
  };
  // The template argument pins the exception to the game service's class. The server is handed
  // over as well so that the helper can look at it beside the calls.
  testing_support::ExpectRefusedBeforeSending<ApiException>(cases, server_);
}

// One row of the error table. It needs no expected target or body, because here the interest lies
// in what the caller gets back.
struct Refusal {
  // Serves three purposes: the trace label, part of the prepared error body, and the name expected
  // in the exception message.
  const char* operation;
  const char* method;
  // Given without a query, as the route is registered under it.
  const char* path;
  // Must be 400 or more, otherwise the call would count as answered and nothing would be thrown.
  int status;
  // The result is ignored, since the call is expected to throw before returning one.
  std::function<void(Apis&)> call;
};

// An answer of 400 or more becomes the game service's ApiException naming the bare operation,
// one class at a time.
TEST_F(TeamEndpointsTest, AnErrorStatusRaisesTheCopysApiExceptionNamingTheOperation) {
  // Ten rows, one for each endpoint class, because each object carries its own exception factory
  // and could lack it on its own. The forms are mixed, and the name in the message stays bare for
  // all of them. The 400 for LeaveTeam comes from the server, unlike the 400 raised for a null
  // argument without sending.
  const Refusal refusals[] = {
      {"GetWeeklyHelpResponseCount", "GET", "/v1/team/help/" A_ID "/count", 403,
       [](Apis& apis) { Run(apis.help->GetWeeklyHelpResponseCountAsync(kA)); }},
      {"UseInventory", "POST", "/v1/team/help/inventory/" A_ID "/use", 409,
       [](Apis& apis) { apis.inventory->UseInventory(kA); }},
      {"LeaveTeam", "POST", "/v1/team/participation/leave", 400,
       [](Apis& apis) { Run(apis.participation->LeaveTeamAsync()); }},
      {"GetMemberList", "GET", "/v1/team/members/" A_ID "/list", 401,
       [](Apis& apis) { apis.member->GetMemberListWithHttpInfo(kA); }},
      {"SendMessage", "POST", "/v1/messages/" A_ID "/send", 413,
       [](Apis& apis) { Run(apis.message->SendMessageWithHttpInfoAsync(kA, SendMessageRequest("x"))); }},
      {"GetTeamInfo", "GET", "/v1/team/" A_ID "/info", 404, [](Apis& apis) { apis.team->GetTeamInfo(kA); }},
      {"GetMembers", "GET", "/v1/rooms/" A_ID "/members", 404, [](Apis& apis) { apis.room->GetMembers(kA); }},
      {"ActiveEvent", "GET", "/v1/team/tournaments/active-event/" A_ID, 404,
       [](Apis& apis) { Run(apis.tournament->ActiveEventAsync(kA)); }},
      {"ClaimReward1", "POST", "/v1/team/rank/" A_ID "/claim", 500,
       [](Apis& apis) { apis.rank->ClaimReward1WithHttpInfo(kA); }},
      {"ClaimReward", "POST", "/v1/team/tournaments/rewards/claim/" A_ID, 410,
       [](Apis& apis) { Run(apis.reward->ClaimRewardAsync(kA)); }},
  };
  // The endpoint objects are made anew per row, while the server is shared and collects the
  // routes.
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.operation);
    // Contains the operation name so that the body is unique to the row. For UseInventory it is
    // {"error":"UseInventory"}, and an answer left from another row would not match.
    const std::string body = std::string(R"({"error":")") + refusal.operation + R"("})";
    // Has to come before the call, which would otherwise find no prepared answer on this path.
    server_.Route(refusal.method, refusal.path, Reply::Json(refusal.status, body));
    Apis apis = MakeApis();
    // The expected text joins the operation and the raw body: for UseInventory with 409 it is
    // Error calling UseInventory: {"error":"UseInventory"}.
    ExpectApiError([&] { refusal.call(apis); }, refusal.status,
                   std::string("Error calling ") + refusal.operation + ": " + body);
  }
}

// Without an exception factory every answer comes back: lists empty, the number 0, untyped data
// null. A model result outside 200-299 still fails in the plain forms, since an absent team is
// no success.
TEST_F(TeamEndpointsTest, WithoutAnExceptionFactoryErrorAnswersReturnEmptyResults) {
  // None of these four bodies is a valid JSON document, the last being a lone opening brace. An
  // attempt to decode them like a successful answer would raise an error and not give the empty
  // results expected below.
  server_.Route("GET", "/v1/team/" A_ID "/info", Reply::Json(404, "no team"));
  server_.Route("GET", "/v1/rooms/" A_ID "/members", Reply::Json(404, "no room"));
  server_.Route("GET", "/v1/team/help/" A_ID "/count", Reply::Json(503, "later"));
  server_.Route("GET", "/v1/team/tournaments/join/" A_ID "/" B_ID, Reply::Json(500, "{"));
  Apis apis = MakeApis();
  // The factory is set per endpoint object, so each of the four used here has to be cleared. An
  // object left out would throw on its error status.
  apis.team->SetExceptionFactory(nullptr);
  apis.room->SetExceptionFactory(nullptr);
  apis.help->SetExceptionFactory(nullptr);
  apis.tournament->SetExceptionFactory(nullptr);

  // The response form reports the status without throwing, which leaves the judgement to the
  // caller.
  auto team = apis.team->GetTeamInfoWithHttpInfo(kA);
  EXPECT_EQ(team.StatusCode(), 404);
  // The absent model is an empty optional, so a caller has to check before dereferencing it.
  EXPECT_FALSE(team.Data().has_value());
  // The original body stays available even though it could not become a team.
  EXPECT_EQ(team.RawContent(), "no team");
  // The same request in the plain form has no way to show the status, so it throws, and its
  // message has the same shape as the one a factory produces.
  ExpectApiError([&] { apis.team->GetTeamInfo(kA); }, 404, "Error calling GetTeamInfo: no team");
  EXPECT_TRUE(apis.room->GetMembers(kA).empty());
  // The 503 is indistinguishable from a true count of 0 in this form. A caller who needs the
  // difference must use the response form and read its status.
  EXPECT_EQ(Run(apis.help->GetWeeklyHelpResponseCountAsync(kA)), 0);
  // The body is a broken "{", so a null here shows that the error answer was not taken as data.
  EXPECT_TRUE(apis.tournament->JoinTournamentWithHttpInfo(kA, kB).Data().is_null());
  // Has no result to check: the test would fail if this call threw in spite of the 500.
  apis.tournament->JoinTournament(kA, kB);
}

}  // namespace
}  // namespace game_endpoints
