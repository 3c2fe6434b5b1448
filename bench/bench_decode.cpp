// Decoding a large answer (a list of a few thousand nested models) through the model
// descriptions, beside a hand-written nlohmann decode of the same body into the same members
// with the same checks (required members, kinds, enum texts, identifiers, date-times); and
// reading one object of 10,000 to 1,000,000 members, whose time per member must stay flat.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/client/JsonCodec.h"
#include "api/client/model/ModelBase.h"

namespace bench_models {

using namespace Velmo::Client;

// Nested inside Player in the benchmark body. The constructor with values runs CheckRequired,
// while the DecodeKey one leaves the members at their initial values for a decoder to fill in
// afterwards.
class Profile : public ModelBase<Profile> {
 public:
  explicit Profile(Text displayName = {}, Text avatarIconUrl = {}, std::int32_t level = 0)
      : DisplayName(std::move(displayName)), AvatarIconUrl(std::move(avatarIconUrl)), Level(level) {
    CheckRequired();
  }
  explicit Profile(DecodeKey) {}

  Text DisplayName;
  Text AvatarIconUrl;
  std::int32_t Level{0};

  // The description is a function-local static, so it is built once, on the first call, and later
  // decodes share it. Each entry ties a JSON name to a member pointer, so renaming a C++ member
  // leaves the JSON name as it is.
  static const ModelDescription<Profile>& Describe() {
    static const auto description = ModelDescription<Profile>("Profile")
                                        .Required("displayName", &Profile::DisplayName)
                                        .Required("avatarIconUrl", &Profile::AvatarIconUrl)
                                        .Optional("level", &Profile::Level);
    return description;
  }
};

class Player : public ModelBase<Player> {
 public:
  enum class RegionEnum { AE = 0, BE = 1, US = 2, WORLDWIDE = 3 };
  // As a friend defined inside the class, this is found only through argument-dependent lookup on
  // RegionEnum. The texts stand in the order of the enumerators, so both lists must change
  // together; the last one is written WORLD_WIDE although its enumerator is WORLDWIDE.
  friend const EnumTable<RegionEnum>& DescribeEnum(RegionEnum) {
    static const auto table = EnumTable<RegionEnum>::Numbered("RegionEnum", 0, {"AE", "BE", "US", "WORLD_WIDE"});
    return table;
  }

  explicit Player(DecodeKey) {}

  Uuid Id;
  Text Username;
  std::int64_t Score{0};
  double Ratio{0.0};
  bool Active{false};
  DateTime CreatedAt;
  RegionEnum Region{RegionEnum::AE};
  List<Text> Tags;
  // The type needs its namespace because the member has the same name and hides the class inside
  // Player.
  std::shared_ptr<bench_models::Profile> Profile;
  Map GameData;

  static const ModelDescription<Player>& Describe() {
    static const auto description = ModelDescription<Player>("Player")
                                        .Required("id", &Player::Id)
                                        .Required("username", &Player::Username)
                                        .Required("score", &Player::Score)
                                        .Optional("ratio", &Player::Ratio)
                                        .Required("active", &Player::Active)
                                        .Optional("createdAt", &Player::CreatedAt)
                                        .Required("region", &Player::Region)
                                        .Required("tags", &Player::Tags)
                                        .Required("profile", &Player::Profile)
                                        .Optional("gameData", &Player::GameData);
    return description;
  }
};

}  // namespace bench_models

namespace {

using bench_models::Player;
using bench_models::Profile;
using namespace Velmo::Client;

// The body: what the service would send for `count` players, in the written member order.
std::string MakeBody(int count) {
  const char* regions[] = {"AE", "BE", "US", "WORLD_WIDE"};
  std::string body = "[";
  for (int i = 0; i < count; ++i) {
    // The text takes 36 characters (8, 4, 4, 4 and 12 digits with four dashes) plus the
    // terminating zero, so 40 bytes hold it. At the largest size used here the last part is 4999 *
    // 7919 = 39,587,081, well within int.
    char id[40];
    std::snprintf(id, sizeof id, "%08x-4e5f-6071-8293-%012x", i, i * 7919);
    if (i > 0) body += ',';
    // For i = 4 this gives region AE, score 4017, ratio 4.25, active false, seconds 04, last tag
    // "4", level 4 and 12 coins. A ratio ending in .25 is exact in a double, so comparing two
    // decodes does not depend on rounding. Seconds are padded to two digits to keep the date-time
    // well formed.
    body += R"({"region":")" + std::string(regions[i % 4]) + R"(","id":")" + id + R"(","username":"player_)" +
            std::to_string(i) + R"(","score":)" + std::to_string(1000LL * i + 17) + R"(,"ratio":)" +
            std::to_string(i % 100) + ".25" + R"(,"active":)" + (i % 3 == 0 ? "true" : "false") +
            R"(,"createdAt":"2024-05-06T07:08:)" + (i % 60 < 10 ? "0" : "") + std::to_string(i % 60) +
            R"(.123Z","tags":["daily","weekly",")" + std::to_string(i % 7) +
            R"("],"profile":{"displayName":"Player )" + std::to_string(i) +
            R"(","avatarIconUrl":"https://cdn.example.com/avatars/)" + std::to_string(i % 40) +
            R"(.png","level":)" + std::to_string(i % 90) + R"(},"gameData":{"coins":)" + std::to_string(i * 3) +
            R"(,"skin":"blue","flags":[true,false]}})";
  }
  body += ']';
  return body;
}

