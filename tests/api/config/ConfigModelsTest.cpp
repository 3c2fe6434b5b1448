/*
 * Pins the JSON and text forms of the config service's models, and the rules under which they can
 * be built. Written encodes a model, DecodeOutcome reduces a decode to a message or "decoded", and
 * the tests compare tables of such strings with literals. Decoding and construction follow
 * different rules: a null text that the full constructor refuses is accepted from JSON, and the
 * last test uses this to obtain a model with absent texts. The expected texts depend on member
 * order, so reordering members in a model breaks them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "api/client/JsonCodec.h"
#include "api/config/configservice/BuildInfo.h"
#include "api/config/configservice/EventDataLogEntry.h"
#include "api/config/configservice/GameConfig.h"
#include "api/config/configservice/LibraryVersion.h"
#include "api/config/configservice/LocalizationData.h"
#include "api/config/configservice/PerformanceLogEntry.h"
#include "api/config/configservice/ProfilerLog.h"
#include "api/config/configservice/Save1Request.h"
#include "tests/support/ClientTestSupport.h"

namespace Velmo::BConfigApi::Model {
namespace config_models_test {

using Velmo::Client::ArgumentNullError;
using Velmo::Client::CustomJsonCodec;
using Velmo::Client::DateTime;
using Velmo::Client::DateTimeKind;
using Velmo::Client::FileParameter;
using Velmo::Client::Json;
using Velmo::Client::JsonDecodeError;
using Velmo::Client::JsonMap;
using Velmo::Client::Uuid;
using Strings = std::vector<std::string>;

// Parse gives a result that has to be dereferenced; the literal is a complete id, so there is a
// value to take. It is written back in the same lower-case form with hyphens.
const Uuid kRuleId = *Uuid::Parse("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");

// The default id is all zero, which leaves "id" out of the JSON, so MaxRule() and MaxRule(kRuleId)
// differ in that one member. The recommended list is empty on purpose: it is still written, as [].
LibraryVersion MaxRule(Uuid id = {}) {
  return LibraryVersion(id, LibraryVersion::PlatformEnum::IOS, "max", "12.0", "13.0", true,
                        LibraryVersion::SdkGroupEnum::APPLOVINMAX, Strings{"12.1"}, Strings{}, Strings{"12.4.2"});
}

// Holds values that are easy to lose in a round trip: a float without an exact binary form
// (16.7f), a UTC time and two nested lists.
ProfilerLog DeviceLog() {
  return ProfilerLog("1.2", 12, ProfilerLog::PlatformEnum::BOTH, "Pixel 8", 7.5,
                     DateTime(2025, 1, 2, 3, 4, 5, 0, DateTimeKind::Utc),
                     std::vector<PerformanceLogEntry>{PerformanceLogEntry(0, 60, 16.7f, 512, 64, 700)},
                     std::vector<EventDataLogEntry>{EventDataLogEntry(5, "start")});
}

// Uses a new codec with its default settings for each call, so the cases share no codec state.
template <class M>
std::string Written(const M& model) {
  return CustomJsonCodec().Serialize(model);
}

// "decoded", or the decode failure's message.
template <class M>
std::string DecodeOutcome(std::string_view body) {
  // The decoded model is dropped, as only success or failure matters here. A JsonDecodeError
  // supplies its message; without one the second argument, "decoded", is returned.
  return testing_support::ThrownMessage<JsonDecodeError>([&] { CustomJsonCodec().Deserialize<std::shared_ptr<M>>(body); },
                                                         "decoded");
}

// Enum members first, then the rest in schema order; required members always, the id only when
// it is not all zero; floats in their shortest form.
TEST(ConfigModelsTest, MembersAreWrittenEnumsFirstAndOnlyANonZeroIdIsOptional) {
  // The strings are produced while the table is being built, so an exception from any Written call
  // ends the test before the first comparison.
  const struct {
    const char* label;
    std::string written;
    // Compared character by character, so member order, missing blanks and number forms all count.
    // A float zero is written as 0.0, while the integer members beside it are written as 0.
    const char* expected;
  } cases[] = {
      {"BuildInfo", Written(BuildInfo("1.2", 12, BuildInfo::PlatformEnum::ANDROID, true, JsonMap{{"k", 1}})),
       R"({"platform":"ANDROID","versionName":"1.2","versionCode":12,"published":true,"data":{"k":1}})"},
      {"LibraryVersion without id", Written(MaxRule()),
       R"({"platform":"IOS","sdkGroup":"APPLOVIN_MAX","name":"max","minVersion":"12.0","maxVersion":"13.0",)"
       R"("active":true,"excludedVersions":["12.1"],"recommended":[],"exact":["12.4.2"]})"},
      {"LibraryVersion with id", Written(MaxRule(kRuleId)),
       R"({"platform":"IOS","sdkGroup":"APPLOVIN_MAX","id":"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9","name":"max",)"
       R"("minVersion":"12.0","maxVersion":"13.0","active":true,"excludedVersions":["12.1"],"recommended":[],)"
       R"("exact":["12.4.2"]})"},
      {"PerformanceLogEntry at zero", Written(PerformanceLogEntry()),
       R"({"time":0,"fps":0,"frameTime":0.0,"systemMemory":0,"gcMemory":0,"totalUsedMemory":0})"},
      {"ProfilerLog", Written(DeviceLog()),
       R"({"platform":"BOTH","versionName":"1.2","versionCode":12,"device":"Pixel 8","ram":7.5,)"
       R"("profiledAt":"2025-01-02T03:04:05Z","profilerData":[{"time":0,"fps":60,"frameTime":16.7,)"
       R"("systemMemory":512,"gcMemory":64,"totalUsedMemory":700}],"eventData":[{"time":5,"name":"start"}]})"},
      {"GameConfig", Written(GameConfig("main", JsonMap{{"rows", Json::parse(R"({"n":[1,2]})")}})),
       R"({"tag":"main","data":{"rows":{"n":[1,2]}}})"},
      {"LocalizationData", Written(LocalizationData("ui", "menu", 0)), R"({"name":"ui","category":"menu","level":0})"},
  };
  // The label is printed on failure, and EXPECT lets the remaining cases run.
  for (const auto& c : cases) EXPECT_EQ(c.written, c.expected) << c.label;
}

// A body lacking a required member or holding an enum text outside the table cannot be read;
// undeclared members are ignored and a required member given as null reads as absent.
TEST(ConfigModelsTest, DecodingIsStrictAboutRequiredMembersAndEnumTexts) {
  // The members that the LibraryVersion cases have in common, without a comma at either end. The
  // cases put platform and sdkGroup in front and decide whether "exact" follows, so each body has
  // a single fault.
  const std::string rule =
      R"("name":"max","minVersion":"1","maxVersion":"2","active":true,"excludedVersions":[],"recommended":[])";
  const struct {
    const char* label;
    // In these messages $ stands for the root of the document. A member missing from the first
    // sample is reported at $.profilerData[0], the object that lacks it, while a bad enum text is
    // reported at the member itself, as in $.platform.
    std::string outcome;
    const char* expected;
  } cases[] = {
      {"BuildInfo without data",
       DecodeOutcome<BuildInfo>(R"({"platform":"IOS","versionName":"1","versionCode":1,"published":true})"),
       "Required member 'data' of BuildInfo is missing at $"},
      {"BuildInfo with an unknown platform",
       DecodeOutcome<BuildInfo>(
           R"({"platform":"WINDOWS","versionName":"1","versionCode":1,"published":true,"data":{}})"),
       "'WINDOWS' is not a value of PlatformEnum at $.platform"},
      {"LibraryVersion with a member name for a wire text",
       DecodeOutcome<LibraryVersion>(R"({"platform":"IOS","sdkGroup":"APPLOVINMAX",)" + rule + R"(,"exact":[]})"),
       "'APPLOVINMAX' is not a value of SdkGroupEnum at $.sdkGroup"},
      {"LibraryVersion without exact",
       DecodeOutcome<LibraryVersion>(R"({"platform":"IOS","sdkGroup":"ADMOB",)" + rule + "}"),
       "Required member 'exact' of LibraryVersion is missing at $"},
      {"LocalizationData without level", DecodeOutcome<LocalizationData>(R"({"name":"n","category":"c"})"),
       "Required member 'level' of LocalizationData is missing at $"},
      {"GameConfig with an undeclared member",
       DecodeOutcome<GameConfig>(R"({"owner":"ops","tag":"t","data":{"a":[1,{"b":null}]}})"), "decoded"},
      {"EventDataLogEntry with a null name", DecodeOutcome<EventDataLogEntry>(R"({"time":1,"name":null})"),
       "decoded"},
      {"ProfilerLog sample without fps",
       DecodeOutcome<ProfilerLog>(R"({"platform":"BOTH","versionName":"1","versionCode":1,"device":"d","ram":1,)"
                                  R"("profiledAt":"2025-01-02T03:04:05Z","profilerData":[{"time":0,"frameTime":1,)"
                                  R"("systemMemory":0,"gcMemory":0,"totalUsedMemory":0}],"eventData":[]})"),
       "Required member 'fps' of PerformanceLogEntry is missing at $.profilerData[0]"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.outcome, c.expected) << c.label;

  // Feeds the codec its own output, which checks that the two directions agree on enum texts,
  // floats and nested lists.
  const auto log = CustomJsonCodec().Deserialize<std::shared_ptr<ProfilerLog>>(Written(DeviceLog()));
  // Stops the test here if the result is null, since the lines below dereference it.
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->Platform, ProfilerLog::PlatformEnum::BOTH);
  // A tolerant float comparison, so the check does not rest on the last bit surviving the decimal
  // text.
  EXPECT_FLOAT_EQ(log->ProfilerData->at(0).FrameTime, 16.7f);
  EXPECT_EQ(log->EventData->at(0).Name, "start");
  const auto config = CustomJsonCodec().Deserialize<std::shared_ptr<GameConfig>>(
      R"({"tag":"t","data":{"a":[1,{"b":null}],"o":{"x":"y"}}})");
  // Nested arrays, objects and nulls inside the data map are kept as JSON values and are not
  // flattened or dropped.
  EXPECT_EQ(config->Data->at("a"), Json::parse(R"([1,{"b":null}])"));
  EXPECT_EQ(config->Data->at("o"), Json::parse(R"({"x":"y"})"));
}

// The full constructor refuses the first missing required reference member in schema order.
TEST(ConfigModelsTest, FullConstructorsRefuseTheFirstMissingRequiredMember) {
  using Platform = ProfilerLog::PlatformEnum;
  // Gives the exception's message, or "constructed" when make returns normally. Only
  // ArgumentNullError is expected; it is the constructor's error and separate from the decoder's
  // JsonDecodeError.
  const auto refusal = [](const std::function<void()>& make) {
    return testing_support::ThrownMessage<ArgumentNullError>(make, "constructed");
  };
  // Empty but present. An empty list is a value, so ProfilerLog moves on to the next member and
  // reports eventData instead of profilerData.
  const std::vector<PerformanceLogEntry> samples;
  const struct {
    const char* label;
    // Held as a function so that the constructor runs inside refusal. Building the models directly
    // in the table would throw before any comparison. Value members are skipped in the search:
    // BuildInfo("1") leaves versionCode, platform and published at their defaults, and the first
    // complaint is about data.
    std::function<void()> make;
    const char* expected;
  } cases[] = {
      {"BuildInfo empty", [] { BuildInfo(); }, "versionName is a required property for BuildInfo and cannot be null"},
      {"BuildInfo named", [] { BuildInfo("1"); }, "data is a required property for BuildInfo and cannot be null"},
      {"EventDataLogEntry", [] { EventDataLogEntry(3); },
       "name is a required property for EventDataLogEntry and cannot be null"},
      {"GameConfig empty", [] { GameConfig(); }, "tag is a required property for GameConfig and cannot be null"},
      {"GameConfig tagged", [] { GameConfig("t"); }, "data is a required property for GameConfig and cannot be null"},
      {"LibraryVersion without minVersion and exact", [] { LibraryVersion({}, {}, "max"); },
       "minVersion is a required property for LibraryVersion and cannot be null"},
      {"LibraryVersion without lists", [] { LibraryVersion({}, {}, "max", "1", "2"); },
       "excludedVersions is a required property for LibraryVersion and cannot be null"},
      {"LibraryVersion without recommended", [] { LibraryVersion({}, {}, "max", "1", "2", false, {}, Strings{}); },
       "recommended is a required property for LibraryVersion and cannot be null"},
      {"LibraryVersion without exact",
       [] { LibraryVersion({}, {}, "max", "1", "2", false, {}, Strings{}, Strings{}); },
       "exact is a required property for LibraryVersion and cannot be null"},
      {"LocalizationData empty", [] { LocalizationData(); },
       "name is a required property for LocalizationData and cannot be null"},
      {"LocalizationData named", [] { LocalizationData("n"); },
       "category is a required property for LocalizationData and cannot be null"},
      {"ProfilerLog empty", [] { ProfilerLog(); },
       "versionName is a required property for ProfilerLog and cannot be null"},
      {"ProfilerLog versioned", [] { ProfilerLog("1", 0, Platform::IOS); },
       "device is a required property for ProfilerLog and cannot be null"},
      {"ProfilerLog without samples", [] { ProfilerLog("1", 0, Platform::IOS, "d"); },
       "profilerData is a required property for ProfilerLog and cannot be null"},
      {"ProfilerLog without events", [&] { ProfilerLog("1", 0, Platform::IOS, "d", 0, {}, samples); },
       "eventData is a required property for ProfilerLog and cannot be null"},
      {"Save1Request", [] { Save1Request(); }, "file is a required property for Save1Request and cannot be null"},
      // Value members at their defaults are fine; PerformanceLogEntry has nothing to refuse.
      {"ProfilerLog complete", [&] { ProfilerLog("", 0, {}, "", 0, {}, samples, std::vector<EventDataLogEntry>{}); },
       "constructed"},
      {"PerformanceLogEntry", [] { PerformanceLogEntry(); }, "constructed"},
  };
  // Exact messages are compared, so both the property's wire name and the model's name are fixed,
  // for example "data" and not "Data".
  for (const auto& c : cases) EXPECT_EQ(refusal(c.make), c.expected) << c.label;
}

// Property names, enum member names (not wire texts), "True", fixed texts for collections,
// nothing for an absent value, the file's name for a file.
TEST(ConfigModelsTest, TextFormsListMembersByPropertyName) {
  // Built by decoding because the full constructor would refuse a null name. The nulls come out as
  // empty text after "Name: " and "Category: ", with the blank after the colon still there.
  const auto absent = CustomJsonCodec().Deserialize<std::shared_ptr<LocalizationData>>(
      R"({"name":null,"category":null,"level":4})");
  // The text form shows the file's name, ui.csv; neither the content type nor the stream's content
  // appears in it.
  const Save1Request upload(FileParameter("ui.csv", "text/csv", std::make_shared<std::istringstream>("k,v")));
  // The order differs from the JSON: here Platform stands where the constructor takes it, after
  // VersionCode, whereas the JSON puts the enums first. SdkGroup prints the member name
  // APPLOVINMAX, not the wire text APPLOVIN_MAX. The BuildInfo text also matters outside this
  // test, because the endpoint tests expect it, escaped, as a path segment.
  const struct {
    const char* label;
    std::string text;
    const char* expected;
  } cases[] = {
      {"BuildInfo", BuildInfo("1.2", 12, BuildInfo::PlatformEnum::ANDROID, true, JsonMap{}).ToString(),
       "class BuildInfo {\n  VersionName: 1.2\n  VersionCode: 12\n  Platform: ANDROID\n  Published: True\n"
       "  Data: Map\n}\n"},
      {"EventDataLogEntry", EventDataLogEntry(5, "start").ToString(),
       "class EventDataLogEntry {\n  Time: 5\n  Name: start\n}\n"},
      {"LibraryVersion", MaxRule(kRuleId).ToString(),
       "class LibraryVersion {\n  Id: 0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9\n  Platform: IOS\n  Name: max\n"
       "  MinVersion: 12.0\n  MaxVersion: 13.0\n  Active: True\n  SdkGroup: APPLOVINMAX\n"
       "  ExcludedVersions: List\n  Recommended: List\n  Exact: List\n}\n"},
      {"PerformanceLogEntry", PerformanceLogEntry(1, 60, 16.7f, 512, 64, 700).ToString(),
       "class PerformanceLogEntry {\n  Time: 1\n  Fps: 60\n  FrameTime: 16.7\n  SystemMemory: 512\n"
       "  GcMemory: 64\n  TotalUsedMemory: 700\n}\n"},
      {"LocalizationData with absent texts", absent->ToString(),
       "class LocalizationData {\n  Name: \n  Category: \n  Level: 4\n}\n"},
      {"Save1Request", upload.ToString(), "class Save1Request {\n  File: ui.csv\n}\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.label;
  // The search ends right after the ProfiledAt label, so the position of the time is fixed but its
  // printed form is not.
  EXPECT_NE(DeviceLog().ToString().find("\n  Ram: 7.5\n  ProfiledAt: "), std::string::npos);
  // The closing brace is part of the searched text, which makes EventData the last member.
  EXPECT_NE(DeviceLog().ToString().find("\n  ProfilerData: List\n  EventData: List\n}\n"), std::string::npos);
}

}  // namespace
}  // namespace Velmo::BConfigApi::Model
