/*
 * Pins down the observable form of log records: their ids, the ordered value map they carry, the
 * text and severity derived from their fields, and the JSON that TestService builds from them. The
 * fixture fixes the clock and the device facts first, so a record made inside a test has a known
 * time and device. The tests read records back either directly or through Wire, which passes one
 * through ToRequest and ToJson and parses the result.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "Runtime/Api/Core/Services/TestService.h"
#include "Runtime/Test/AdLogMessage.h"
#include "Runtime/Test/LogConstants.h"
#include "Runtime/Test/QaLogMessage.h"
#include "Runtime/Test/RemoteConfigSnapshotMessage.h"
#include "Runtime/Test/SdkInitMessage.h"
#include "Runtime/Test/Ulid.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using Velmo::Api::Core::Services::TestService;
using namespace Velmo::Test;

// sys_days counts whole days from 1970-01-01, so the result is midnight UTC whatever the local
// time zone. Tests add durations to reach a time of day.
std::chrono::system_clock::time_point Utc(int year, unsigned month, unsigned day) {
  return std::chrono::sys_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day));
}

TEST(UlidTest, TheFirstTenCharactersAreTheMillisecondsInBaseThirtyTwo) {
  std::string epoch = Ulid::NewId(Utc(1970, 1, 1));
  ASSERT_EQ(epoch.size(), 26u);
  EXPECT_EQ(epoch.substr(0, 10), "0000000000");
  // 2026 began 1767225600000 ms after the epoch, a multiple of 32 * 32 = 1024, hence the two
  // closing zeros.
  EXPECT_EQ(Ulid::NewId(Utc(2026, 1, 1)).substr(0, 10), "01KDVDNA00");
  // 33 = 1 * 32 + 1, so the last two digits are both 1.
  EXPECT_EQ(Ulid::NewId(Utc(1970, 1, 1) + 33ms).substr(0, 10), "0000000011");

  const std::set<char> alphabet(Ulid::Alphabet.begin(), Ulid::Alphabet.end());
  for (int i = 0; i < 200; ++i)
    for (char c : Ulid::NewId()) {
      EXPECT_TRUE(alphabet.count(c)) << c;
      EXPECT_EQ(std::string("ILOU").find(c), std::string::npos);
    }
}

TEST(UlidTest, TwoIdsOfOneMillisecondShareThePrefixAndDifferInTheRest) {
  const auto now = Utc(2026, 3, 14) + 1592ms;
  std::string a = Ulid::NewId(now), b = Ulid::NewId(now);
  EXPECT_EQ(a.substr(0, 10), b.substr(0, 10));
  EXPECT_NE(a.substr(10), b.substr(10));
  // Several threads draw from the one generator at once.
  std::vector<std::thread> threads;
  // Sized before the threads start: they hold references to the elements, which a growing vector
  // would invalidate. Each thread fills its own set, so the generator is the only thing they
  // share.
  std::vector<std::set<std::string>> seen(4);
  for (auto& ids : seen)
    threads.emplace_back([&ids, now] {
      for (int i = 0; i < 500; ++i) ids.insert(Ulid::NewId(now));
    });
  for (auto& t : threads) t.join();
  std::set<std::string> all;
  for (auto& ids : seen) all.insert(ids.begin(), ids.end());
  // 4 * 500 ids; a duplicate within one thread or between two would make the union smaller.
  EXPECT_EQ(all.size(), 2000u);
}

TEST(LogValueMapTest, KeepsFirstPositionsAndTakesTheLaterValueOfAKey) {
  // The second b replaces 1 with 2.5 but keeps the place of the first, ahead of a.
  LogValueMap data{{"b", 1}, {"a", "x"}, {"b", 2.5}};
  data.Set("c", true);
  // An empty optional is stored as a none value: the key stays in the map and in its place.
  data.Set("a", std::optional<std::string>());
  EXPECT_EQ(data.Keys(), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(*data["b"].As<double>(), 2.5);
  EXPECT_TRUE(data["a"].IsNone());
  // A missing key reads the same as a stored none; Keys or Contains tells the two apart.
  EXPECT_TRUE(data["missing"].IsNone());
  EXPECT_EQ(*LogValue(std::int64_t{1} << 40).As<std::int64_t>(), std::int64_t{1} << 40);
  // Equality depends on the stored value, not on the C++ type it was given as: int matches int64
  // and a literal matches std::string.
  EXPECT_EQ(LogValue(LogValueList{1, "two"}), LogValue(LogValueList{std::int64_t{1}, std::string("two")}));
}

class RecordsTest : public testing_support::EngineFixture {
 protected:
  RecordsTest() {
    // Set before a test body makes its messages, whose LogTime is compared with this clock.
    Clock().SetUtc(Utc(2026, 5, 2) + 3h + 4min + 5s + 678ms);
    engine::Application::Facts().deviceModel = "Pixel 7";
    engine::Application::Facts().deviceName = "Tess's phone";
  }
  // The wire form of a record as JSON.
  json Wire(const LogMessage& message, const std::optional<std::string>& network = std::nullopt) {
    // Parsing makes the comparisons independent of key order and spacing, and throws if the text
    // is not valid JSON.
    return json::parse(service_.ToRequest(message, std::nullopt, network).ToJson());
  }
  TestService service_;
};

TEST_F(RecordsTest, EachKindNamesItsCategorySeverityAndDescription) {
  LogMessage plain;
  plain.LogType = "TEST_LOG";
  SdkInitMessage ok("adjust", true), failed("max", false, std::string("timeout"));
  AdLogMessage loaded("LOADED", std::string("max"), std::string("banner"));
  AdLogMessage loadFailed("LOAD_FAILED", std::string("admob-mediation"), std::string("rewarded"));
  // Set after construction, yet expected in the description below: the text is worked out when
  // asked for, not in the constructor.
  loadFailed.errorMessage = "No fill";
  AdLogMessage showFailed("SHOW_FAILED", std::string("max"), std::string("interstitial"));
  AdLogMessage revenue("REVENUE", std::string("max"), std::string("rewarded"));
  revenue.revenue = 0.0125;
  revenue.currency = "USD";
  revenue.network = "AppLovin";
  AdLogMessage shown("SHOWN", std::string("max"), std::string("banner"));
  shown.network = "Meta";
  QaLogMessage qa("HEARTBEAT", "health", "WARN", "fps=60");
  RemoteConfigSnapshotMessage snapshot("0", LogValueMap{}, std::nullopt);

  struct Row {
    const LogMessage* message;
    const char *type, *category, *severity, *description;
  };
  // A load failure is a WARN and a show failure an ERROR. Text that depends on an unset field
  // simply ends early, as in "loaded from " and "show_failed: ", so the trailing space is part of
  // the expectation.
  const Row rows[] = {
      {&plain, "TEST_LOG", "SDK", "INFO", "TEST_LOG"},
      {&ok, "SDK_INIT", "SDK", "INFO", "adjust init succeeded"},
      {&failed, "SDK_INIT", "SDK", "ERROR", "max init failed: timeout"},
      {&loaded, "AD_LOADED", "ads", "INFO", "max banner loaded from "},
      {&loadFailed, "AD_LOAD_FAILED", "ads", "WARN", "admob-mediation rewarded load_failed: No fill"},
      {&showFailed, "AD_SHOW_FAILED", "ads", "ERROR", "max interstitial show_failed: "},
      {&revenue, "AD_REVENUE", "ads", "INFO", "max rewarded revenue 0.0125 USD from AppLovin"},
      {&shown, "AD_SHOWN", "ads", "INFO", "max banner shown from Meta"},
      {&qa, "HEARTBEAT", "health", "WARN", "fps=60"},
      {&snapshot, "REMOTE_CONFIG_SNAPSHOT", "SDK", "INFO", "REMOTE_CONFIG_SNAPSHOT"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    EXPECT_EQ(row.message->LogType, row.type);
    EXPECT_EQ(row.message->Category(), row.category);
    EXPECT_EQ(row.message->Severity(), row.severity);
    EXPECT_EQ(row.message->Description(), row.description);
    EXPECT_EQ(row.message->Id.size(), 26u);
    EXPECT_EQ(row.message->LogTime, Clock().UtcNow());
  }
  EXPECT_EQ(failed.LogData, (LogValueMap{{"sdk", "max"}, {"success", "false"}, {"errorMessage", "timeout"}}));
  // The errorMessage key is there on success too, with a none value.
  EXPECT_EQ(ok.LogData->Keys(), (std::vector<std::string>{"sdk", "success", "errorMessage"}));
  EXPECT_TRUE((*ok.LogData)["errorMessage"].IsNone());
  // A record made without data has no map at all, unlike the QaLogMessage below, which has an
  // empty one.
  EXPECT_FALSE(plain.LogData);
  EXPECT_FALSE(snapshot.LogData);
  EXPECT_TRUE(QaLogMessage("X", "c", "INFO", "d").LogData->empty());
}

TEST_F(RecordsTest, TheWireFormOfEachKind) {
  LogMessage plain;
  plain.LogType = "TEST_LOG";
  QaLogMessage warn("AD_BLOCKED", "adblock", "WARN", "blocked",
                    LogValueMap{{"ramMb", 2048}, {"ready", false}, {"fps", 59.5}, {"levels", LogValueList{1, 2, 3}},
                                {"nested", LogValueMap{{"k", "v"}}}, {"reason", std::nullopt}});
  QaLogMessage error("ERROR_LOG", "error", "ERROR", "boom");
  QaLogMessage custom("GAME", "game", "Notice", "custom severity");
  // The suffix is split off on the wire: adType becomes interstitial and the level moves to
  // metadata as interstitialLevel.
  AdLogMessage high("LOADED", std::string("max"), std::string("interstitial_high"));
  high.network = "Meta";
  high.adUnit = "unit-1";
  high.latencyMs = 420;
  AdLogMessage medium("REVENUE", std::string("admob-backfill"), std::string("interstitial_medium"));
  medium.revenue = 0.002;
  medium.currency = "USD";
  AdLogMessage banner("LOAD_FAILED", std::string("max"), std::string("banner"));
  banner.errorCode = "204";
  banner.errorMessage = "No fill";

  struct Row {
    const LogMessage* message;
    const char* severity;
    const char* metadata;
    const char* ad;  // null: no ad part
  };
  // Severity names change on the wire: WARN becomes warning, while INFO, ERROR and a custom name
  // such as Notice are lower-cased. Lists and maps in metadata are strings holding JSON, while a
  // none value is a real null. Ad fields that were not set are left out rather than sent as null.
  const Row rows[] = {
      {&plain, "info", "{}", nullptr},
      {&warn, "warning", R"({"ramMb":2048,"ready":false,"fps":59.5,"levels":"[1,2,3]","nested":"{\"k\":\"v\"}","reason":null})",
       nullptr},
      {&error, "error", "{}", nullptr},
      {&custom, "notice", "{}", nullptr},
      {&high, "info", R"({"interstitialLevel":"high"})",
       R"({"type":"LOADED","mediation":"max","adType":"interstitial","adUnit":"unit-1","network":"Meta","latencyMs":420})"},
      {&medium, "info", R"({"interstitialLevel":"medium"})",
       R"({"type":"REVENUE","mediation":"admob-backfill","adType":"interstitial","revenue":0.002,"currency":"USD"})"},
      {&banner, "warning", "{}",
       R"({"type":"LOAD_FAILED","mediation":"max","adType":"banner","errorCode":"204","errorMessage":"No fill"})"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message->LogType);
    json wire = Wire(*row.message);
    EXPECT_EQ(wire["severity"], row.severity);
    EXPECT_EQ(wire["metadata"], json::parse(row.metadata));
    if (row.ad)
      EXPECT_EQ(wire["ad"], json::parse(row.ad));
    else
      EXPECT_FALSE(wire.contains("ad"));
    EXPECT_EQ(wire["eventName"], row.message->LogType);
    EXPECT_EQ(wire["category"], row.message->Category());
    EXPECT_EQ(wire["message"], row.message->Description());
  }
  EXPECT_EQ(warn.LogData->Keys().size(), 6u);
  EXPECT_FALSE(high.LogData->Contains("interstitialLevel")) << "the record itself is not changed";
}

TEST_F(RecordsTest, TheDeviceAndSessionPartsOfARequest) {
  QaLogMessage record("TEST_LOG", "qa", "INFO", "hello");
  json wire = Wire(record, std::string("Organic"));
  EXPECT_EQ(wire["id"], record.Id);
  // The fixture's 3h 4min 5s 678ms, written in UTC with three digits of milliseconds.
  EXPECT_EQ(wire["timestamp"], "2026-05-02T03:04:05.678Z");
  EXPECT_EQ(wire["sessionId"], "00000000-0000-0000-0000-000000000000");
  EXPECT_EQ(wire["appVersion"], "1.0.0");
  EXPECT_EQ(wire["buildNumber"], "0");
  EXPECT_EQ(wire["deviceAlias"], "Tess's phone") << "the device name without an alias";
  EXPECT_EQ(wire["platform"], "ANDROID");
  EXPECT_EQ(wire["brand"], "Pixel");
  EXPECT_EQ(wire["model"], "Pixel 7");
  EXPECT_EQ(wire["osVersion"], "Android OS 14 / API-34");
  EXPECT_EQ(wire["acquisitionNetwork"], "Organic");
  EXPECT_FALSE(wire.contains("country"));
  service_.SetDeviceAlias(std::string("qa-phone"));
  EXPECT_EQ(Wire(record)["deviceAlias"], "qa-phone");
  // Without a network the key is absent, not null.
  EXPECT_FALSE(Wire(record).contains("acquisitionNetwork"));
}

TEST(PrimitiveValuesTest, CopiesPlainValuesAndWritesTheRestAsJsonText) {
  EXPECT_TRUE(TestService::ToPrimitiveValues(std::nullopt).empty());
  // z is put before a so that sorting the keys would show.
  LogValueMap values{{"list", LogValueList{1.5, "a", true, std::nullopt}},
                     {"map", LogValueMap{{"z", 1}, {"a", LogValueList{}}}}};
  auto primitive = TestService::ToPrimitiveValues(values);
  EXPECT_EQ(primitive["list"], R"([1.5,"a",true,null])");
  EXPECT_EQ(primitive["map"], R"({"z":1,"a":[]})") << "the map's own order";
  EXPECT_EQ(TestService::ToJsonOrString(LogValue("text")), R"("text")");
  // The single byte 0xff is replaced by U+FFFD, which is EF BF BD in UTF-8, instead of raising an
  // error.
  EXPECT_EQ(TestService::ToJsonOrString(LogValue(LogValueList{std::string("\xff")})), "[\"\xEF\xBF\xBD\"]")
      << "text that is not UTF-8 falls back to a lenient form";
}

}  // namespace
