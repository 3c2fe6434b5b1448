/*
 * Checks the promotion records on their own, without a server: decoding from JSON, writing back,
 * direct construction and the text form. Small builders supply a complete JSON body for a record,
 * and a test spoils one member of it at a time, so a failure can be traced to that member.
 * Decoding and construction are tied together, since a null found while decoding is reported with
 * the constructor's own message plus the JSON path. Most checks are tables of label, result and
 * expected text, compared in a loop.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "api/client/JsonCodec.h"
#include "api/config/crosspromotion/CrossPromotion.h"
#include "api/config/crosspromotion/CrossPromotionInfo.h"
#include "api/config/crosspromotion/SseEmitter.h"
#include "tests/support/ClientTestSupport.h"

namespace Velmo::BCrossPromotionApi::Model {
namespace cross_promotion_models_test {

using Velmo::Client::ArgumentNullError;
using Velmo::Client::CustomJsonCodec;
using Velmo::Client::Json;
using Velmo::Client::JsonDecodeError;
using Velmo::Client::JsonMap;
using Velmo::Client::Uuid;

constexpr const char* kGameJson = R"({"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","name":"Sudoku","description":"d"})";

// The builders return a new value on each call, so a test can change one body without affecting
// another.
Json GameJson() { return Json::parse(kGameJson); }
// Leaves out "platform", the optional member, so the plain body also serves as the case of a user
// without one.
Json UserJson() {
  return Json::parse(R"({"region":"WORLD_WIDE","id":"00000000-0000-0000-0000-0000000000a1","username":"ann",)"
                     R"("deviceId":"dev-1","vendorAdId":"v-1","game":"Sudoku",)"
                     R"("profile":{"displayName":"Ann","avatarIconUrl":"u"},"gameData":{"level":3},"shard":2})");
}
// A braced list of pairs whose first elements are strings becomes a JSON object, not an array.
Json PromotionJson() {
  return Json{{"status", "PENDING"}, {"type", "TYPE_2"},     {"id", "00000000-0000-0000-0000-0000000000c1"},
              {"source", GameJson()}, {"game", GameJson()}, {"user", UserJson()}};
}
// The inner double braces of "icons" make an object with the single member "small", as the map
// needs.
Json InfoJson() {
  return Json{{"language", "ZH_HANT_HK"}, {"platform", "IOS"},   {"status", "REWARDED"},
              {"id", "00000000-0000-0000-0000-0000000000d1"},    {"source", GameJson()},
              {"game", GameJson()},        {"displayName", "Sudoku"}, {"iconUrl", "i"},
              {"trackerUrl", "t"},         {"icons", {{"small", "s.png"}}}};
}

// Gives "decoded" on success and the error's message on failure, so a table can hold both kinds of
// outcome as text. The body is dumped first so that decoding starts from JSON text, as it would
// with a reply.
template <class M>
std::string DecodeOutcome(const Json& body) {
  return testing_support::ThrownMessage<JsonDecodeError>(
      [&] { CustomJsonCodec().Deserialize<std::shared_ptr<M>>(body.dump()); }, "decoded");
}
// The body with one member set to a value, or removed when the value is discarded.
Json With(Json body, const std::string& member, Json value) {
  // A JSON null is not discarded, so passing nullptr writes a null while kAbsent removes the key.
  // That keeps the two cases apart.
  if (value.is_discarded()) {
    body.erase(member);
  } else {
    // Also adds a member that was not there, as with "extra" in the first row of the decoding
    // table.
    body[member] = std::move(value);
  }
  return body;
}
// Parsing a valid JSON text never gives a value of this kind, so it can mark removal without
// clashing with a real member value. With() takes it as an instruction and does not store it in
// the body.
const Json kAbsent = Json(Json::value_t::discarded);

// Records decode through their full constructor: a null or absent required record, text or map
// fails with the constructor's message; enum texts must be the table's; undeclared members are
// ignored.
TEST(CrossPromotionModelsTest, DecodingRunsTheConstructorsChecks) {
  // Messages end with the place of the failure: $ is the record itself and $.game a record nested
  // in it. Leaving out "user" gives the same text as a null, because the constructor refuses both,
  // but leaving out "id" or "shard" gives "Required member ... is missing". Enum rows use the C++
  // member name on purpose: "TYPE2" fails where "TYPE_2" would decode.
  const struct {
    const char* label;
    std::string outcome;
    const char* expected;
  } cases[] = {
      {"CrossPromotion whole", DecodeOutcome<CrossPromotion>(With(PromotionJson(), "extra", 1)), "decoded"},
      {"CrossPromotion null user", DecodeOutcome<CrossPromotion>(With(PromotionJson(), "user", nullptr)),
       "user is a required property for CrossPromotion and cannot be null at $"},
      {"CrossPromotion without user", DecodeOutcome<CrossPromotion>(With(PromotionJson(), "user", kAbsent)),
       "user is a required property for CrossPromotion and cannot be null at $"},
      {"CrossPromotion without id", DecodeOutcome<CrossPromotion>(With(PromotionJson(), "id", kAbsent)),
       "Required member 'id' of CrossPromotion is missing at $"},
      {"CrossPromotion unknown type", DecodeOutcome<CrossPromotion>(With(PromotionJson(), "type", "TYPE2")),
       "'TYPE2' is not a value of TypeEnum at $.type"},
      {"CrossPromotion nested game without name",
       DecodeOutcome<CrossPromotion>(With(PromotionJson(), "game", With(GameJson(), "name", nullptr))),
       "name is a required property for Game and cannot be null at $.game"},
      {"CrossPromotionInfo without icons", DecodeOutcome<CrossPromotionInfo>(With(InfoJson(), "icons", kAbsent)),
       "icons is a required property for CrossPromotionInfo and cannot be null at $"},
      {"CrossPromotionInfo null tracker", DecodeOutcome<CrossPromotionInfo>(With(InfoJson(), "trackerUrl", nullptr)),
       "trackerUrl is a required property for CrossPromotionInfo and cannot be null at $"},
      {"CrossPromotionInfo member name as language",
       DecodeOutcome<CrossPromotionInfo>(With(InfoJson(), "language", "ZHHANS")),
       "'ZHHANS' is not a value of LanguageEnum at $.language"},
      {"User without platform", DecodeOutcome<User>(With(UserJson(), "platform", kAbsent)), "decoded"},
      {"User with a game record", DecodeOutcome<User>(With(UserJson(), "game", GameJson())),
       "Expected a string but found object at $.game"},
      {"User null game data", DecodeOutcome<User>(With(UserJson(), "gameData", nullptr)),
       "gameData is a required property for User and cannot be null at $"},
      {"User profile without avatar",
       DecodeOutcome<User>(With(UserJson(), "profile", Json{{"displayName", "Ann"}})),
       "avatarIconUrl is a required property for Profile and cannot be null at $.profile"},
      {"User without shard", DecodeOutcome<User>(With(UserJson(), "shard", kAbsent)),
       "Required member 'shard' of User is missing at $"},
      {"SseEmitter empty", DecodeOutcome<SseEmitter>(Json::object()), "decoded"},
  };
  // The outcomes were computed while the table was built; the loop only compares them, and a
  // mismatch does not stop the remaining rows.
  for (const auto& c : cases) EXPECT_EQ(c.outcome, c.expected) << c.label;

  const CustomJsonCodec codec;
  const auto promotion = codec.Deserialize<std::shared_ptr<CrossPromotion>>(PromotionJson().dump());
  EXPECT_EQ(promotion->Type, CrossPromotion::TypeEnum::TYPE2);
  // The user's Game is text, unlike the promotion's Game on the next line, which is a record.
  EXPECT_EQ(promotion->User->Game, "Sudoku");
  EXPECT_EQ(promotion->Game->Name, "Sudoku");
  const auto info = codec.Deserialize<std::shared_ptr<CrossPromotionInfo>>(InfoJson().dump());
  // Pins the member's underlying number, so a change to the enumeration that shifts it fails here
  // even if the text mapping still works. The region check below does the same.
  EXPECT_EQ(static_cast<int>(info->Language), 21);
  const auto user = codec.Deserialize<std::shared_ptr<User>>(UserJson().dump());
  EXPECT_EQ(static_cast<int>(user->Region), 45);
  EXPECT_FALSE(user->Platform.has_value());
  // An absent timeout is accepted and leaves the default of 0.
  EXPECT_EQ(codec.Deserialize<std::shared_ptr<SseEmitter>>("{}")->Timeout, 0);
}

// Enum members first in each record's declared order; the platform of a user and a zero time-out
// are the only members ever left out.
TEST(CrossPromotionModelsTest, RecordsAreWrittenEnumsFirst) {
  const CustomJsonCodec codec;
  // Joins the top-level keys in the order they were written. This relies on Json keeping that
  // order: a type that sorts its keys would give "game,id,source,status,type,user" for a promotion
  // instead of "status,type,id,source,game,user".
  const auto keys = [](const std::string& written) {
    std::string out;
    const Json parsed = Json::parse(written);
    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
      // Puts the comma in front of every key but the first, so the list has no trailing comma.
      if (!out.empty()) out += ',';
      out += it.key();
    }
    return out;
  };
  const auto promotion = codec.Deserialize<std::shared_ptr<CrossPromotion>>(PromotionJson().dump());
  const auto info = codec.Deserialize<std::shared_ptr<CrossPromotionInfo>>(InfoJson().dump());
  const auto user = codec.Deserialize<std::shared_ptr<User>>(UserJson().dump());
  // The record rows compare key order only. The SseEmitter rows compare the full text, which shows
  // that a timeout of 0 is left out and 30000 is written.
  const struct {
    const char* label;
    std::string written;
    const char* expected;
  } cases[] = {
      {"CrossPromotion", keys(promotion->ToJson()), "status,type,id,source,game,user"},
      {"CrossPromotionInfo", keys(info->ToJson()),
       "language,platform,status,id,source,game,displayName,iconUrl,trackerUrl,icons"},
      {"User without platform", keys(user->ToJson()),
       "region,id,username,deviceId,vendorAdId,game,profile,gameData,shard"},
      {"SseEmitter at 0", codec.Serialize(SseEmitter()), "{}"},
      {"SseEmitter", codec.Serialize(SseEmitter(30000)), R"({"timeout":30000})"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.written, c.expected) << c.label;

  // The wire texts go back out as they came.
  EXPECT_EQ(Json::parse(info->ToJson())["language"], "ZH_HANT_HK");
  // Writing turns the member TYPE2 back into TYPE_2, the text that decoding accepts.
  EXPECT_EQ(Json::parse(promotion->ToJson())["type"], "TYPE_2");
  // With a value set, the platform appears directly after region, among the enums, and not at the
  // end where a late addition might be expected. The table above already holds its strings, so
  // this change does not affect it.
  user->Platform = User::PlatformEnum::ANDROID;
  EXPECT_EQ(keys(user->ToJson()), "region,platform,id,username,deviceId,vendorAdId,game,profile,gameData,shard");
  EXPECT_EQ(Json::parse(user->ToJson())["region"], "WORLD_WIDE");
}

// Checks run in a fixed order and stop at the first null. With all four texts and maps of
// CrossPromotionInfo left out, the message names displayName; only when the three texts are given
// does it name icons.
TEST(CrossPromotionModelsTest, FullConstructorsRefuseTheFirstNullRequiredMember) {
  // The all-zero UUID is accepted as an id, so these objects isolate the checks on the other
  // members.
  const auto game = std::make_shared<Game>(Uuid(), "g", "d");
  // Neither the missing platform nor the empty map is refused: the platform is optional, and an
  // empty JsonMap counts as present.
  const auto user = std::make_shared<User>(Uuid(), "u", "d", "v", User::RegionEnum::AE, std::nullopt, "g",
                                           std::make_shared<Profile>("p", "a"), JsonMap{});
  const struct {
    const char* label;
    // Construction is deferred so that the exception is raised inside ThrownMessage and not while
    // the table is being built. Rows with a lone id write Uuid{} because the statement
    // Game(Uuid()); would declare a function named Uuid and construct nothing.
    std::function<void()> make;
    const char* expected;
  } cases[] = {
      {"Game both null", [] { Game(Uuid{}); }, "name is a required property for Game and cannot be null"},
      {"Game without description", [] { Game(Uuid(), "Sudoku"); },
       "description is a required property for Game and cannot be null"},
      {"Profile", [] { Profile("Ann"); }, "avatarIconUrl is a required property for Profile and cannot be null"},
      {"CrossPromotion", [] { CrossPromotion(Uuid{}); }, "source is a required property for CrossPromotion and cannot be null"},
      {"CrossPromotion without user", [&] { CrossPromotion(Uuid(), game, game); },
       "user is a required property for CrossPromotion and cannot be null"},
      {"CrossPromotionInfo without texts", [&] { CrossPromotionInfo(Uuid(), game, game); },
       "displayName is a required property for CrossPromotionInfo and cannot be null"},
      {"CrossPromotionInfo without icons", [&] { CrossPromotionInfo(Uuid(), game, game, {}, {}, "n", "i", "t"); },
       "icons is a required property for CrossPromotionInfo and cannot be null"},
      {"User", [] { User(Uuid{}); }, "username is a required property for User and cannot be null"},
      {"User without profile", [] { User(Uuid(), "u", "d", "v", {}, std::nullopt, "g"); },
       "profile is a required property for User and cannot be null"},
      {"CrossPromotion complete", [&] { CrossPromotion(Uuid(), game, game, user); }, "constructed"},
      {"SseEmitter", [] { SseEmitter(); }, "constructed"},
  };
  // The messages here have no " at $" ending; that part belongs to decoding, where there is a JSON
  // path to report.
  for (const auto& c : cases)
    EXPECT_EQ(testing_support::ThrownMessage<ArgumentNullError>(c.make, "constructed"), c.expected) << c.label;
}

// Made without arguments, a record holds its defaults and nothing is checked; the members can be
// set afterwards, nulls included.
TEST(CrossPromotionModelsTest, TheParameterlessConstructorLeavesEveryMemberAtItsDefault) {
  // These defaults matter to the other tests: a decoded value that equals one of them, such as
  // PENDING, would not prove that the member was read.
  const CrossPromotion promotion;
  EXPECT_TRUE(promotion.Id.IsZero());
  EXPECT_EQ(promotion.Source, nullptr);
  EXPECT_EQ(promotion.User, nullptr);
  EXPECT_EQ(promotion.Status, CrossPromotion::StatusEnum::PENDING);
  const CrossPromotionInfo info;
  EXPECT_EQ(info.Game, nullptr);
  EXPECT_FALSE(info.DisplayName.has_value());
  // An absent map differs from an empty one: a default-made record has none at all, while the full
  // constructor accepts an empty map but not a missing one.
  EXPECT_FALSE(info.Icons.has_value());
  EXPECT_EQ(info.Language, CrossPromotionInfo::LanguageEnum::EN);
  User user;
  EXPECT_FALSE(user.Username.has_value());
  EXPECT_FALSE(user.Platform.has_value());
  EXPECT_EQ(user.Profile, nullptr);
  EXPECT_EQ(user.Shard, 0);
  // Profile() is allowed with both texts absent, although Profile("Ann") is refused for its
  // missing avatar: the checks belong to the constructor with arguments.
  user.Profile = std::make_shared<Profile>();
  EXPECT_FALSE(user.Profile->DisplayName.has_value());
  Game game;
  game.Name = "Sudoku";
  EXPECT_FALSE(game.Description.has_value());
  // The text form also works on a record whose description is absent. Only the Name line is
  // searched for, so the test does not fix how the absent member is shown.
  EXPECT_NE(game.ToString().find("  Name: Sudoku\n"), std::string::npos) << game.ToString();
}

// Member names (not wire texts), nested records by their own text, nothing for a user without a
// platform.
TEST(CrossPromotionModelsTest, TextFormsShowMemberNamesAndNestedRecords) {
  const CustomJsonCodec codec;
  const auto info = codec.Deserialize<std::shared_ptr<CrossPromotionInfo>>(InfoJson().dump());
  const auto user = codec.Deserialize<std::shared_ptr<User>>(UserJson().dump());
  // Ends with its own newline. The enclosing record adds another after each member, which is why a
  // blank line follows each nested game in the expected text below.
  const std::string game =
      "class Game {\n  Id: 7c9e6679-7425-40de-944b-e07fc1f90ae7\n  Name: Sudoku\n  Description: d\n}\n";
  // The order differs from the JSON form: Id comes first and Language only after the two games. A
  // map is shown as the word Map, without its entries.
  EXPECT_EQ(info->ToString(), "class CrossPromotionInfo {\n  Id: 00000000-0000-0000-0000-0000000000d1\n"
                              "  Source: " + game + "\n  Game: " + game +
                                  "\n  Language: ZHHANTHK\n  Platform: IOS\n  DisplayName: Sudoku\n  IconUrl: i\n"
                                  "  TrackerUrl: t\n  Status: REWARDED\n  Icons: Map\n}\n");
  // The absent platform still gets its line, with a trailing space after the colon. The nested
  // profile keeps its own two-space indent and is not shifted further to the right.
  EXPECT_EQ(user->ToString(),
            "class User {\n  Id: 00000000-0000-0000-0000-0000000000a1\n  Username: ann\n  DeviceId: dev-1\n"
            "  VendorAdId: v-1\n  Region: WORLDWIDE\n  Platform: \n  Game: Sudoku\n"
            "  Profile: class Profile {\n  DisplayName: Ann\n  AvatarIconUrl: u\n}\n\n  GameData: Map\n  Shard: 2\n}\n");
  EXPECT_EQ(SseEmitter(30000).ToString(), "class SseEmitter {\n  Timeout: 30000\n}\n");
}

}  // namespace
}  // namespace Velmo::BCrossPromotionApi::Model
