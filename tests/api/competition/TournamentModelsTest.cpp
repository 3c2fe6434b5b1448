/*
 * Covers the tournament service's models as JSON, as constructor arguments and as text. Small
 * builders supply a date range, a user and a match, and matching JSON constants are spliced into
 * the expected documents, so a builder and its constant have to change together. Tables drive the
 * writing, missing-member and constructor checks, while reading back and text output are checked
 * step by step. One test runs without the shared fixture because it compares the output before and
 * after the JSON defaults are put in place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/competition/tournament/DateRange.h"
#include "api/competition/tournament/Event.h"
#include "api/competition/tournament/EventInfo.h"
#include "api/competition/tournament/Match.h"
#include "api/competition/tournament/Player.h"
#include "api/competition/tournament/Profile.h"
#include "api/competition/tournament/Rank.h"
#include "api/competition/tournament/Tournament.h"
#include "api/competition/tournament/User.h"
#include "tests/api/competition/CompetitionTestSupport.h"

namespace tournament_models_test {

using namespace Velmo::BTournamentApi::Model;
using Velmo::Client::DateTime;
using Velmo::Client::DateTimeKind;
using Velmo::Client::JsonMap;
using Velmo::Client::Uuid;
using testing_support::MessageOf;

// Parsed from upper case, while the expected texts have it in lower case: output is formatted from
// the value and does not repeat the input's spelling.
const Uuid kId = *Uuid::Parse("3F2504E0-4F89-41D3-9A0C-0305E82C3301");
// The same instant as kStartText, once as a value and once as text, so the two must change
// together. The Utc kind corresponds to the trailing Z.
const DateTime kStart(2024, 1, 15, 13, 45, 30, 0, DateTimeKind::Utc);
constexpr const char* kStartText = "2024-01-15T13:45:30Z";

// Start, end and current time are one instant while 3600 remains. The constructor takes the values
// as given and does not require them to agree with each other.
std::shared_ptr<DateRange> Window() { return std::make_shared<DateRange>(kStart, kStart, 3600, kStart); }
// The platform is a parameter because it is the one member a user may lack, and by default it
// stays unset. Each call creates a new user with a new profile.
std::shared_ptr<User> Ann(std::optional<User::PlatformEnum> platform = std::nullopt) {
  return std::make_shared<User>(kId, "ann", "dev-1", "ad-1", platform, User::RegionEnum::WORLDWIDE, "sudoku",
                                std::make_shared<Profile>("Ann", "https://a/1.png"), JsonMap{{"level", 3}});
}
// Returns a new match with its own window each time, so a test can change its copy without
// affecting another.
std::shared_ptr<Match> FinalMatch() {
  return std::make_shared<Match>(kId, "final", Match::StatusEnum::STARTED, Window());
}

using competition_test::Compact;
using competition_test::Decode;

// The first piece is made a std::string because kStartText is a character pointer, and joining it
// to a literal with + would not compile.
const std::string kWindowJson = std::string(R"({"startDate":")") + kStartText + R"(","endDate":")" + kStartText +
                                R"(","remainingTime":3600,"currentUtcTime":")" + kStartText + R"("})";
// Describes the user without a platform. It has to begin with its opening brace, because the row
// for a user with a platform removes that one character with substr(1) and puts a new opening and
// the platform member in front.
const std::string kAnnJson =
    R"({"region":"WORLD_WIDE","id":"3f2504e0-4f89-41d3-9a0c-0305e82c3301","username":"ann","deviceId":"dev-1",)"
    R"("vendorAdId":"ad-1","game":"sudoku","profile":{"displayName":"Ann","avatarIconUrl":"https://a/1.png"},)"
    R"("gameData":{"level":3}})";

using TournamentModelsTest = competition_test::CompetitionModelTest;

// Every model as the service reads it: enum members first, then the rest in schema order; the
// platform only when it is set.
TEST_F(TournamentModelsTest, ModelsAreWrittenInTheirOrderLeavingOutOnlyTheUnsetPlatform) {
  // Constructor order and written order differ: a tournament takes its region after the durations,
  // yet region is the first member written. The zero-value row shows that only absence drops a
  // member. A region given as {} is written as AE, the empty name as "", the empty day list as []
  // and the durations as 0. The match type and submission type are not passed in that row, so it
  // also pins their defaults, SCORE_THRESHOLD and INCREMENT.
  const struct {
    const char* name;
    std::function<std::string()> written;
    std::string json;
  } cases[] = {
      {"Tournament",
       [] {
         return Compact(Tournament(kId, "weekly", std::vector{Tournament::EventDaysEnum::MONDAY,
                                                              Tournament::EventDaysEnum::SUNDAY},
                                   60, 5, Tournament::RegionEnum::PL, Window(), Tournament::MatchTypeEnum::FIRSTTOSCORE,
                                   Tournament::ScoreSubmissionTypeEnum::TEAMBASED));
       },
       R"({"region":"PL","matchType":"FIRST_TO_SCORE","scoreSubmissionType":"TEAM_BASED",)"
       R"("id":"3f2504e0-4f89-41d3-9a0c-0305e82c3301","name":"weekly","eventDays":["MONDAY","SUNDAY"],)"
       R"("eventDuration":60,"matchDuration":5,"dateRange":)" + kWindowJson + "}"},
      {"Tournament at its zero values",
       [] { return Compact(Tournament({}, "", std::vector<Tournament::EventDaysEnum>{}, 0, 0, {}, Window())); },
       R"({"region":"AE","matchType":"SCORE_THRESHOLD","scoreSubmissionType":"INCREMENT",)"
       R"("id":"00000000-0000-0000-0000-000000000000","name":"","eventDays":[],"eventDuration":0,"matchDuration":0,)"
       R"("dateRange":)" + kWindowJson + "}"},
      {"DateRange", [] { return Compact(*Window()); }, kWindowJson},
      {"Event", [] { return Compact(Event(Event::DayOfWeekEnum::SUNDAY, Window())); },
       R"({"dayOfWeek":"SUNDAY","dateRange":)" + kWindowJson + "}"},
      {"EventInfo",
       [] { return Compact(EventInfo(false, std::make_shared<Event>(Event::DayOfWeekEnum::MONDAY, Window()))); },
       R"({"active":false,"eventData":{"dayOfWeek":"MONDAY","dateRange":)" + kWindowJson + "}}"},
      {"Match", [] { return Compact(*FinalMatch()); },
       R"({"status":"STARTED","id":"3f2504e0-4f89-41d3-9a0c-0305e82c3301","name":"final","dateRange":)" +
           kWindowJson + "}"},
      {"Player", [] { return Compact(Player(kId, -3, Ann(), FinalMatch(), Player::StatusEnum::LEFT)); },
       R"({"status":"LEFT","id":"3f2504e0-4f89-41d3-9a0c-0305e82c3301","score":-3,"user":)" + kAnnJson +
           R"(,"match":{"status":"STARTED","id":"3f2504e0-4f89-41d3-9a0c-0305e82c3301","name":"final",)"
           R"("dateRange":)" + kWindowJson + "}}"},
      {"User without a platform", [] { return Compact(*Ann()); }, kAnnJson},
      {"User with a platform", [] { return Compact(*Ann(User::PlatformEnum::IOS)); },
       R"({"platform":"IOS",)" + kAnnJson.substr(1)},
      {"Rank", [] { return Compact(Rank(1, 9000000000, kStart, kStart, Ann())); },
       R"({"rank":1,"score":9000000000,"createdAt":")" + std::string(kStartText) + R"(","updatedAt":")" +
           kStartText + R"(","user":)" + kAnnJson + "}"},
      {"Profile", [] { return Compact(Profile("", "u")); }, R"({"displayName":"","avatarIconUrl":"u"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Compares whole strings, so a change in member order fails even when the content is the same.
    EXPECT_EQ(c.written(), c.json);
  }
}

TEST(TournamentModelsBeforeDefaultsTest, AbsentRequiredMembersAreWrittenAsNullUntilTheFacadeOmitsThem) {
  // The full constructor refuses an absent name or date range, so the match is built complete and
  // emptied afterwards. Working on a copy means that only its own members are cleared.
  Match match = *FinalMatch();
  match.Name.reset();
  match.DateRange.reset();
  EXPECT_EQ(Compact(match), R"({"status":"STARTED","id":"3f2504e0-4f89-41d3-9a0c-0305e82c3301","name":null,)"
                            R"("dateRange":null})");
  // The object is not passed to anything; constructing it is enough to change how Compact writes.
  // It must therefore come after the first comparison, which expects the nulls.
  testing_support::FacadeJsonDefaults defaults;
  EXPECT_EQ(Compact(match), R"({"status":"STARTED","id":"3f2504e0-4f89-41d3-9a0c-0305e82c3301"})");
}

// A whole answer read and written back gives the same document; enum numbers read as the member
// of that value (event days count from 1, weekdays of an event from 0).
TEST_F(TournamentModelsTest, DocumentsReadBackIntoTheirMembers) {
  // Goes through building, writing and reading, so the checks below cover the reader on exactly
  // what the writer produces.
  const Player player = Decode<Player>(Compact(Player(kId, 12, Ann(User::PlatformEnum::ANDROID), FinalMatch())));
  EXPECT_EQ(player.Score, 12);
  EXPECT_EQ(player.User->Platform, User::PlatformEnum::ANDROID);
  EXPECT_EQ(player.User->Region, User::RegionEnum::WORLDWIDE);
  // Pins the number behind the name. Comparing enumerators alone would not notice if WORLDWIDE
  // stopped being 45.
  EXPECT_EQ(static_cast<int>(player.User->Region), 45);
  EXPECT_EQ(player.User->Profile->DisplayName, "Ann");
  EXPECT_EQ(player.Match->DateRange->StartDate, kStart);
  // Writing both players again also covers the members not checked one by one, such as the game
  // data and the device id.
  EXPECT_EQ(Compact(player), Compact(Player(kId, 12, Ann(User::PlatformEnum::ANDROID), FinalMatch())));

  // Begins with a comma and leaves the object open, so it can follow other members and the caller
  // adds the closing brace.
  const std::string window = R"(,"dateRange":)" + kWindowJson;
  // Names and numbers may be mixed, even within one list: the trailing 1 in eventDays reads as
  // MONDAY and matchType 3 as FIRSTTOSCORE. The unknown member at the end is ignored.
  const Tournament named = Decode<Tournament>(
      R"({"id":"3f2504e0-4f89-41d3-9a0c-0305e82c3301","name":"t","eventDays":["MONDAY","SUNDAY",1],)"
      R"("eventDuration":1,"matchDuration":1,"region":"UK","matchType":3,"scoreSubmissionType":"TEAM_BASED")" +
      window + R"(,"unknown":true})");
  // MONDAY appears twice, once by name and once by number. The list keeps duplicates and order and
  // does not behave as a set.
  EXPECT_EQ(named.EventDays, (std::vector{Tournament::EventDaysEnum::MONDAY, Tournament::EventDaysEnum::SUNDAY,
                                          Tournament::EventDaysEnum::MONDAY}));
  // Index 1 is the second entry, SUNDAY, which is 7 when MONDAY is 1.
  EXPECT_EQ(static_cast<int>(named.EventDays->at(1)), 7);
  EXPECT_EQ(named.Region, Tournament::RegionEnum::UK);
  EXPECT_EQ(named.MatchType, Tournament::MatchTypeEnum::FIRSTTOSCORE);
  EXPECT_EQ(named.ScoreSubmissionType, Tournament::ScoreSubmissionTypeEnum::TEAMBASED);

  // The number 1 is TUESDAY here but MONDAY in a tournament's event days, so a value must not be
  // cast from one enum to the other.
  EXPECT_EQ(Decode<Event>(R"({"dayOfWeek":1)" + window + "}").DayOfWeek, Event::DayOfWeekEnum::TUESDAY);
  EXPECT_EQ(Decode<Event>(R"({"dayOfWeek":"MONDAY")" + window + "}").DayOfWeek, Event::DayOfWeekEnum::MONDAY);
  // The JSON member rank is read into VarRank, the name that the text form prints as well.
  EXPECT_EQ(Decode<Rank>(R"({"rank":4,"score":0,"createdAt":")" + std::string(kStartText) + R"(","updatedAt":")" +
                         kStartText + R"(","user":)" + kAnnJson + "}")
                .VarRank,
            4);
}

TEST_F(TournamentModelsTest, ADocumentWithoutARequiredMemberIsNotRead) {
  const std::string window = kWindowJson;
  // Each row names the one member its document leaves out. The user row has no platform either,
  // yet region is reported because the platform is optional. The rank row sends its user as null,
  // and the missing rank is still what the message names.
  const struct {
    const char* name;
    std::function<void()> read;
    const char* missing;
  } cases[] = {
      {"User without region",
       [] { Decode<User>(R"({"id":"3f2504e0-4f89-41d3-9a0c-0305e82c3301","username":"a","deviceId":"d",)"
                         R"("vendorAdId":"v","game":"g","profile":{"displayName":"a","avatarIconUrl":"u"},)"
                         R"("gameData":{}})"); },
       "Required member 'region' of User is missing"},
      {"Tournament without name",
       [window] {
         // The window is captured by value, so the stored callable owns its text.
         Decode<Tournament>(R"({"id":"3f2504e0-4f89-41d3-9a0c-0305e82c3301","eventDays":[],"eventDuration":1,)"
                            R"("matchDuration":1,"region":"AE","matchType":0,"scoreSubmissionType":0,"dateRange":)" +
                            window + "}");
       },
       "Required member 'name' of Tournament is missing"},
      {"DateRange without remainingTime",
       [] { Decode<DateRange>(R"({"startDate":"2024-01-15T13:45:30Z","endDate":"2024-01-15T13:45:30Z",)"
                              R"("currentUtcTime":"2024-01-15T13:45:30Z"})"); },
       "Required member 'remainingTime' of DateRange is missing"},
      {"Rank without rank",
       [] { Decode<Rank>(R"({"score":1,"createdAt":"2024-01-15T13:45:30Z","updatedAt":"2024-01-15T13:45:30Z",)"
                         R"("user":null})"); },
       "Required member 'rank' of Rank is missing"},
      {"EventInfo without eventData", [] { Decode<EventInfo>(R"({"active":true})"); },
       "Required member 'eventData' of EventInfo is missing"},
      {"Profile without avatarIconUrl", [] { Decode<Profile>(R"({"displayName":"a"})"); },
       "Required member 'avatarIconUrl' of Profile is missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Looks for the fragment anywhere in the message. If it is not found, the document is read
    // again to print the full message.
    EXPECT_NE(MessageOf(c.read).find(c.missing), std::string::npos) << MessageOf(c.read);
  }
  // The platform is the one member a document may leave out.
  EXPECT_FALSE(Decode<User>(kAnnJson).Platform.has_value());
}

TEST_F(TournamentModelsTest, FullConstructorsRefuseTheFirstAbsentReferenceInSchemaOrder) {
  using Days = std::vector<Tournament::EventDaysEnum>;
  // When several references are absent, only the first is reported: a user without device id and
  // later members names deviceId. To reach a later check, a row must fill in all that come before
  // it. The player row for match therefore passes a real user, and the row for game data supplies
  // a profile and all the required texts.
  const struct {
    const char* name;
    std::function<void()> make;
    const char* message;
  } cases[] = {
      {"Tournament without name and date range", [] { Tournament(kId, std::nullopt, Days{}, 1, 1, {}, nullptr); },
       "name is a required property for Tournament and cannot be null"},
      {"Tournament without event days", [] { Tournament(kId, "t", std::nullopt, 1, 1, {}, nullptr); },
       "eventDays is a required property for Tournament and cannot be null"},
      {"Tournament without date range", [] { Tournament(kId, "t", Days{}, 1, 1, {}, nullptr); },
       "dateRange is a required property for Tournament and cannot be null"},
      {"Event", [] { Event(Event::DayOfWeekEnum::MONDAY, nullptr); },
       "dateRange is a required property for Event and cannot be null"},
      {"EventInfo", [] { EventInfo(true, nullptr); },
       "eventData is a required property for EventInfo and cannot be null"},
      {"Match", [] { Match(kId, std::nullopt, Match::StatusEnum::PENDING, nullptr); },
       "name is a required property for Match and cannot be null"},
      {"Player without user", [] { Player(kId, 0, nullptr, nullptr); },
       "user is a required property for Player and cannot be null"},
      {"Player without match", [] { Player(kId, 0, Ann(), nullptr); },
       "match is a required property for Player and cannot be null"},
      {"Profile", [] { Profile(std::nullopt, std::nullopt); },
       "displayName is a required property for Profile and cannot be null"},
      {"Rank", [] { Rank(1, 1, kStart, kStart, nullptr); },
       "user is a required property for Rank and cannot be null"},
      {"User", [] { User(kId, "u", std::nullopt, std::nullopt); },
       "deviceId is a required property for User and cannot be null"},
      {"User without game data",
       [] { User(kId, "u", "d", "v", {}, {}, "g", std::make_shared<Profile>("a", "b"), std::nullopt); },
       "gameData is a required property for User and cannot be null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Compares the whole message, so these errors must begin with the bare member name and carry
    // no extra text.
    EXPECT_EQ(MessageOf(c.make), c.message);
  }
  // Nothing to check in a date range; a user without a platform is complete.
  EXPECT_NO_THROW(DateRange());
  EXPECT_NO_THROW(Ann());
}

TEST_F(TournamentModelsTest, TextFormsShowMemberNamesNestedModelsAndEmptyLinesForAbsentValues) {
  Match pending(kId, "m", Match::StatusEnum::STARTED, Window());
  pending.Name.reset();
  pending.DateRange.reset();
  // An unset text and a null pointer print alike, as the member name, a colon and a space. The
  // lines for Name and DateRange end in that space, so trimming it from the literal breaks the
  // comparison.
  EXPECT_EQ(pending.ToString(),
            "class Match {\n"
            "  Id: 3f2504e0-4f89-41d3-9a0c-0305e82c3301\n"
            "  Name: \n"
            "  Status: STARTED\n"
            "  DateRange: \n"
            "}\n");

  // The user has no platform, which gives the text below an empty value inside a nested model.
  const Rank rank(2, 10, kStart, kStart, Ann());
  const std::string rankText = rank.ToString();
  // Searching backwards from position 0 makes this a prefix test: it gives 0 when the text starts
  // with the pattern and npos otherwise.
  EXPECT_EQ(rankText.rfind("class Rank {\n  VarRank: 2\n  Score: 10\n", 0), 0u) << rankText;
  // The nested user starts on the line of its label, and its members are not indented any further.
  EXPECT_NE(rankText.find("  User: class User {\n  Id: 3f2504e0-4f89-41d3-9a0c-0305e82c3301\n"), std::string::npos);
  // Platform stands right before Region, so the text form follows schema order, unlike JSON, where
  // region is moved to the front.
  EXPECT_NE(rankText.find("  Platform: \n  Region: WORLDWIDE\n"), std::string::npos) << rankText;
  // A nested model's text ends with its own line feed, so an empty line follows it.
  EXPECT_NE(rankText.find("  Profile: class Profile {\n  DisplayName: Ann\n  AvatarIconUrl: https://a/1.png\n}\n\n"),
            std::string::npos)
      << rankText;

  const Tournament tournament(kId, "t", std::vector{Tournament::EventDaysEnum::MONDAY}, 1, 1,
                              Tournament::RegionEnum::WORLDWIDE, Window(), Tournament::MatchTypeEnum::SCORETHRESHOLD,
                              Tournament::ScoreSubmissionTypeEnum::TEAMBASED);
  const std::string text = tournament.ToString();
  // Line feeds on both sides make each pattern match a whole line. The event days print as the
  // word List and not as their items, so this text cannot be used to check which days are set.
  for (const char* line : {"\n  Region: WORLDWIDE\n", "\n  MatchType: SCORETHRESHOLD\n",
                           "\n  ScoreSubmissionType: TEAMBASED\n", "\n  EventDays: List\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << text;
  // A validation result with no entries means that nothing was found to report for this
  // tournament.
  EXPECT_TRUE(tournament.Validate().empty());
}

}  // namespace
