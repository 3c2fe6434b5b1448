/*
 * Covers both directions of a typed Remote Config parameter: how its default becomes the form
 * registered with the SDK, and how remote text is read back as its type. The type argument picks a
 * family at compile time, and the family decides both conversions. Tests put text into the SDK's
 * activated values, call Value() and compare the result, often counting error lines in the log as
 * well. Remote text that is absent, empty or unreadable falls back to the parameter's default.
 */
#include <gtest/gtest.h>

#include "Runtime/FirebaseService/RemoteConfig/Core/AdRevenueEventConfig.h"
#include "Runtime/FirebaseService/RemoteConfig/Core/NeftaRemoteConfig.h"
#include "Runtime/FirebaseService/RemoteConfig/Core/RemoteConfigParameter.h"
#include "api/client/model/JsonSettings.h"
#include "tests/Runtime/FirebaseService/FirebaseFixture.h"

namespace {

using firebase::FirebaseRemoteConfig;
using Velmo::FirebaseService::RemoteConfig::Core::AdRevenueEventConfig;
using Velmo::FirebaseService::RemoteConfig::Core::FirebaseDefaultValue;
using Velmo::FirebaseService::RemoteConfig::Core::JsonRecord;
using Velmo::FirebaseService::RemoteConfig::Core::ParameterFamily;
using Velmo::FirebaseService::RemoteConfig::Core::PlatformPart;
using Velmo::FirebaseService::RemoteConfig::Core::RemoteConfigParameter;

// The fixed underlying type lets the enum hold numbers without a name, such as the 42 used further
// down.
enum class Mode : std::int32_t { Off = 0, On = 1 };

// A record with a member that can hold null.
struct Profile {
  // Differs from the null used in the parameters' defaults, so a test can tell the constructor's
  // value from the default's.
  std::optional<std::string> Name = "guest";
  int Level = 1;
  // The order of the Member calls is the order in the written JSON: "name" comes before "level" in
  // the expected texts. The list is built on first use and then shared.
  static const JsonRecord<Profile>& JsonMembers() {
    static const auto members = JsonRecord<Profile>().Member("name", &Profile::Name).Member("level", &Profile::Level);
    return members;
  }
};

class RemoteConfigParameterTest : public firebase_test::FirebaseFixture {
 protected:
  // Makes one key readable as an activated remote value without running a fetch.
  static void Remote(const std::string& key, const std::string& value) {
    auto values = std::map<std::string, std::string>{{key, value}};
    FirebaseRemoteConfig::SetActivatedValues(values);
  }
  // The closing quote is part of the searched text, so a key does not also count lines of a longer
  // key that starts the same way.
  size_t ReadFailures(const std::string& key) { return log_.Count("Failed to get Remote Config value for key '" + key + "'"); }
};

// These checks run at compile time, so a type that moves to another family stops the build.
static_assert(RemoteConfigParameter<std::uint8_t>::Family == ParameterFamily::Integer);
static_assert(RemoteConfigParameter<float>::Family == ParameterFamily::FloatingPoint);
static_assert(RemoteConfigParameter<bool>::Family == ParameterFamily::Boolean);
static_assert(RemoteConfigParameter<std::optional<std::string>>::Family == ParameterFamily::Text);
static_assert(RemoteConfigParameter<Mode>::Family == ParameterFamily::Enumeration);
// A plain char is not treated as an integer, although uint8_t is.
static_assert(RemoteConfigParameter<char>::Family == ParameterFamily::Structured);
static_assert(RemoteConfigParameter<std::vector<int>>::Family == ParameterFamily::Structured);

TEST_F(RemoteConfigParameterTest, AnUnsignedDefaultAboveTheSignedMaximumIsRefusedWhereItIsDeclared) {
  // This is 2^63 - 1, the last value that fits the signed 64-bit form in which integer defaults
  // are registered.
  RemoteConfigParameter<std::uint64_t> largest("p_largest", 9'223'372'036'854'775'807u);
  EXPECT_EQ(largest.FirebaseDefaultValue, FirebaseDefaultValue(std::int64_t{9'223'372'036'854'775'807}));
  // The first value past the limit and the largest uint64. Converted to int64 without a check,
  // they would register as the smallest int64 and as -1.
  for (std::uint64_t value : {9'223'372'036'854'775'808u, 18'446'744'073'709'551'615u}) {
    SCOPED_TRACE(value);
    try {
      RemoteConfigParameter<std::uint64_t> wide("p_wide", value);
      // Reached only when the constructor did not throw; the message then shows the number that
      // was registered instead.
      FAIL() << "registered as " << std::get<std::int64_t>(wide.FirebaseDefaultValue.Get());
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(std::string(error.what()), "Remote Config parameter 'p_wide' has the default value " +
                                               std::to_string(value) + ", above the largest signed 64-bit integer.");
    }
  }
}

TEST_F(RemoteConfigParameterTest, EachFamilyReadsTheRemoteValueAndRegistersItsDefaultForm) {
  RemoteConfigParameter<std::int32_t> integer("p_int", 4);
  RemoteConfigParameter<std::uint64_t> wide("p_u64", 5);
  RemoteConfigParameter<double> floating("p_double", 0.25);
  RemoteConfigParameter<float> single("p_float", 0.5f);
  RemoteConfigParameter<bool> boolean("p_bool", false);
  RemoteConfigParameter<std::string> text("p_text", "local");
  RemoteConfigParameter<Mode> mode("p_mode", Mode::Off);
  RemoteConfigParameter<AdRevenueEventConfig> record("p_record", AdRevenueEventConfig());
  RemoteConfigParameter<std::vector<int>> list("p_list", std::vector<int>{1});

  // Every integer width registers as int64, a float as double, an enum as its number, and records
  // and lists as JSON text.
  EXPECT_EQ(integer.FirebaseDefaultValue, FirebaseDefaultValue(std::int64_t{4}));
  EXPECT_EQ(wide.FirebaseDefaultValue, FirebaseDefaultValue(std::int64_t{5}));
  EXPECT_EQ(floating.FirebaseDefaultValue, FirebaseDefaultValue(0.25));
  EXPECT_EQ(single.FirebaseDefaultValue, FirebaseDefaultValue(0.5));
  EXPECT_EQ(boolean.FirebaseDefaultValue, FirebaseDefaultValue(false));
  EXPECT_EQ(text.FirebaseDefaultValue, FirebaseDefaultValue(std::string("local")));
  EXPECT_EQ(mode.FirebaseDefaultValue, FirebaseDefaultValue(std::int64_t{0}));
  EXPECT_EQ(record.FirebaseDefaultValue,
            FirebaseDefaultValue(std::string(R"({"admob":true,"admobBackfill":true,"max":true})")));
  EXPECT_EQ(list.FirebaseDefaultValue, FirebaseDefaultValue(std::string("[1]")));

  // Nothing remote: the defaults.
  EXPECT_EQ(integer.Value(), 4);
  EXPECT_EQ(text.Value(), "local");
  EXPECT_EQ(record.Value().Max, true);

  // The texts also probe the accepted spellings: an exponent, blanks around a number, and "Yes"
  // for true. The record names only one of its three members.
  FirebaseRemoteConfig::SetActivatedValues({{"p_int", "-12"},
                                            {"p_u64", "18"},
                                            {"p_double", "1e3"},
                                            {"p_float", " 2.5 "},
                                            {"p_bool", "Yes"},
                                            {"p_text", "remote"},
                                            {"p_mode", "1"},
                                            {"p_record", R"({"max": false})"},
                                            {"p_list", "[3, 4]"}});
  EXPECT_EQ(integer.Value(), -12);
  EXPECT_EQ(std::int32_t(integer), -12);  // stands where its T is expected
  EXPECT_EQ(wide.Value(), 18u);
  EXPECT_EQ(floating.Value(), 1000.0);
  EXPECT_EQ(single.Value(), 2.5f);
  EXPECT_TRUE(boolean.Value());
  EXPECT_EQ(text.Value(), "remote");
  EXPECT_EQ(mode.Value(), Mode::On);
  const AdRevenueEventConfig config = record.Value();
  EXPECT_TRUE(config.AdMob);  // members the text leaves out keep their constructor values
  EXPECT_TRUE(config.AdMobBackfill);
  EXPECT_FALSE(config.Max);
  EXPECT_EQ(list.Value(), (std::vector<int>{3, 4}));
  EXPECT_EQ(mode.ToString(), "1");
  EXPECT_EQ(boolean.ToString(), "True");
  // ToString renders the current value, so the remote false for "max" appears here and not the
  // default's true.
  EXPECT_EQ(record.ToString(), R"({"admob":true,"admobBackfill":true,"max":false})");
  EXPECT_FALSE(log_.Contains("Failed to get Remote Config value"));
}

TEST_F(RemoteConfigParameterTest, TheRegisteredDefaultReadsAsTheDefault) {
  RemoteConfigParameter<std::int32_t> integer("p_int", 4);
  RemoteConfigParameter<bool> boolean("p_bool", true);
  RemoteConfigParameter<AdRevenueEventConfig> record("p_record", AdRevenueEventConfig{false, true, false});
  // Feeds the registered forms back through the SDK's own defaults, as a start without remote
  // values would. The record mixes false, true and false because its constructor sets every member
  // to true; a member lost on the way would read as true.
  engine::RunToCompletion(FirebaseRemoteConfig::DefaultInstance().SetDefaultsAsync(
      {{"p_int", std::int64_t{4}}, {"p_bool", true}, {"p_record", std::get<std::string>(record.FirebaseDefaultValue.Get())}}));
  EXPECT_EQ(integer.Value(), 4);
  EXPECT_TRUE(boolean.Value());
  EXPECT_FALSE(record.Value().AdMob);
  EXPECT_TRUE(record.Value().AdMobBackfill);
}

TEST_F(RemoteConfigParameterTest, UnreadableRemoteValuesGiveTheDefault) {
  struct Case {
    std::string remote;
    // Runs only after the row's remote text is in place. The lambdas capture the parameters by
    // reference, so those must outlive the table.
    std::function<bool()> readsDefault;
    // Separates "no value", which falls back silently, from a value that is present but
    // unreadable, which logs one line.
    bool errorLine;
    const char* key;
  };
  RemoteConfigParameter<std::int32_t> integer("p_int", 4);
  RemoteConfigParameter<std::uint16_t> unsignedShort("p_u16", 6);
  RemoteConfigParameter<double> floating("p_double", 0.25);
  RemoteConfigParameter<bool> boolean("p_bool", true);
  RemoteConfigParameter<std::string> text("p_text", "local");
  // All false, the opposite of what the constructor sets, so a record that was built but not
  // filled cannot pass for the default.
  RemoteConfigParameter<AdRevenueEventConfig> record("p_record", AdRevenueEventConfig{false, false, false});
  auto recordIsDefault = [&] { auto v = record.Value(); return !v.AdMob && !v.AdMobBackfill && !v.Max; };
  // The range rows sit just outside the limits: 2147483648 is one above the int32 maximum, 65536
  // one above the uint16 maximum, and -1 just below zero. Each must give the default and not wrap,
  // which would turn 65536 into 0 and -1 into 65535.
  const std::vector<Case> cases = {
      // The empty text is no value, for every family.
      {"", [&] { return integer.Value() == 4; }, false, "p_int"},
      {"", [&] { return floating.Value() == 0.25; }, false, "p_double"},
      {"", [&] { return boolean.Value(); }, false, "p_bool"},
      {"", [&] { return text.Value() == "local"; }, false, "p_text"},
      {"", recordIsDefault, false, "p_record"},
      // Out of range for the width.
      {"2147483648", [&] { return integer.Value() == 4; }, true, "p_int"},
      {"-1", [&] { return unsignedShort.Value() == 6; }, true, "p_u16"},
      {"65536", [&] { return unsignedShort.Value() == 6; }, true, "p_u16"},
      // Text the SDK cannot read as its type.
      {"12abc", [&] { return integer.Value() == 4; }, true, "p_int"},
      {"1.5", [&] { return integer.Value() == 4; }, true, "p_int"},
      {"fast", [&] { return floating.Value() == 0.25; }, true, "p_double"},
      {"maybe", [&] { return boolean.Value(); }, true, "p_bool"},
      // Blank and null JSON are no value; broken JSON is an error.
      {"   ", recordIsDefault, false, "p_record"},
      {"null", recordIsDefault, false, "p_record"},
      {"{\"max\": tru", recordIsDefault, true, "p_record"},
      {"[true]", recordIsDefault, true, "p_record"},
      {"{\"max\": \"no\"}", recordIsDefault, true, "p_record"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " <- '" + c.remote + "'");
    // Several rows share a key, so without this the failure count would include lines from earlier
    // rows.
    log_.Clear();
    Remote(c.key, c.remote);
    EXPECT_TRUE(c.readsDefault());
    EXPECT_EQ(ReadFailures(c.key), c.errorLine ? 1u : 0u);
  }
}

TEST_F(RemoteConfigParameterTest, AnUnknownEnumerationNumberIsKept) {
  RemoteConfigParameter<Mode> mode("p_mode", Mode::Off);
  Remote("p_mode", "42");
  // Only the number has to be readable. Whether it names an enumerator is not checked, so code
  // that switches on the value must expect unnamed ones.
  EXPECT_EQ(static_cast<std::int32_t>(mode.Value()), 42);
  EXPECT_EQ(ReadFailures("p_mode"), 0u);
}

TEST_F(RemoteConfigParameterTest, AParameterThatAlwaysUsesItsDefaultNeverAsksTheSdk) {
  // The third argument turns off remote reading. Asking the SDK anyway would show below as an
  // error line, because GetValue is set to fail.
  RemoteConfigParameter<std::int32_t> fixed("p_int", 4, true);
  Remote("p_int", "9");
  FirebaseRemoteConfig::SetFailure(FirebaseRemoteConfig::Call::GetValue, "not usable");
  EXPECT_EQ(fixed.Value(), 4);
  EXPECT_EQ(ReadFailures("p_int"), 0u);
  // A parameter that asks gets the failure as its error line and the default.
  RemoteConfigParameter<std::int32_t> asking("p_int", 5);
  // The same key and the same failure, but without the flag: the fallback is this parameter's own
  // default, 5.
  EXPECT_EQ(asking.Value(), 5);
  EXPECT_TRUE(log_.Contains("Failed to get Remote Config value for key 'p_int': firebase::FirebaseException: not usable"));
}

TEST_F(RemoteConfigParameterTest, ThePlatformPairConstructorsUseTheAndroidPart) {
  // Key, default and flag all come from the first part; the second part's values go unused.
  RemoteConfigParameter<std::string> lists(PlatformPart<std::string>{"block_device_list_android", "a"},
                                           PlatformPart<std::string>{"block_device_list_ios", "i", true});
  EXPECT_EQ(lists.Key, "block_device_list_android");
  EXPECT_EQ(lists.DefaultValue, "a");
  // Here the Android part carries the always-default flag, so the remote 9 is ignored and 3 is
  // read.
  RemoteConfigParameter<std::int32_t> fixed(PlatformPart<std::int32_t>{"p_int", 3, true}, PlatformPart<std::int32_t>{"p_ios", 8});
  Remote("p_int", "9");
  EXPECT_EQ(fixed.Value(), 3);
}

TEST_F(RemoteConfigParameterTest, ALaterDefaultValueChangesTheFallbackNotTheRegisteredForm) {
  RemoteConfigParameter<std::int32_t> integer("p_int", 4);
  // The registered form is computed once, in the constructor, while Value() looks at DefaultValue
  // when it is called. Nothing remote is set, so 10 comes back although 4 stays registered.
  integer.DefaultValue = 10;
  EXPECT_EQ(integer.FirebaseDefaultValue, FirebaseDefaultValue(std::int64_t{4}));
  EXPECT_EQ(integer.Value(), 10);
}

TEST_F(RemoteConfigParameterTest, NullTextAndNullMembers) {
  RemoteConfigParameter<std::optional<std::string>> nullable("p_text", std::nullopt);
  // A null default registers as null and not as empty text; only ToString turns it into the word
  // "null".
  EXPECT_TRUE(nullable.FirebaseDefaultValue.IsNull());
  EXPECT_EQ(nullable.Value(), std::nullopt);
  EXPECT_EQ(nullable.ToString(), "null");
  Remote("p_text", "set");
  EXPECT_EQ(nullable.Value(), "set");

  // A structured default follows the process-wide null rule; the remote text fills members.
  Velmo::Client::JsonDefaults::SetOmitNullMembers(false);
  // The null rule is applied while the parameter is constructed, so each one keeps the form that
  // was in force at that moment, whatever is set later.
  RemoteConfigParameter<Profile> keepsNull("p_profile", Profile{std::nullopt, 2});
  Velmo::Client::JsonDefaults::SetOmitNullMembers(true);
  RemoteConfigParameter<Profile> omitsNull("p_profile", Profile{std::nullopt, 2});
  // The setting is process-wide and would otherwise carry over into later tests.
  Velmo::Client::JsonDefaults::SetOmitNullMembers(false);
  EXPECT_EQ(keepsNull.FirebaseDefaultValue, FirebaseDefaultValue(std::string(R"({"name":null,"level":2})")));
  EXPECT_EQ(omitsNull.FirebaseDefaultValue, FirebaseDefaultValue(std::string(R"({"level":2})")));
  // Reading starts from a fresh Profile with "guest" and 1. Level becomes 5, while the JSON null
  // leaves Name as it was, so the result mixes constructor and remote values and takes nothing
  // from the parameter's default.
  Remote("p_profile", R"({"level": 5, "name": null})");
  EXPECT_EQ(keepsNull.Value().Name, "guest");  // the constructor's value, not the default's
  EXPECT_EQ(keepsNull.Value().Level, 5);
}

}  // namespace
