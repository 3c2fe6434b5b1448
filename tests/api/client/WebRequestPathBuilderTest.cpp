/*
 * Tests how request addresses are put together and how date-only JSON values are written and read.
 * The types are reached through the names the API clients export, and the compile-time checks
 * prove that those names are the runtime's own types. One run of the tests therefore covers the
 * four clients named here.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "api/client/ClientErrors.h"
#include "api/competition/leaderboard/LeaderboardClient.h"
#include "api/competition/tournament/TournamentClient.h"
#include "api/config/configservice/ConfigClient.h"
#include "api/config/crosspromotion/CrossPromotionClient.h"

namespace {

using Velmo::Client::DateTime;
using Velmo::Client::Json;
using Velmo::Client::JsonDecodeError;

// The copies name the runtime's one builder and one converter.
static_assert(std::is_same_v<Velmo::BConfigApi::Client::WebRequestPathBuilder, Velmo::Client::WebRequestPathBuilder>);
static_assert(std::is_same_v<Velmo::BCrossPromotionApi::Client::WebRequestPathBuilder, Velmo::Client::WebRequestPathBuilder>);
static_assert(std::is_same_v<Velmo::BTournamentApi::Client::WebRequestPathBuilder, Velmo::Client::WebRequestPathBuilder>);
static_assert(std::is_same_v<Velmo::BLeaderboardApi::Client::WebRequestPathBuilder, Velmo::Client::WebRequestPathBuilder>);
static_assert(std::is_same_v<Velmo::BConfigApi::Client::OpenAPIDateConverter, Velmo::Client::OpenAPIDateConverter>);
static_assert(std::is_same_v<Velmo::BCrossPromotionApi::Client::OpenAPIDateConverter, Velmo::Client::OpenAPIDateConverter>);
static_assert(std::is_same_v<Velmo::BTournamentApi::Client::OpenAPIDateConverter, Velmo::Client::OpenAPIDateConverter>);
static_assert(std::is_same_v<Velmo::BLeaderboardApi::Client::OpenAPIDateConverter, Velmo::Client::OpenAPIDateConverter>);

TEST(WebRequestPathBuilderTest, FillsPlaceholdersEncodesQueryValuesAndCutsTheLastCharacter) {
  using Builder = Velmo::BTournamentApi::Client::WebRequestPathBuilder;
  using Query = Velmo::BTournamentApi::Client::Multimap<std::string, std::string>;
  Builder bare("https://t.example", "/v1/tournaments");
  EXPECT_EQ(bare.GetFullUri(), "https://t.example/v1/tournaments") << "no query leaves no \"?\"";

  // One placeholder appears twice and both places are filled, while the "unused" entry matches no
  // placeholder and is ignored. The slash inside the value becomes %2F, so it cannot split the
  // segment.
  Builder filled("https://t.example", "/v1/{tournament}/matches/{match}/{tournament}");
  filled.AddPathParameters({{"tournament", "a b/ü"}, {"match", "m-1"}, {"unused", "x"}});
  Query query;
  // The two player values are added around score, yet come out side by side under the first
  // position of their key.
  query.Add("player", "p&1");
  query.Add("score", "10");
  query.Add("player", "p 2");
  filled.AddQueryParameters(query);
  EXPECT_EQ(filled.GetFullUri(),
            "https://t.example/v1/a%20b%2F%C3%BC/matches/m-1/a%20b%2F%C3%BC?player=p%261&player=p%202&score=10");

  // Dots are not changed by percent-encoding, and URL resolution treats a ".." segment as a step
  // up, so the value has to be refused.
  Builder dotted("https://t.example", "/v1/{id}");
  EXPECT_THROW(dotted.AddPathParameters({{"id", ".."}}), Velmo::Client::ArgumentError);
}

TEST(OpenAPIDateConverterTest, WritesAndReadsTheDateAlone) {
  using Converter = Velmo::BConfigApi::Client::OpenAPIDateConverter;
  Velmo::Client::JsonWriter writer;
  // The time of day, 13:05:09, is dropped from the output.
  Converter::Write(writer, DateTime(2024, 2, 29, 13, 5, 9, 0, Velmo::Client::DateTimeKind::Utc));
  EXPECT_EQ(writer.Take(), "\"2024-02-29\"");

  Velmo::Client::ReadContext context;
  DateTime read;
  Converter::Read(Json("2024-02-29"), read, context);
  EXPECT_EQ(read, DateTime(2024, 2, 29));
  // In order: a day February lacks, a one-digit month, a time after the date, the day first, a
  // letter among the digits, and a number in place of a string.
  for (const Json& refused : {Json("2024-02-30"), Json("2024-2-29"), Json("2024-02-29T00:00:00"), Json("24-02-2029"),
                              Json("2024-0a-29"), Json(20240229)})
    EXPECT_THROW(Converter::Read(refused, read, context), JsonDecodeError) << refused.dump();
}

}  // namespace