// Keeps one body on each side of 2000, built on first use, so generating it is not repeated on
// later calls. The slot remembers no count: 1000 and 5000 get a slot each, but a second size on
// the same side would receive the body built first.
const std::string& Body(int count) {
  static std::string bodies[2];
  std::string& body = bodies[count > 2000 ? 1 : 0];
  if (body.empty()) body = MakeBody(count);
  return body;
}

// ---- hand-written decode -------------------------------------------------------------------

// Written once for both nlohmann document types: the house type keeps member order (map
// members must), the library's default sorts keys.
template <class json>
Text RequiredText(const json& object, const char* key) {
  // A missing key throws here, while a null that is present becomes an empty Text: required means
  // present, not filled.
  const json& value = object.at(key);
  if (value.is_null()) return std::nullopt;
  return value.template get<std::string>();
}

template <class json>
Uuid ParseUuid(const json& value) {
  // get_ref reads the string in place without a copy and throws if the value is not a string.
  auto parsed = Uuid::Parse(value.template get_ref<const std::string&>());
  if (!parsed) throw std::runtime_error("bad uuid");
  return *parsed;
}

template <class json>
std::shared_ptr<Player> DecodePlayerByHand(const json& object) {
  auto player = ModelAccess::MakeEmptyShared<Player>();
  player->Id = ParseUuid(object.at("id"));
  player->Username = RequiredText(object, "username");
  const json& score = object.at("score");
  // Checked by hand because get<std::int64_t> would quietly cut a fraction, turning 1.5 into 1.
  if (!score.is_number_integer()) throw std::runtime_error("score");
  player->Score = score.template get<std::int64_t>();
  // An absent optional member keeps its initial value, here 0.0. A null that is present is not
  // skipped: get<double> throws on it.
  if (auto it = object.find("ratio"); it != object.end()) player->Ratio = it->template get<double>();
  player->Active = object.at("active").template get<bool>();
  if (auto it = object.find("createdAt"); it != object.end()) {
    auto parsed = DateTime::Parse(it->template get_ref<const std::string&>());
    if (!parsed) throw std::runtime_error("bad date");
    player->CreatedAt = *parsed;
  }
  const auto& region = object.at("region").template get_ref<const std::string&>();
  const auto* member = EnumTableOf<Player::RegionEnum>().FindWireText(region);
  if (member == nullptr) throw std::runtime_error("bad region");
  player->Region = member->value;
  const json& tags = object.at("tags");
  // Null leaves Tags empty, whereas an empty array still gets a list through emplace, so the two
  // stay distinguishable.
  if (!tags.is_null()) {
    player->Tags.emplace();
    for (const json& tag : tags) player->Tags->emplace_back(tag.template get<std::string>());
  }
  const json& profile = object.at("profile");
  if (!profile.is_null()) {
    auto decoded = ModelAccess::MakeEmptyShared<Profile>();
    decoded->DisplayName = RequiredText(profile, "displayName");
    decoded->AvatarIconUrl = RequiredText(profile, "avatarIconUrl");
    if (auto it = profile.find("level"); it != profile.end()) decoded->Level = it->template get<std::int32_t>();
    player->Profile = std::move(decoded);
  }
  if (auto it = object.find("gameData"); it != object.end() && !it->is_null()) {
    player->GameData.emplace();
    // Members are visited in the document's order: coins, skin, flags with ordered_json, but
    // coins, flags, skin with the key-sorting nlohmann::json.
    for (const auto& [key, value] : it->items()) (*player->GameData)[key] = Json(value);
  }
  return player;
}

template <class json>
std::vector<std::shared_ptr<Player>> DecodeByHand(const std::string& body) {
  // The whole text becomes a document tree before the first player is decoded, so the measured
  // time covers both passes.
  const json document = json::parse(body);
  std::vector<std::shared_ptr<Player>> players;
  players.reserve(document.size());
  for (const json& element : document) players.push_back(DecodePlayerByHand(element));
  return players;
}

