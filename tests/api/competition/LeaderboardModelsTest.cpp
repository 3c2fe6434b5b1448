/*
 * Checks the leaderboard models in four ways: written as compact JSON, read from literal
 * documents, built with absent arguments, and printed as text. The table-driven tests hold a
 * callable and an expected text in each row, so a model is built or read only when the loop
 * reaches its row and a failure is traced to that row's name. The constructed objects and the
 * expected strings spell the same ids and profile values separately, so a changed fixture value
 * has to be changed in both. The last test stands apart from the fixture and compares the profile
 * types of two services.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "api/competition/leaderboard/EnumEntriesRegion.h"
#include "api/competition/leaderboard/Leaderboard.h"
#include "api/competition/leaderboard/Profile.h"
#include "api/competition/leaderboard/Ranking.h"
#include "api/competition/leaderboard/RankingRequest.h"
#include "api/competition/tournament/Profile.h"
#include "tests/api/competition/CompetitionTestSupport.h"

namespace leaderboard_models_test {

using namespace Velmo::BLeaderboardApi::Model;
using Velmo::Client::Uuid;
using testing_support::MessageOf;

// Parse results are dereferenced directly while the namespace constants are initialised, so both
// literals have to stay parseable.
const Uuid kBoard = *Uuid::Parse("00000000-0000-0000-0000-0000000000b1");
const Uuid kUser = *Uuid::Parse("00000000-0000-0000-0000-0000000000c2");

using competition_test::Compact;
using competition_test::Decode;

// Builds a new profile on each call. The indices 1, 2 and 3 differ so that a swap of avatar,
// background and frame shows up in the expected texts.
std::shared_ptr<Profile> Bea() { return std::make_shared<Profile>(kUser, "Bea", "https://a/2.png", 1, 2, 3); }

// Has to remain one complete object that agrees with Bea(), because the ranking documents splice
// it in as their nested profile value.
const std::string kBeaJson =
    R"({"userId":"00000000-0000-0000-0000-0000000000c2","displayName":"Bea","avatarIconUrl":"https://a/2.png",)"
    R"("avatarIconIndex":1,"backgroundIndex":2,"frameIndex":3})";

using LeaderboardModelsTest = competition_test::CompetitionModelTest;

// Enum members first, then schema order; only an absent period is left out.
TEST_F(LeaderboardModelsTest, ModelsAreWrittenInTheirOrderLeavingOutOnlyAnAbsentPeriod) {
  // Wire names differ from enumerators, as with ALLTIME and ALL_TIME. The period separates empty
  // from absent: an empty string is written as "period":"", while an unset one drops the member.
  // Zero numbers are written too, as the default request shows.
  const struct {
    const char* name;
    std::function<std::string()> written;
    std::string json;
  } cases[] = {
      {"Leaderboard",
       [] { return Compact(Leaderboard(kBoard, "world", Leaderboard::TypeEnum::ALLTIME,
                                       Leaderboard::RegionEnum::WORLDWIDE, "2024-01")); },
       R"({"type":"ALL_TIME","region":"WORLD_WIDE","id":"00000000-0000-0000-0000-0000000000b1","name":"world",)"
       R"("period":"2024-01"})"},
      {"Leaderboard without a period",
       [] { return Compact(Leaderboard(kBoard, "pl", Leaderboard::TypeEnum::MONTHLY, Leaderboard::RegionEnum::PL)); },
       R"({"type":"MONTHLY","region":"PL","id":"00000000-0000-0000-0000-0000000000b1","name":"pl"})"},
      {"Profile", [] { return Compact(*Bea()); }, kBeaJson},
      {"Ranking", [] { return Compact(Ranking(1, -5, Bea())); },
       R"({"rank":1,"value":-5,"profile":)" + kBeaJson + "}"},
      {"RankingRequest at its defaults", [] { return Compact(RankingRequest()); },
       R"({"region":"AE","referenceRank":0,"threshold":0,"size":0})"},
      {"RankingRequest with an empty period",
       [] { return Compact(RankingRequest(RankingRequest::RegionEnum::OTHER, "", 10, 2, 5)); },
       R"({"region":"OTHER","period":"","referenceRank":10,"threshold":2,"size":5})"},
      {"EnumEntriesRegion", [] { return Compact(EnumEntriesRegion()); }, "{}"},
  };
  // The checks are EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.written(), c.json);
  }
}

TEST_F(LeaderboardModelsTest, DocumentsReadBackAndMissingRequiredMembersFail) {
  // Members come here in another order than the writer uses, so reading has to go by name and not
  // by position.
  const Leaderboard board = Decode<Leaderboard>(
      R"({"id":"00000000-0000-0000-0000-0000000000b1","name":"w","type":"ALL_TIME","region":"WORLD_WIDE"})");
  EXPECT_EQ(board.Type, Leaderboard::TypeEnum::ALLTIME);
  EXPECT_EQ(board.Region, Leaderboard::RegionEnum::WORLDWIDE);
  EXPECT_FALSE(board.Period.has_value());
  // An enum may also arrive as its number: region 33 reads as PL, so changing PL's numeric value
  // breaks this line.
  EXPECT_EQ(Decode<Leaderboard>(R"({"id":"00000000-0000-0000-0000-0000000000b1","name":"w","type":1,"region":33})")
                .Region,
            Leaderboard::RegionEnum::PL);
  // 9000000000 does not fit in 32 bits, whose unsigned limit is 4294967295, so the value must stay
  // 64 bits wide from parsing to member.
  const Ranking row = Decode<Ranking>(R"({"rank":7,"value":9000000000,"profile":)" + kBeaJson + "}");
  EXPECT_EQ(row.Value, 9000000000);
  EXPECT_EQ(row.Profile->FrameIndex, 3);
  EXPECT_EQ(row.Profile->UserId, kUser);

  // Each document lacks exactly one required member, so the expected error does not depend on the
  // order in which members are checked.
  const struct {
    const char* name;
    std::function<void()> read;
    const char* missing;
  } failures[] = {
      {"Leaderboard without name",
       [] { Decode<Leaderboard>(R"({"id":"00000000-0000-0000-0000-0000000000b1","type":0,"region":0})"); },
       "Required member 'name' of Leaderboard is missing"},
      {"Leaderboard without type",
       [] { Decode<Leaderboard>(R"({"id":"00000000-0000-0000-0000-0000000000b1","name":"n","region":0})"); },
       "Required member 'type' of Leaderboard is missing"},
      {"Ranking without profile", [] { Decode<Ranking>(R"({"rank":1,"value":1})"); },
       "Required member 'profile' of Ranking is missing"},
      {"Profile without frameIndex",
       [] {
         Decode<Profile>(R"({"userId":"00000000-0000-0000-0000-0000000000c2","displayName":"a","avatarIconUrl":"u",)"
                         R"("avatarIconIndex":0,"backgroundIndex":0})");
       },
       "Required member 'frameIndex' of Profile is missing"},
      {"RankingRequest without size",
       [] { Decode<RankingRequest>(R"({"region":"AE","referenceRank":0,"threshold":0})"); },
       "Required member 'size' of RankingRequest is missing"},
  };
  for (const auto& c : failures) {
    SCOPED_TRACE(c.name);
    // The message is searched, so text around the fragment does not matter. On failure the read
    // runs a second time to print its message, so it must be repeatable.
    EXPECT_NE(MessageOf(c.read).find(c.missing), std::string::npos) << MessageOf(c.read);
  }
}

TEST_F(LeaderboardModelsTest, FullConstructorsRefuseTheFirstAbsentReferenceInSchemaOrder) {
  // Only optional texts and shared pointers can be absent; numbers, enums and ids are plain
  // values. With both profile texts missing, displayName is reported because it is checked before
  // avatarIconUrl.
  const struct {
    const char* name;
    std::function<void()> make;
    const char* message;
  } cases[] = {
      {"Leaderboard", [] { Leaderboard(kBoard, std::nullopt); },
       "name is a required property for Leaderboard and cannot be null"},
      {"Profile without both texts", [] { Profile(kUser, std::nullopt, std::nullopt); },
       "displayName is a required property for Profile and cannot be null"},
      {"Profile without avatar", [] { Profile(kUser, "a", std::nullopt); },
       "avatarIconUrl is a required property for Profile and cannot be null"},
      {"Ranking", [] { Ranking(1, 1, nullptr); }, "profile is a required property for Ranking and cannot be null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessageOf(c.make), c.message);
  }
  // The period may be absent and the other members are values, so a default request has nothing to
  // refuse.
  EXPECT_NO_THROW(RankingRequest());
}

TEST_F(LeaderboardModelsTest, TextFormsShowMemberNamesAndNestedProfiles) {
  const Leaderboard board(kBoard, "w", Leaderboard::TypeEnum::ALLTIME, Leaderboard::RegionEnum::WORLDWIDE);
  // The text form uses enumerator names, ALLTIME and not ALL_TIME. An absent period keeps its line
  // with nothing after the colon and space, whereas JSON drops it.
  EXPECT_EQ(board.ToString(),
            "class Leaderboard {\n"
            "  Id: 00000000-0000-0000-0000-0000000000b1\n"
            "  Name: w\n"
            "  Type: ALLTIME\n"
            "  Region: WORLDWIDE\n"
            "  Period: \n"
            "}\n");
  // The nested profile is inserted as it prints itself, so its members keep a two-space indent
  // instead of a deeper one.
  EXPECT_EQ(Ranking(3, 40, Bea()).ToString(),
            "class Ranking {\n"
            "  Rank: 3\n"
            "  Value: 40\n"
            "  Profile: class Profile {\n"
            "  UserId: 00000000-0000-0000-0000-0000000000c2\n"
            "  DisplayName: Bea\n"
            "  AvatarIconUrl: https://a/2.png\n"
            "  AvatarIconIndex: 1\n"
            "  BackgroundIndex: 2\n"
            "  FrameIndex: 3\n"
            "}\n"
            "\n"
            "}\n");
  EXPECT_EQ(EnumEntriesRegion().ToString(), "class EnumEntriesRegion {\n}\n");
  EXPECT_EQ(EnumEntriesRegion().ToJson(), "{}");
  EXPECT_TRUE(EnumEntriesRegion().Validate().empty());
  // A member the model does not know is ignored rather than refused.
  EXPECT_TRUE(Decode<EnumEntriesRegion>(R"({"anything":1})").Validate().empty());
}

// The two services' profiles are different models under one short name.
TEST(LeaderboardModelsNamesakeTest, TheTournamentProfileIsAnotherType) {
  // Checked at compile time, so making the two names one type stops the build. The unqualified
  // Profile is the leaderboard's, through the using directive, and the other needs its full name.
  static_assert(!std::is_same_v<Profile, Velmo::BTournamentApi::Model::Profile>);
  EXPECT_EQ(Velmo::BTournamentApi::Model::Profile("a", "u").ToString(),
            "class Profile {\n  DisplayName: a\n  AvatarIconUrl: u\n}\n");
}

}  // namespace
