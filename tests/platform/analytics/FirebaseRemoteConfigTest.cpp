/*
 * Checks how config text turns into typed values, which source a key is read from, and how fetches
 * behave when delayed, cached or left unanswered. A test scripts the next fetch, runs the returned
 * task to completion on the fixture's engine and then reads values or Info(). A fetch alone
 * changes nothing that GetValue returns; ActivateAsync has to follow it. Scripts and values are
 * shared through static calls, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include "platform/analytics/FirebaseApp.h"
#include "platform/analytics/FirebaseException.h"
#include "platform/analytics/FirebaseRemoteConfig.h"
#include "tests/support/EngineFixture.h"

namespace {

using firebase::ConfigValue;
using firebase::FirebaseRemoteConfig;

class FirebaseRemoteConfigTest : public testing_support::EngineFixture {
 protected:
  // The reset runs before and after each test because DefaultInstance hands out one shared object,
  // and a script or value left in it would reach the next test.
  FirebaseRemoteConfigTest() { FirebaseRemoteConfig::ResetForTesting(); }
  ~FirebaseRemoteConfigTest() override { FirebaseRemoteConfig::ResetForTesting(); }
  FirebaseRemoteConfig& Sdk() { return FirebaseRemoteConfig::DefaultInstance(); }
};

TEST_F(FirebaseRemoteConfigTest, ValuesReadWithTheSdksParsingRules) {
  struct Case {
    std::string text;
    std::optional<std::int64_t> asLong;
    std::optional<double> asDouble;
    std::optional<bool> asBool;
  };
  // An empty optional means that the conversion must throw. The long reading accepts a sign but no
  // leading space, so " 5" is 5.0 as a double and an error as a long. 9223372036854775808 is 2^63,
  // one more than a 64-bit signed integer can hold, so it reads only as a double.
  const std::vector<Case> cases = {
      {"12", 12, 12.0, std::nullopt},      {"-3", -3, -3.0, std::nullopt},  {"+4", 4, 4.0, std::nullopt},
      {" 5", std::nullopt, 5.0, std::nullopt}, {"1.5", std::nullopt, 1.5, std::nullopt},
      {"1", 1, 1.0, true},                 {"0", 0, 0.0, false},            {"TRUE", std::nullopt, std::nullopt, true},
      {"off", std::nullopt, std::nullopt, false}, {"", std::nullopt, std::nullopt, false},
      {"9223372036854775808", std::nullopt, 9223372036854775808.0, std::nullopt},
      {"abc", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("'" + c.text + "'");
    ConfigValue value(c.text, firebase::ValueSource::RemoteValue);
    if (c.asLong) EXPECT_EQ(value.LongValue(), *c.asLong); else EXPECT_THROW(value.LongValue(), std::invalid_argument);
    if (c.asDouble) EXPECT_EQ(value.DoubleValue(), *c.asDouble); else EXPECT_THROW(value.DoubleValue(), std::invalid_argument);
    if (c.asBool) EXPECT_EQ(value.BooleanValue(), *c.asBool); else EXPECT_THROW(value.BooleanValue(), std::invalid_argument);
  }
}

TEST_F(FirebaseRemoteConfigTest, AKeyReadsTheActivatedValueElseTheDefaultElseNothing) {
  // Defaults go in with their own types and come back as text: the integer 1 as "1", 0.5 as "0.5"
  // and true as "true".
  engine::RunToCompletion(Sdk().SetDefaultsAsync({{"a", std::int64_t{1}}, {"b", 0.5}, {"c", true}, {"d", std::string("x")}}));
  EXPECT_EQ(Sdk().GetValue("a").StringValue(), "1");
  EXPECT_EQ(Sdk().GetValue("b").StringValue(), "0.5");
  EXPECT_EQ(Sdk().GetValue("c").StringValue(), "true");
  EXPECT_EQ(Sdk().GetValue("a").Source(), firebase::ValueSource::DefaultValue);
  // An unknown key is no error. It gives an empty value whose source, StaticValue, tells it apart
  // from a default.
  EXPECT_TRUE(Sdk().GetValue("zzz").ByteArrayValue().empty());
  EXPECT_EQ(Sdk().GetValue("zzz").Source(), firebase::ValueSource::StaticValue);

  firebase::FetchScript script;
  script.values = {{"a", "2"}};
  script.delay = std::chrono::milliseconds(300);
  FirebaseRemoteConfig::ScriptFetch(script);
  // The scripted 300 ms pass on the clock that Now() reads, so the fetch has to end about 0.3 s
  // after this point.
  const double before = Now();
  engine::RunToCompletion(Sdk().FetchAsync(engine::Duration{0}));
  EXPECT_NEAR(Now() - before, 0.3, 0.02);
  EXPECT_EQ(Sdk().GetValue("a").StringValue(), "1");  // fetched, not active yet
  // The first activation returns true because fetched values were waiting. The second returns
  // false, as no fetch came in between.
  EXPECT_TRUE(engine::RunToCompletion(Sdk().ActivateAsync()));
  EXPECT_FALSE(engine::RunToCompletion(Sdk().ActivateAsync()));
  EXPECT_EQ(Sdk().GetValue("a").StringValue(), "2");
  EXPECT_EQ(Sdk().GetValue("a").Source(), firebase::ValueSource::RemoteValue);

  // A later run sees the activated values, not the defaults of this one.
  FirebaseRemoteConfig::ResetForTesting();
  // The static state is dropped before the engine restarts, so the "2" read below must come from
  // what the activation stored.
  Restart();
  EXPECT_EQ(Sdk().GetValue("a").StringValue(), "2");
  // "b" was only ever a default and defaults are not carried over, so it now reads like an unknown
  // key.
  EXPECT_TRUE(Sdk().GetValue("b").ByteArrayValue().empty());
}

TEST_F(FirebaseRemoteConfigTest, AFreshEnoughFetchIsAnsweredFromTheCache) {
  FirebaseRemoteConfig::ScriptFetch({});
  engine::RunToCompletion(Sdk().FetchAsync(std::chrono::hours(1)));
  // Thirty minutes is within the one-hour age passed to the second fetch, so the earlier result
  // still counts as fresh.
  Clock().SetUtc(Clock().UtcNow() + std::chrono::minutes(30));
  engine::RunToCompletion(Sdk().FetchAsync(std::chrono::hours(1)));  // no script needed
  // A fetch answered from the cache is recorded as well, hence two entries.
  EXPECT_EQ(FirebaseRemoteConfig::Fetches().size(), 2u);
  EXPECT_EQ(Sdk().Info().lastFetchStatus, firebase::LastFetchStatus::Success);
}

TEST_F(FirebaseRemoteConfigTest, AnUnansweredFetchFailsAfterTheSdksTimeOut) {
  // No fetch is scripted here, so the request stays unanswered and ends with an exception when
  // these 20 seconds are over. Info() must then report the failure too.
  FirebaseRemoteConfig::SetFetchTimeout(std::chrono::seconds(20));
  const double before = Now();
  EXPECT_THROW(engine::RunToCompletion(Sdk().FetchAsync(engine::Duration{0})), firebase::FirebaseException);
  EXPECT_NEAR(Now() - before, 20.0, 0.05);
  EXPECT_EQ(Sdk().Info().lastFetchStatus, firebase::LastFetchStatus::Failure);
  EXPECT_EQ(Sdk().Info().lastFetchFailureReason, firebase::FetchFailureReason::Error);
  EXPECT_TRUE(RunUntilIdle());  // nothing of the fetch is left behind
}

TEST_F(FirebaseRemoteConfigTest, TheDependencyCheckAnswersAsScripted) {
  // The fixture resets FirebaseRemoteConfig only, so this test resets FirebaseApp itself at both
  // ends. Otherwise the UnavailableUpdating set below could reach a later test. Right after a
  // reset the answer is Available.
  firebase::FirebaseApp::ResetForTesting();
  EXPECT_EQ(engine::RunToCompletion(firebase::FirebaseApp::CheckAndFixDependenciesAsync()),
            firebase::DependencyStatus::Available);
  firebase::FirebaseApp::SetDependencyStatus(firebase::DependencyStatus::UnavailableUpdating);
  EXPECT_EQ(engine::RunToCompletion(firebase::FirebaseApp::CheckAndFixDependenciesAsync()),
            firebase::DependencyStatus::UnavailableUpdating);
  EXPECT_STREQ(firebase::ToString(firebase::DependencyStatus::UnavailableUpdating), "UnavailableUpdating");
  firebase::FirebaseApp::ResetForTesting();
}

}  // namespace