template <class json>
void BM_DecodeByHand(benchmark::State& state) {
  const std::string& body = Body(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto players = DecodeByHand<json>(body);
    // Keeps the compiler from dropping a decode whose result is otherwise unused. The players are
    // freed at the end of each pass, so their destruction is timed too.
    benchmark::DoNotOptimize(players.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_DecodeByHand<nlohmann::ordered_json>)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeByHand<nlohmann::json>)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_DecodeThroughDescriptions(benchmark::State& state) {
  const std::string& body = Body(static_cast<int>(state.range(0)));
  const CustomJsonCodec codec;
  // Both decodes run once before the timed loop, so a speed is reported only for equal results.
  // The ordered document is used so that gameData is visited in its written order.
  const auto byHand = DecodeByHand<nlohmann::ordered_json>(body);
  const auto described = codec.Deserialize<std::vector<std::shared_ptr<Player>>>(body);
  bool same = byHand.size() == described.size();
  // The size comparison comes first, which keeps the index valid for both lists; the loop ends at
  // the first difference.
  for (std::size_t i = 0; same && i < byHand.size(); ++i) same = SameMembers(*byHand[i], *described[i]);
  // After this call the timed loop below runs no iterations, and the benchmark is reported as
  // failed.
  if (!same) state.SkipWithError("the two decodes disagree");
  for (auto _ : state) {
    auto players = codec.Deserialize<std::vector<std::shared_ptr<Player>>>(body);
    benchmark::DoNotOptimize(players.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_DecodeThroughDescriptions)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// One object of `count` members: numbers, texts and small objects. With `kept`, the numbers
// keep their written digits (1.50) and every 7th key comes again at the end with a new value,
// which replaces the first one and its digits.
const std::string& ObjectOfMembers(std::size_t count, bool kept) {
  static std::map<std::pair<std::size_t, bool>, std::string> bodies;
  // References into a std::map stay valid when other entries are added, so bodies handed out
  // earlier survive later calls.
  std::string& body = bodies[{count, kept}];
  if (!body.empty()) return body;
  body = "{";
  for (std::size_t i = 0; i < count; ++i) {
    body += "\"member" + std::to_string(i) + "\":";
    switch (i % 3) {
      case 0: body += std::to_string(i % 1000) + (kept ? ".50" : ".5"); break;
      case 1: body += "\"text " + std::to_string(i) + '"'; break;
      default: body += "{\"a\":" + std::to_string(i) + ",\"b\":[true,null]}";
    }
    body += ',';
  }
  if (kept)
    for (std::size_t i = 0; i < count; i += 7) body += "\"member" + std::to_string(i) + "\":" + std::to_string(i) + ".250,";
  // Overwrites the trailing comma with the closing brace. This needs a count of at least 1, since
  // for 0 it would overwrite the opening brace.
  body.back() = '}';
  return body;
}

// Times one way of reading the object; "per_member" is the time per member.
template <class Read>
void ReadManyMembers(benchmark::State& state, bool kept, const Read& read) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const std::string& body = ObjectOfMembers(count, kept);
  // An untimed check read. Repeated keys must not raise the size, so the expected number is count
  // with or without them.
  if (read(body) != count) state.SkipWithError("wrong member count");
  for (auto _ : state) benchmark::DoNotOptimize(read(body));
  // The rate is count times iterations over the time, and kInvert turns it into seconds per
  // member: 10,000 members in 2 ms show as 200 ns.
  state.counters["per_member"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The temporary document lives until the end of the full expression, so the size is taken before
// it is destroyed, and its destruction is part of the timed read.
std::size_t ReadByParse(const std::string& body) { return JsonDocument::Parse(body).Root().size(); }
std::size_t ReadByLibrary(const std::string& body) { return JsonDocument::ParseWithLibrary(body).Root().size(); }

// The document reader as the codec runs it (the fast reader), without and with kept digits and
// repeated keys.
void BM_ManyMembersRead(benchmark::State& state) { ReadManyMembers(state, false, ReadByParse); }
void BM_ManyMembersReadKeptDigitsRepeatedKeys(benchmark::State& state) { ReadManyMembers(state, true, ReadByParse); }
// The library's reader, which the fast reader leaves anything unusual to.
void BM_ManyMembersReadByLibrary(benchmark::State& state) { ReadManyMembers(state, false, ReadByLibrary); }
void BM_ManyMembersReadByLibraryKeptDigitsRepeatedKeys(benchmark::State& state) {
  ReadManyMembers(state, true, ReadByLibrary);
}
// Decoded into a map result, as a model's map member is.
void BM_ManyMembersDecodedAsMap(benchmark::State& state) {
  // Built once outside the timed loop, so only Deserialize and the destruction of its map are
  // measured.
  const CustomJsonCodec codec;
  ReadManyMembers(state, false, [&codec](const std::string& body) { return codec.Deserialize<JsonMap>(body).size(); });
}
// Sizes grow tenfold, so a flat per_member means the total time grows tenfold as well; a rising
// one shows a cost that depends on the object's size.
BENCHMARK(BM_ManyMembersRead)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyMembersReadKeptDigitsRepeatedKeys)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyMembersReadByLibrary)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyMembersReadByLibraryKeptDigitsRepeatedKeys)
    ->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyMembersDecodedAsMap)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
