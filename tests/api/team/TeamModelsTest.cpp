/*
 * Checks the team models apart from any server: how they are written to JSON, read back, built and
 * printed. Bodies go through one codec held by the fixture, and most expectations are exact texts,
 * so member order is part of what is tested. Tables of lambdas cover many models at once, with
 * small builders supplying the nested rooms and date ranges. Optional members get special
 * attention, since they vanish on writing at their default and come back as that default on
 * reading. The later tests cover enum texts and numbers, printed forms and values too large for 32
 * bits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/client/JsonCodec.h"
#include "api/team/EventDates.h"
#include "api/team/HelpRequestDto.h"
#include "api/team/InventoryResponse.h"
#include "api/team/MemberResponse.h"
#include "api/team/Message.h"
#include "api/team/MessageDto.h"
#include "api/team/ParticipationResponse.h"
#include "api/team/RankClaimResult.h"
#include "api/team/RoomDto.h"
#include "api/team/RoomMemberDto.h"
#include "api/team/SendMessageRequest.h"
#include "api/team/TeamCreateRequest.h"
#include "api/team/TeamRankInfoDTO.h"
#include "api/team/TeamResponse.h"
#include "api/team/TeamUpdateRequest.h"
#include "api/team/Tournament.h"
#include "api/team/TournamentReward.h"
#include "tests/support/ClientTestSupport.h"

namespace Velmo::BGameApi::Model {
namespace {

using Velmo::Client::CustomJsonCodec;
using Velmo::Client::DateTime;
using Velmo::Client::DateTimeKind;
using Velmo::Client::EnumMemberName;
using Velmo::Client::EnumTableOf;
using Velmo::Client::EnumWireText;
using Velmo::Client::Json;
using Velmo::Client::JsonDecodeError;
using Velmo::Client::JsonMap;
using Velmo::Client::Uuid;

// Parsed from upper case on purpose: the text expected in JSON is the lower-case constant that
// follows.
const Uuid kId = *Uuid::Parse("7C9E6679-7425-40DE-944B-E07FC1F90AE7");
constexpr const char* kIdText = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
// What a default-built id looks like when it is written or printed.
constexpr const char* kZero = "00000000-0000-0000-0000-000000000000";
// Has no fraction of a second and is UTC, which is why the expected text ends in the seconds and a
// Z.
const DateTime kAt(2025, 1, 2, 3, 4, 5, 0, DateTimeKind::Utc);
constexpr const char* kAtText = "2025-01-02T03:04:05Z";

// Holds the codec and two short forms of its use, so that the tests name just the model and the
// body.
class TeamModelsTest : public testing::Test {
 protected:
  // The model type cannot be deduced from the text, so callers have to name it, as in
  // Decode<Message>(body).
  template <class M>
  std::shared_ptr<M> Decode(const std::string& body) const {
    // Asks the codec for a shared pointer, the form in which models are also nested in each other.
    // An unreadable body surfaces as JsonDecodeError.
    return codec_.Deserialize<std::shared_ptr<M>>(body);
  }
  // Reads and writes again in one step. The result equals the input only if the input already has
  // the written member order and leaves optional defaults out.
  template <class M>
  std::string RoundTrip(const std::string& body) const {
    // The pointer is dereferenced at once, so the body has to hold an object. The temporary model
    // lives until the full expression ends, which covers the call to Serialize.
    return codec_.Serialize(*Decode<M>(body));
  }

  // Declared ahead of the codec, so it is built before it and destroyed after it.
  testing_support::FacadeJsonDefaults jsonDefaults_;
  CustomJsonCodec codec_;
};

// A valid chat room whose tenant is kId. Without an argument its own id is zero and is therefore
// left out of the JSON; passing an id makes it appear.
std::shared_ptr<Room> ChatRoom(Uuid id = {}) {
  return std::make_shared<Room>(id, kAt, kId, Room::TypeEnum::GROUP, "Blue", "https://r/p.png");
}

// A valid date range with start, end and current time all equal. The remaining time is given
// freely and is not derived from those dates.
std::shared_ptr<DateRange> Window(std::int64_t remaining = 60) {
  return std::make_shared<DateRange>(kAt, kAt, remaining, kAt);
}

// One serialization case. Models of different types fit into one table because the lambda builds
// its own model and hands back just the text.
struct Written {
  const char* label;
  // Receives the codec as an argument, so the row needs no access to the fixture and can be a
  // captureless lambda.
  std::function<std::string(const CustomJsonCodec&)> write;
  // Compared character by character, including the order of the members.
  std::string json;
};

// Enum members first, the others in schema order; an optional member is left out at its
// default (no value, 0, the all-zero UUID, null), a required one never is.
TEST_F(TeamModelsTest, MembersAreWrittenInDeclaredOrderAndOptionalDefaultsLeftOut) {
  using TeamType = TeamCreateRequest::TypeEnum;
  // Rows come in groups that differ in one value, which shows whether a member depends on having a
  // value or on what that value is.
  const Written cases[] = {
      {"create without region",
       [](const auto& codec) { return codec.Serialize(TeamCreateRequest("Fox", "d", "a", TeamType::PUBLIC, 0)); },
       R"({"type":"PUBLIC","name":"Fox","description":"d","avatarUrl":"a","requiredLevel":0})"},
      {"create with the first region",
       [](const auto& codec) {
         // AE is the first region, yet it is written. The region counts as absent when it has no
         // value, not when it equals the first member. The empty description and avatar are
         // written too, because both are required.
         return codec.Serialize(
             TeamCreateRequest("Fox", "", "", TeamType::PRIVATE, 3, TeamCreateRequest::RegionEnum::AE));
       },
       R"({"type":"PRIVATE","region":"AE","name":"Fox","description":"","avatarUrl":"","requiredLevel":3})"},
      {"create world wide",
       [](const auto& codec) {
         // The member WORLDWIDE is written with its underscore, as WORLD_WIDE.
         return codec.Serialize(
             TeamCreateRequest("Fox", "d", "a", TeamType::PUBLIC, 1, TeamCreateRequest::RegionEnum::WORLDWIDE));
       },
       R"({"type":"PUBLIC","region":"WORLD_WIDE","name":"Fox","description":"d","avatarUrl":"a","requiredLevel":1})"},
      {"update with a description only", [](const auto& codec) { return codec.Serialize(TeamUpdateRequest("d")); },
       R"({"description":"d"})"},
      {"update with type and level",
       [](const auto& codec) {
         // A level of 5 is not the default, so unlike in the next case it appears in the body.
         return codec.Serialize(TeamUpdateRequest("d", TeamUpdateRequest::TypeEnum::PRIVATE, 5));
       },
       R"({"type":"PRIVATE","description":"d","requiredLevel":5})"},
      {"update with the first type and level 0",
       [](const auto& codec) {
         // The type and the level differ here. PUBLIC was given and is written, but a level of 0
         // is dropped, so an update cannot tell the service explicitly to set level 0 through this
         // model.
         return codec.Serialize(TeamUpdateRequest("d", TeamUpdateRequest::TypeEnum::PUBLIC, 0));
       },
       R"({"type":"PUBLIC","description":"d"})"},
      {"participation with the zero id",
       [](const auto& codec) {
         // Only the id is optional here, so it disappears at zero while the user id stays.
         return codec.Serialize(ParticipationResponse({}, kId, ParticipationResponse::StatusEnum::CANCELED, kAt));
       },
       std::string(R"({"status":"CANCELED","userId":")") + kIdText + R"(","createdAt":")" + kAtText + R"("})"},
      {"inventory with every id zero",
       [](const auto& codec) {
         // All four ids are required in this model, so their zero values are written out in full.
         // The same zero id in the participation case above is dropped.
         return codec.Serialize(InventoryResponse({}, kAt, {}, {}, {}, InventoryResponse::TypeEnum::BOOST,
                                                  InventoryResponse::StatusEnum::USED));
       },
       std::string(R"({"type":"BOOST","status":"USED","id":")") + kZero + R"(","createdAt":")" + kAtText +
           R"(","userId":")" + kZero + R"(","teamId":")" + kZero + R"(","gameId":")" + kZero + R"("})"},
      {"help request at zero values",
       [](const auto& codec) { return codec.Serialize(HelpRequestDto({}, {}, kAt, kAt)); },
       std::string(R"({"status":"ACTIVE","type":"LIFE","id":")") + kZero + R"(","userId":")" + kZero +
           R"(","createdAt":")" + kAtText + R"(","cooldownAt":")" + kAtText + R"(","amount":0,"received":0})"},
      {"message without sender and data, room without id",
       [](const auto& codec) {
         // Three omissions meet in one body: the zero sender, the missing data map and, one level
         // down, the zero id of the room. The rule thus holds for nested models as well.
         return codec.Serialize(Message(kId, kAt, ChatRoom(), {}, "hi", Message::TypeEnum::ADMINACTION));
       },
       std::string(R"({"type":"ADMIN_ACTION","id":")") + kIdText + R"(","createdAt":")" + kAtText +
           R"(","room":{"type":"GROUP","createdAt":")" + kAtText + R"(","tenantId":")" + kIdText +
           R"(","name":"Blue","photoUrl":"https://r/p.png"},"content":"hi"})"},
      {"send message", [](const auto& codec) { return codec.Serialize(SendMessageRequest("")); },
       R"({"content":""})"},
      {"rank info without a last week",
       [](const auto& codec) {
         // The null last week is dropped, while the star count 0, the empty goal list and the
         // false flag are all required and stay.
         return codec.Serialize(TeamRankInfoDTO(
             std::make_shared<RankStatsDTO>("2025-W01", 0, std::vector<GoalSnapshot>{}), nullptr, false));
       },
       R"({"currentWeek":{"weekKey":"2025-W01","totalStars":0,"goals":[]},"canClaimLastWeek":false})"},
      {"rank claim at zero", [](const auto& codec) { return codec.Serialize(RankClaimResult(0, false)); },
       R"({"totalCoins":0,"success":false})"},
      {"reward", [](const auto& codec) {
         // The three zero ids are required and stay, and the reward type moves to the front
         // although it is the last constructor argument.
         return codec.Serialize(
             TournamentReward(kId, {}, {}, {}, TournamentReward::RewardTypeEnum::TREASUREEXTRACONTRIBUTION));
       },
       std::string(R"({"rewardType":"TREASURE_EXTRA_CONTRIBUTION","rewardId":")") + kIdText +
           R"(","tournamentId":")" + kZero + R"(","teamId":")" + kZero + R"(","matchId":")" + kZero + R"("})"},
      {"tournament: enums first, the list of days among the others",
       [](const auto& codec) {
         using T = Tournament;
         // The constructor order differs widely from the wire order, so the numbers are all
         // different to expose a swap: 2 is the group threshold, 4 and 5 are the minimum level and
         // count, 30 is the duration, 3 and 1 are the top team and contributor counts. The first
         // argument is the zero id, which is left out. The list of days is not moved to the front
         // like single enum members.
         return codec.Serialize(T({}, kAt, kAt, kId, "Cup", 2, "d", T::TypeEnum::TREASURE, T::RegionEnum::OTHER,
                                  Window(), T::StatusEnum::FINISHED, 4, T::LevelEnum::SUPERHARD, 5,
                                  std::vector<std::int32_t>{10, 20},
                                  std::vector<T::EventDaysEnum>{T::EventDaysEnum::MONDAY, T::EventDaysEnum::SUNDAY},
                                  30, T::InitStrategyEnum::ONTIME, T::MatchTypeEnum::TIMEBASED,
                                  T::ScoreSubmissionTypeEnum::INCREMENT, 3, 1));
       },
       std::string(R"({"type":"TREASURE","region":"OTHER","status":"FINISHED","level":"SUPER_HARD",)"
                   R"("initStrategy":"ON_TIME","matchType":"TIME_BASED","scoreSubmissionType":"INCREMENT",)"
                   R"("createdAt":")") +
           kAtText + R"(","updatedAt":")" + kAtText + R"(","gameId":")" + kIdText +
           R"(","name":"Cup","groupThreshold":2,"description":"d","dateRange":{"startDate":")" + kAtText +
           R"(","endDate":")" + kAtText + R"(","remainingTime":60,"currentUtcTime":")" + kAtText +
           R"("},"minMemberLevel":4,"minMemberCount":5,"treasureMilestones":[10,20],"eventDays":["MONDAY","SUNDAY"],)"
           R"("eventDuration":30,"topTeamCount":3,"topContributorCount":1})"},
  };
  // EXPECT and not ASSERT, so one wrong text does not hide the rows after it.
  for (const Written& c : cases) EXPECT_EQ(c.write(codec_), c.json) << c.label;
}

struct Unreadable {
  const char* label;
  std::function<void(const TeamModelsTest&)> decode;
};

// A missing required member, also inside a nested model or a list element, an enum text that
// names no member, and a null for a value member all make the body unreadable.
TEST_F(TeamModelsTest, BodiesLackingRequiredMembersOrWithUnknownTextsCannotBeRead) {
  // Has no id, which is allowed, so this same body also shows that a missing optional id reads as
  // zero. The remaining members are the ones that the cases below remove or replace one at a time.
  const std::string team = std::string(R"({"name":"Fox","code":"F1","description":"d","avatarUrl":"a","totalScore":1,)") +
                           R"("requiredLevel":0,"memberCount":2,"ownerUserId":")" + kIdText +
                           R"(","type":"PUBLIC","region":"WORLD_WIDE","roomId":")" + kIdText + R"("})";
  // Returns the body with one top-level member removed. A misspelled name would remove nothing,
  // and the body would then read without the expected error.
  auto without = [](std::string body, const std::string& member) {
    Json json = Json::parse(body);
    json.erase(member);
    return json.dump();
  };
  // Returns the body with one top-level member replaced, or added if it was not there. Passing
  // nullptr gives an explicit JSON null, which is not the same as removing the member.
  auto with = [](std::string body, const std::string& member, Json value) {
    Json json = Json::parse(body);
    json[member] = std::move(value);
    return json.dump();
  };
  // Complete as it stands, so the case that drops cooldownAt changes exactly one thing.
  const std::string help = std::string(R"({"id":")") + kIdText + R"(","userId":")" + kIdText + R"(","createdAt":")" +
                           kAtText + R"(","cooldownAt":")" + kAtText +
                           R"(","amount":2,"received":1,"status":"EXPIRED","type":"BOOST"})";
  // Leaves out the optional id, sender and data, but its room has every required member. The
  // failure after removing the room's name therefore comes from the nested model.
  const std::string message = std::string(R"({"createdAt":")") + kAtText + R"(","room":{"createdAt":")" + kAtText +
                              R"(","tenantId":")" + kIdText +
                              R"(","type":"PRIVATE","name":"n","photoUrl":"p"},"content":"hi","type":"TEXT"})";
  // Carries one goal and no last week, giving the cases below a list element to damage.
  const std::string rank =
      R"({"currentWeek":{"weekKey":"w","totalStars":1,"goals":[{"type":"WEEKLY_HELPS","targetValue":5,)"
      R"("currentValue":2,"isCompleted":false,"rewardCoins":10,"order":1}]},"canClaimLastWeek":true})";

  // The well-formed bodies read.
  EXPECT_EQ(Decode<TeamResponse>(team)->Region, TeamResponse::RegionEnum::WORLDWIDE);
  // The zero id stands for a member that was absent, so the two cannot be told apart after
  // reading.
  EXPECT_TRUE(Decode<TeamResponse>(team)->Id.IsZero());
  EXPECT_EQ(Decode<HelpRequestDto>(help)->Status, HelpRequestDto::StatusEnum::EXPIRED);
  EXPECT_EQ(Decode<HelpRequestDto>(help)->Type, HelpRequestDto::TypeEnum::BOOST);
  // An absent nested model reads as a null pointer, not as an empty model, so callers have to test
  // it.
  EXPECT_EQ(Decode<TeamRankInfoDTO>(rank)->LastWeek, nullptr);
  // Reaches through the nested week into its list, showing that a model inside a list inside a
  // model is decoded too.
  EXPECT_EQ(Decode<TeamRankInfoDTO>(rank)->CurrentWeek->Goals->at(0).Type, GoalSnapshot::TypeEnum::WEEKLYHELPS);
  EXPECT_TRUE(Decode<Message>(message)->Id.IsZero());

  // Each lambda changes one thing in a body that was read successfully just above, so the error
  // can be put down to that change. They capture the bodies and helpers by reference and are run
  // within this test.
  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {"team without roomId", [&] { Decode<TeamResponse>(without(team, "roomId")); }},
      {"team without code", [&] { Decode<TeamResponse>(without(team, "code")); }},
      {"team with an unknown region", [&] { Decode<TeamResponse>(with(team, "region", "EU")); }},
      {"team with a null score", [&] { Decode<TeamResponse>(with(team, "totalScore", nullptr)); }},
      {"help without cooldownAt", [&] { Decode<HelpRequestDto>(without(help, "cooldownAt")); }},
      {"member with an unknown role",
       [&] {
         // VICE is no member of the role enum. An unknown text is an error and does not fall back
         // to the first role.
         Decode<MemberResponse>(std::string(R"({"memberId":")") + kIdText + R"(","userId":")" + kIdText +
                                R"(","userName":"Ann","role":"VICE","userLevel":3})");
       }},
      {"message dto without id",
       [&] { Decode<MessageDto>(R"({"type":"TEXT","content":"hi","createdAt":"2025-01-02T03:04:05Z"})"); }},
      {"message whose room has no name",
       [&] {
         // Done by hand because the helper removes top-level members only.
         Json json = Json::parse(message);
         json["room"].erase("name");
         Decode<Message>(json.dump());
       }},
      {"rank without currentWeek", [&] { Decode<TeamRankInfoDTO>(without(rank, "currentWeek")); }},
      {"goal without order",
       [&] {
         // Goes one step deeper, into the first element of a list, so a check limited to the outer
         // models would miss it.
         Json json = Json::parse(rank);
         json["currentWeek"]["goals"][0].erase("order");
         Decode<TeamRankInfoDTO>(json.dump());
       }},
      {"event days with an unknown day",
       [&] { Decode<EventDates>(R"({"dayOfWeek":"FUNDAY","dateRange":{"startDate":"2025-01-02T03:04:05Z",)"
                                R"("endDate":"2025-01-02T03:04:05Z","remainingTime":1,)"
                                R"("currentUtcTime":"2025-01-02T03:04:05Z"}})"); }},
  };
  // The exception type is the codec's own, so a different error, such as one thrown by a
  // constructor, would fail the check.
  for (const auto& [label, decode] : cases) EXPECT_THROW(decode(), JsonDecodeError) << label;
}

// The first null required reference member, in schema order, names the constructor's argument.
TEST_F(TeamModelsTest, FullConstructorsNameTheFirstNullRequiredArgument) {
  // Gives back the text of the thrown std::invalid_argument, or "no error" when nothing is thrown,
  // so both outcomes can be compared as strings.
  auto messageOf = [](const std::function<void()>& build) {
    return testing_support::ThrownMessage<std::invalid_argument>(build);
  };
  // A valid room for the cases that must get past the room check to reach the content.
  const auto room = ChatRoom();
  // This list and the two after it are empty but not null. They satisfy the required check, which
  // concerns presence and not size.
  const std::vector<GoalSnapshot> goals;
  const std::vector<std::int32_t> milestones;
  const std::vector<Tournament::EventDaysEnum> days;
  // Arguments are filled in step by step, which moves the complaint to the next one. For
  // TeamCreateRequest, nothing valid gives name, a name gives description, and a name with a
  // description gives avatarUrl. Several rows leave later arguments null as well, and just the
  // first is reported. Plain values such as ids, numbers and dates are skipped, as they cannot be
  // null.
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[] { TeamCreateRequest(std::nullopt, std::nullopt); }, "name"},
      {[] { TeamCreateRequest("n"); }, "description"},
      {[] { TeamCreateRequest("n", "d"); }, "avatarUrl"},
      {[] { TeamUpdateRequest(); }, "description"},
      {[] { TeamResponse({}, "n"); }, "code"},
      {[] { TeamResponse({}, "n", "c"); }, "description"},
      {[] { TeamResponse({}, "n", "c", "d"); }, "avatarUrl"},
      {[] { MemberResponse(); }, "userName"},
      {[] { Room(); }, "name"},
      {[] { Room({}, {}, {}, Room::TypeEnum::PRIVATE, "n"); }, "photoUrl"},
      {[] { RoomDto({}, "n"); }, "photoUrl"},
      {[] { Message(); }, "room"},
      {[&] { Message({}, {}, room); }, "content"},
      {[] { MessageDto(); }, "content"},
      {[] { SendMessageRequest(); }, "content"},
      {[] { Tournament({}, {}, {}, {}, std::nullopt, 0, "d"); }, "name"},
      {[] { Tournament({}, {}, {}, {}, "n", 0, std::nullopt, {}, {}, Window()); }, "description"},
      {[] { Tournament({}, {}, {}, {}, "n", 0, "d"); }, "dateRange"},
      {[&] { Tournament({}, {}, {}, {}, "n", 0, "d", {}, {}, Window(), {}, 0, {}, 0, std::nullopt, days); },
       "treasureMilestones"},
      {[&] { Tournament({}, {}, {}, {}, "n", 0, "d", {}, {}, Window(), {}, 0, {}, 0, milestones); }, "eventDays"},
      {[] { EventDates(); }, "dateRange"},
      {[] { TeamRankInfoDTO(); }, "currentWeek"},
      {[] { RankStatsDTO(); }, "weekKey"},
      {[] { RankStatsDTO("w"); }, "goals"},
  };
  for (const auto& [build, argument] : cases) {
    // Taken once and kept, since it is compared twice and shown on failure.
    const std::string message = messageOf(build);
    // Cuts the message at its first space, leaving the argument name. If nothing was thrown, "no
    // error" would shrink to "no", which matches none of the expected names.
    EXPECT_EQ(message.substr(0, message.find(' ')), argument) << message;
    // Guards against a message that happens to start with the right word but has a different form.
    EXPECT_NE(message.find(" is a required property for "), std::string::npos) << message;
  }
  // The loop checks the start and the middle of the messages; these comparisons fix the whole
  // sentence, including the model name.
  EXPECT_EQ(messageOf([] { Tournament({}, {}, {}, {}, std::nullopt); }),
            "name is a required property for Tournament and cannot be null");
  EXPECT_EQ(messageOf([] { EventDates(); }), "dateRange is a required property for EventDates and cannot be null");
  // Both the room and the content are null here, and the room is reported because it comes first.
  EXPECT_EQ(messageOf([&] { Message({}, {}, nullptr, {}, std::nullopt); }),
            "room is a required property for Message and cannot be null");

  // Every check satisfied (empty lists and a null optional model included), and the models
  // without a reference member, build.
  const std::vector<std::function<void()>> accepted = {
      [] { TeamCreateRequest("n", "d", "a"); },
      [&] { Tournament({}, {}, {}, {}, "n", 0, "d", {}, {}, Window(), {}, 0, {}, 0, milestones, days); },
      [&] { TeamRankInfoDTO(std::make_shared<RankStatsDTO>("w", 0, goals), nullptr); },
      [&] { Message({}, {}, room, {}, "hi", {}, std::nullopt); },
      [] { ParticipationResponse(); },
      [] { HelpRequestDto(); },
      [] { InventoryResponse(); },
      [] { RoomMemberDto(); },
      [] { DateRange(); },
      [] { TournamentReward(); },
      [] { GoalSnapshot(); },
      [] { RankClaimResult(); },
  };
  // Compares with the text the helper gives when nothing was thrown, so a failure prints the
  // message of the unexpected exception.
  for (const auto& build : accepted) EXPECT_EQ(messageOf(build), "no error");
}

// Wire texts that differ from the member names, both ways, and the two weekday numberings that
// share their texts.
TEST_F(TeamModelsTest, EnumTextsTravelBothWaysAndTheWeekdaysKeepTheirOwnNumbers) {
  // Checks one enum member in both directions. It is generic because each model has its own enum
  // type, even where the texts are the same.
  auto both = [](auto value, const char* text, const char* name) {
    using E = decltype(value);
    // The writing direction, from value to wire text.
    EXPECT_EQ(EnumWireText(value), text) << text;
    // The reading direction looks the text up in the table of this very enum, and yields null when
    // no member has it.
    const auto* member = EnumTableOf<E>().FindWireText(text);
    // Ends this one call of the lambda before the null pointer is used; the remaining calls still
    // run.
    ASSERT_NE(member, nullptr) << text;
    EXPECT_EQ(member->value, value) << text;
    // The member name is what the printed form shows, so it is kept apart from the wire text.
    EXPECT_EQ(EnumMemberName(value), name) << text;
  };
  // Underscores exist in the wire text alone: CO_LEADER is written and read, COLEADER is printed.
  both(MemberResponse::RoleEnum::COLEADER, "CO_LEADER", "COLEADER");
  both(Message::TypeEnum::ADMINACTION, "ADMIN_ACTION", "ADMINACTION");
  both(MessageDto::TypeEnum::ADMINACTION, "ADMIN_ACTION", "ADMINACTION");
  both(Tournament::LevelEnum::SUPERHARD, "SUPER_HARD", "SUPERHARD");
  both(Tournament::InitStrategyEnum::ONTIME, "ON_TIME", "ONTIME");
  both(Tournament::MatchTypeEnum::TEAMBASED, "TEAM_BASED", "TEAMBASED");
  both(Tournament::RegionEnum::WORLDWIDE, "WORLD_WIDE", "WORLDWIDE");
  // Also includes members whose text and name are equal, so that the plain case is covered beside
  // the differing ones.
  both(TeamCreateRequest::RegionEnum::EMEA, "EMEA", "EMEA");
  both(TournamentReward::RewardTypeEnum::BATTLESUPERHARDTOPCONTRIBUTOR, "BATTLE_SUPER_HARD_TOP_CONTRIBUTOR",
       "BATTLESUPERHARDTOPCONTRIBUTOR");
  // The digit is separated by an underscore on the wire but follows the word directly in the name.
  both(TournamentReward::RewardTypeEnum::TREASUREMILESTONE1, "TREASURE_MILESTONE_1", "TREASUREMILESTONE1");
  both(GoalSnapshot::TypeEnum::WEEKLYBATTLETOPRANK, "WEEKLY_BATTLE_TOP_RANK", "WEEKLYBATTLETOPRANK");
  both(RoomMemberDto::RoleEnum::ADMIN, "ADMIN", "ADMIN");
  both(ParticipationResponse::StatusEnum::CANCELED, "CANCELED", "CANCELED");

  // Every region list is the shared one: 49 members, PK after PL.
  EXPECT_EQ(EnumTableOf<TeamResponse::RegionEnum>().Members().size(), 49u);
  EXPECT_EQ(EnumTableOf<Tournament::RegionEnum>().Members().size(), 49u);
  // Pins a number from inside the list, which would shift if a region were inserted or moved ahead
  // of it.
  EXPECT_EQ(static_cast<int>(TeamCreateRequest::RegionEnum::PK), 34);
  // Numbers start at 0, so the last of 49 members has 48.
  EXPECT_EQ(static_cast<int>(TeamResponse::RegionEnum::OTHER), 48);

  // The same texts have different numbers in the two enums: the tournament's event days count from
  // 1, the event's day of week from 0. MONDAY is therefore 1 in one and 0 in the other, so casting
  // between the enums would shift the day by one.
  const struct {
    const char* text;
    // The expected number in Tournament::EventDaysEnum.
    int eventDay;
    // The expected number in EventDates::DayOfWeekEnum, one less than the other for the same text.
    int dayOfWeek;
  } days[] = {{"MONDAY", 1, 0}, {"THURSDAY", 4, 3}, {"SUNDAY", 7, 6}};
  for (const auto& day : days) {
    const std::string window = R"({"startDate":"2025-01-02T03:04:05Z","endDate":"2025-01-02T03:04:05Z",)"
                               R"("remainingTime":0,"currentUtcTime":"2025-01-02T03:04:05Z"})";
    // Reads the day as a single enum member of an event.
    auto dates = Decode<EventDates>(std::string(R"({"dayOfWeek":")") + day.text + R"(","dateRange":)" + window + "}");
    EXPECT_EQ(static_cast<int>(dates->DayOfWeek), day.dayOfWeek) << day.text;
    // A full tournament body is obtained by writing a valid model with an empty day list, which
    // saves spelling out all its required members by hand.
    Json tournament = Json::parse(codec_.Serialize(Tournament({}, kAt, kAt, kId, "n", 0, "d", {}, {}, Window(), {}, 0,
                                                              {}, 0, std::vector<std::int32_t>{},
                                                              std::vector<Tournament::EventDaysEnum>{})));
    // Puts the text in as raw JSON, so the reading is tested without relying on the enum being
    // written correctly.
    tournament["eventDays"] = Json::array({day.text});
    auto read = Decode<Tournament>(tournament.dump());
    // Protects the access to element 0 below.
    ASSERT_EQ(read->EventDays->size(), 1u);
    EXPECT_EQ(static_cast<int>(read->EventDays->at(0)), day.eventDay) << day.text;
    // Writing the list alone gives the original text again, such as ["MONDAY"], and not the
    // number.
    EXPECT_EQ(codec_.Serialize(*read->EventDays), std::string("[\"") + day.text + "\"]");
  }
}

// Nested models print whole after their label, so an empty line follows their closing brace;
// absent values print nothing after the label.
TEST_F(TeamModelsTest, TextFormsShowNestedModelsAndAbsentValues) {
  // The printed order follows the constructor and not the JSON, so Name comes before Type. A
  // region without a value leaves an empty line end after its label.
  EXPECT_EQ(TeamCreateRequest("Fox", "d", "a").ToString(),
            "class TeamCreateRequest {\n  Name: Fox\n  Description: d\n  AvatarUrl: a\n  Type: PUBLIC\n"
            "  RequiredLevel: 0\n  Region: \n}\n");
  // A level that was never given prints as 0, although the same level is left out of the JSON.
  EXPECT_EQ(TeamUpdateRequest("d", TeamUpdateRequest::TypeEnum::PRIVATE).ToString(),
            "class TeamUpdateRequest {\n  Description: d\n  Type: PRIVATE\n  RequiredLevel: 0\n}\n");
  // Prints the member name COLEADER and not the wire text, and shows the zero user id in full.
  EXPECT_EQ(MemberResponse(kId, {}, "Ann", MemberResponse::RoleEnum::COLEADER, 7).ToString(),
            std::string("class MemberResponse {\n  MemberId: ") + kIdText + "\n  UserId: " + kZero +
                "\n  UserName: Ann\n  Role: COLEADER\n  UserLevel: 7\n}\n");

  // Holds one goal, so the printed list is not empty and still appears as nothing more than the
  // word List.
  const auto week = std::make_shared<RankStatsDTO>(
      "w1", 3, std::vector<GoalSnapshot>{GoalSnapshot(GoalSnapshot::TypeEnum::WEEKLYLEVELS, 5, 5, true, 10, 1)});
  // The nested week is not indented any further. Its own text ends in a line break and the outer
  // line adds another, which gives the empty line before LastWeek. Booleans print as True with a
  // capital letter.
  EXPECT_EQ(TeamRankInfoDTO(week, nullptr, true).ToString(),
            "class TeamRankInfoDTO {\n  CurrentWeek: class RankStatsDTO {\n  WeekKey: w1\n  TotalStars: 3\n"
            "  Goals: List\n}\n\n  LastWeek: \n  CanClaimLastWeek: True\n}\n");

  const std::string text = Message({}, kAt, ChatRoom(kId), {}, "hi", Message::TypeEnum::SYSTEM).ToString();
  // The room is built a second time with the same id, so its printed form can be searched for
  // inside the message without writing it out.
  const std::string roomText = ChatRoom(kId)->ToString();
  const std::string label = "\n  Room: ";
  const auto at = text.find(label);
  // Without this, the position would be npos and the substring below would throw or cut at a wrong
  // place.
  ASSERT_NE(at, std::string::npos) << text;
  // Takes one character more than the room's text, so that the extra line break after the nested
  // model is compared too.
  EXPECT_EQ(text.substr(at + label.size(), roomText.size() + 1), roomText + "\n") << text;
  // Covers the rest up to the end: a sender that was not given shows as the zero id, and missing
  // data leaves its label empty.
  EXPECT_NE(text.find("}\n\n  SenderId: " + std::string(kZero) + "\n  Content: hi\n  Type: SYSTEM\n  Data: \n}\n"),
            std::string::npos)
      << text;
}

// A remaining time beyond 32 bits and data maps of every JSON kind survive a round trip
// unchanged.
TEST_F(TeamModelsTest, LargeRemainingTimesAndDataMapsOfAnyJsonSurviveARoundTrip) {
  // Fits in 64 bits only; its digits are repeated without separators in the JSON below, and the
  // two must be kept equal.
  const std::int64_t remaining = 8'589'934'592'123;  // well beyond 2^32
  // The members are listed in the order in which they are written, since the text is compared with
  // the written form.
  const std::string window = std::string(R"({"startDate":")") + kAtText + R"(","endDate":")" + kAtText +
                             R"(","remainingTime":8589934592123,"currentUtcTime":")" + kAtText + R"("})";
  auto range = Decode<DateRange>(window);
  EXPECT_EQ(range->RemainingTime, remaining);
  EXPECT_EQ(codec_.Serialize(*range), window);
  // The printed form has to show all digits as well, with no separators.
  EXPECT_NE(range->ToString().find("  RemainingTime: 8589934592123\n"), std::string::npos);
  // Goes through text once with the sign reversed, so that a negative value is covered in both
  // directions.
  EXPECT_EQ(Decode<DateRange>(codec_.Serialize(DateRange(kAt, kAt, -remaining, kAt)))->RemainingTime, -remaining);

  // Has a text, a fraction, a flag, a null, a mixed list and nested objects. The keys are
  // deliberately comparable in their given order: it is not alphabetical, and the round trip below
  // still expects the same text, so the map must keep the order of its keys.
  const std::string data =
      R"({"text":"x","n":1.5,"flag":true,"none":null,"list":[1,"a",{"b":[]}],"object":{"inner":{"k":"v"}}})";
  // Starts with the enum member and then follows the written order, which the exact comparison at
  // the end needs.
  const std::string dto = std::string(R"({"type":"ACTION","id":")") + kIdText + R"(","senderId":")" + kIdText +
                          R"(","content":"c","createdAt":")" + kAtText + R"(","data":)" + data + "}";
  auto read = Decode<MessageDto>(dto);
  // Stops before the map is dereferenced if data was not read.
  ASSERT_TRUE(read->Data.has_value());
  EXPECT_TRUE(read->Data->at("list").is_array());
  EXPECT_TRUE(read->Data->at("object").is_object());
  // A key whose value is null stays in the map, unlike an absent model member, which is dropped on
  // writing.
  EXPECT_TRUE(read->Data->at("none").is_null());
  EXPECT_EQ(codec_.Serialize(*read), dto);

  // Without sender and data: the zero id and no map, and neither is written back.
  const std::string bare = std::string(R"({"type":"TEXT","createdAt":")") + kAtText + R"(","room":{"type":"GROUP",)" +
                           R"("createdAt":")" + kAtText + R"(","tenantId":")" + kIdText +
                           R"(","name":"n","photoUrl":"p"},"content":"hi"})";
  // Reads a body whose room has no id either, so the exact comparison below covers the nested
  // omission too.
  auto message = Decode<Message>(bare);
  // The sender has no separate mark for being absent; the zero id plays that part, while the data
  // map is a real optional.
  EXPECT_TRUE(message->SenderId.IsZero());
  EXPECT_FALSE(message->Data.has_value());
  EXPECT_EQ(codec_.Serialize(*message), bare);
  // With a sender and a map present, the text after reading and writing equals the text before.
  // Both sides are built from the same arguments, so this checks that nothing is lost on the way,
  // while the exact form is fixed by the comparisons above.
  EXPECT_EQ(RoundTrip<Message>(codec_.Serialize(Message({}, kAt, ChatRoom(), kId, "x", {}, JsonMap{{"k", Json::array({1})}}))),
            codec_.Serialize(Message({}, kAt, ChatRoom(), kId, "x", {}, JsonMap{{"k", Json::array({1})}})));
}

}  // namespace
}  // namespace Velmo::BGameApi::Model
