/*
 * Checks how event names, parameter values, consent choices and user properties pass through the
 * adapter to the analytics SDK, and what gets logged on the way. A test drives the adapter
 * directly, or starts the whole service for the device info event, then reads back two records:
 * the SDK's calls of one kind and the captured log. SDK failures are set up before the calls they
 * should hit. The fixture resets the SDK around each test, so counts and positions in the call
 * list start from zero.
 */
#include <gtest/gtest.h>

#include "Runtime/FirebaseService/RemoteConfig/Core/NeftaRemoteConfig.h"
#include "Runtime/FirebaseService/Services/FirebaseAnalyticsAdapter.h"
#include "platform/analytics/FirebaseException.h"
#include "tests/Runtime/FirebaseService/FirebaseFixture.h"

namespace {

using firebase::Parameter;
using Velmo::FirebaseService::AnyValue;
using Velmo::FirebaseService::Analytics::AnalyticsEvents;
using Velmo::FirebaseService::RemoteConfig::Core::NeftaRemoteConfig;
using Velmo::FirebaseService::Services::FirebaseAnalyticsAdapter;
using Velmo::FirebaseService::Services::FirebaseEventKeys;

// The overload below sits in the same namespace as the enum, where argument-dependent lookup can
// find it. That is why the expected text is the name "Hearts" and not the number 2.
enum class Suit { Hearts = 2 };
std::string ToString(Suit suit) { return suit == Suit::Hearts ? "Hearts" : "?"; }
// No ToString goes with this enum, so its text form is the underlying number, "1".
enum class Plain { One = 1 };

// A value whose text form fails.
struct Broken {
  // Both the exception type and its message matter, because the adapter's log line is expected to
  // show them as "std::runtime_error: no text".
  std::string ToString() const { throw std::runtime_error("no text"); }
};

class FirebaseAnalyticsAdapterTest : public firebase_test::FirebaseFixture {
 protected:
  FirebaseAnalyticsAdapter adapter_;
};

TEST_F(FirebaseAnalyticsAdapterTest, EachValueBecomesTheSdkParameterOfItsType) {
  struct Case {
    AnyValue value;
    Parameter::Value expected;
  };
  // The SDK types on the right are int64, double and text. Only int32, int64 and bool become
  // int64; int16, uint8 and uint32 turn into text even though their values would fit. The uint8
  // 200 must print as digits, while the char 'x' prints as itself. The float 0.5 is exact in
  // binary, so widening it to double compares equal.
  const std::vector<Case> cases = {
      {nullptr, std::string("null")},
      {std::int32_t{3}, std::int64_t{3}},
      {std::int64_t{-9'000'000'000}, std::int64_t{-9'000'000'000}},
      {2.75, 2.75},
      {0.5f, 0.5},
      {std::string("text"), std::string("text")},
      {"literal", std::string("literal")},
      {true, std::int64_t{1}},
      {false, std::int64_t{0}},
      {std::int16_t{7}, std::string("7")},
      {std::uint8_t{200}, std::string("200")},
      {std::uint32_t{4'000'000'000}, std::string("4000000000")},
      {std::uint64_t{18'000'000'000'000'000'000u}, std::string("18000000000000000000")},
      {Suit::Hearts, std::string("Hearts")},
      {Plain::One, std::string("1")},
      {'x', std::string("x")},
      {NeftaRemoteConfig{true, false}, std::string(R"({"is_active":true,"is_optimization_enabled":false})")},
      {std::optional<int>(), std::string("null")},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    auto parameter = FirebaseAnalyticsAdapter::CreateParameter("k", cases[i].value);
    // Stops the test when no parameter came back, since the next lines dereference the optional.
    ASSERT_TRUE(parameter.has_value());
    EXPECT_EQ(parameter->Name(), "k");
    EXPECT_EQ(parameter->GetValue(), cases[i].expected);
  }
}

TEST_F(FirebaseAnalyticsAdapterTest, AParameterThatCannotBeConvertedIsLeftOutOfItsEvent) {
  // The failing pair stands first, so the surviving "level" shows that conversion goes on after a
  // failure.
  const FirebaseAnalyticsAdapter::Pairs pairs{{"bad", Broken{}}, {"level", 2}};
  adapter_.LogEvent("c_win", &pairs);
  EXPECT_TRUE(log_.Contains("[AnalyticsService] Failed to create parameter 'bad': std::runtime_error: no text"));
  auto calls = Calls(Kind::LogEvent);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].parameters, (std::vector<Parameter>{{"level", std::int64_t{2}}}));
  // The prefix names CreateParameter as the source, not the LogEvent call that led to it.
  EXPECT_TRUE(log_.Contains("(FirebaseAnalyticsAdapter.CreateParameter) :: [AnalyticsService] Failed to create"));
}

TEST_F(FirebaseAnalyticsAdapterTest, EveryEventWritesItsDiagnosticLine) {
  const FirebaseAnalyticsAdapter::Pairs pairs{{"level", 3}, {"time", 1.5}, {"mode", "easy"}};
  adapter_.LogEvent("c_win", &pairs);
  const std::vector<Parameter> none;
  adapter_.LogEvent("c_empty", &none);
  // The cast picks the overload: a plain nullptr would fit the pair list, the value map and the
  // parameter vector alike.
  adapter_.LogEvent("c_absent", static_cast<const FirebaseAnalyticsAdapter::Pairs*>(nullptr));
  adapter_.LogEvent("c_bare");
  EXPECT_TRUE(log_.Contains("(FirebaseAnalyticsAdapter.LogEvent) :: 📊 Analytics: c_win (level=3, time=1.5, mode=easy)"));
  EXPECT_TRUE(log_.Contains("📊 Analytics: c_empty (no params)"));
  EXPECT_TRUE(log_.Contains("📊 Analytics: c_absent (no params)"));
  EXPECT_FALSE(log_.Contains("c_bare"));  // the bare form writes no line on success
  // An empty or null parameter list changes only the log text; the event is still sent, so all
  // four calls arrive.
  EXPECT_EQ(Calls(Kind::LogEvent).size(), 4u);
}

TEST_F(FirebaseAnalyticsAdapterTest, AnEventWithoutANameIsRefusedOnceForEveryForm) {
  adapter_.LogEvent("");
  const FirebaseAnalyticsAdapter::Pairs pairs{{"a", 1}};
  const FirebaseAnalyticsAdapter::ValueMap map{{"a", 1}};
  adapter_.LogEvent("", &pairs);
  adapter_.LogEvent("", &map);
  // The key value 99 yields no event name, so it ends in the same refusal as an empty string.
  adapter_.LogEvent(static_cast<FirebaseEventKeys>(99), nullptr);
  adapter_.LogEvent("", static_cast<const std::vector<Parameter>*>(nullptr));
  // Five calls give exactly five lines. A form that hands over to another must leave the refusal
  // to one of them, or the count rises.
  EXPECT_EQ(log_.Count("(FirebaseAnalyticsAdapter.LogEvent) :: [AnalyticsService] Event name cannot be null or empty"), 5u);
  EXPECT_TRUE(Calls(Kind::LogEvent).empty());
}

TEST_F(FirebaseAnalyticsAdapterTest, SdkFailuresOfEventsAndPropertiesAreLoggedAndConsentFailuresGoToTheCaller) {
  // The failure stays in force after its first use: both LogEvent calls below run into this one
  // "quota".
  firebase::FirebaseAnalytics::SetFailure(Kind::LogEvent, "quota");
  firebase::FirebaseAnalytics::SetFailure(Kind::SetUserProperty, "bad name");
  firebase::FirebaseAnalytics::SetFailure(Kind::SetConsent, "refused");
  firebase::FirebaseAnalytics::SetFailure(Kind::SetAnalyticsCollectionEnabled, "refused");
  adapter_.LogEvent("c_bare");
  const FirebaseAnalyticsAdapter::Pairs none;
  adapter_.LogEvent("c_win", &none);
  adapter_.SetUserProperty("segment", std::string("a"));
  EXPECT_TRUE(log_.Contains("Failed to log event 'c_bare': firebase::FirebaseException: quota"));
  EXPECT_TRUE(log_.Contains("[AnalyticsService] Failed to log event 'c_win': firebase::FirebaseException: quota"));
  EXPECT_TRUE(log_.Contains("[AnalyticsService] Failed to set user property 'segment': firebase::FirebaseException: bad name"));
  // Consent and collection errors are rethrown to the caller, unlike the event and property errors
  // above, which end as log lines.
  EXPECT_THROW(adapter_.SetConsent(true, true, true, true), firebase::FirebaseException);
  EXPECT_THROW(adapter_.SetCollectionEnabled(true), firebase::FirebaseException);
}

TEST_F(FirebaseAnalyticsAdapterTest, ConsentModeAndUserPropertiesReachTheSdk) {
  // The arguments run in the order analytics storage, ad storage, ad user data, ad
  // personalization, as the map and the log line below show.
  adapter_.SetConsent(true, true, false, false);
  auto consent = Calls(Kind::SetConsent).at(0).consent;
  using firebase::ConsentStatus;
  using firebase::ConsentType;
  EXPECT_EQ(consent, (firebase::ConsentMap{{ConsentType::AnalyticsStorage, ConsentStatus::Granted},
                                           {ConsentType::AdStorage, ConsentStatus::Granted},
                                           {ConsentType::AdUserData, ConsentStatus::Denied},
                                           {ConsentType::AdPersonalization, ConsentStatus::Denied}}));
  EXPECT_TRUE(log_.Contains(
      "[VelmoSdkCheck] Firebase consent mode: analyticsStorage=True adStorage=True adUserData=False adPersonalization=False"));
  adapter_.SetCollectionEnabled(false);
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Firebase analytics collection: enabled=False"));
  // A missing value reaches the SDK as nullopt, not as empty text, while the log line shows
  // nothing after the equals sign.
  adapter_.SetUserProperty("segment", std::nullopt);
  EXPECT_EQ(Calls(Kind::SetUserProperty).at(0).value, std::nullopt);
  EXPECT_TRUE(log_.Contains("👤 User Property: segment = "));
}

TEST_F(FirebaseAnalyticsAdapterTest, TheDeviceInfoEventIsSentOncePerInstall) {
  auto& facts = engine::Application::Facts();
  facts.deviceModel = "Pixel 8";
  facts.systemMemorySizeMb = 8192;
  AnalyticsEvents::Instance();
  ScriptFetch(firebase::FetchOutcome::Success);
  ASSERT_TRUE(Start());
  auto calls = Calls(Kind::LogEvent);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].name, "c_device_info");
  // Vector equality makes the order of the parameters part of the check, not just their names and
  // values.
  EXPECT_EQ(calls[0].parameters, (std::vector<Parameter>{
                                     {"device_model", std::string("Pixel 8")},
                                     {"device_ram", std::int64_t{8192}},
                                     {"device_type", facts.deviceType},
                                     {"os_version", facts.operatingSystem},
                                     {"processor_type", facts.processorType},
                                     {"processor_count", std::int64_t{facts.processorCount}},
                                     {"graphics_device", facts.graphicsDeviceName},
                                     {"graphics_memory", std::int64_t{facts.graphicsMemorySizeMb}},
                                 }));
  EXPECT_TRUE(log_.Contains("📱 Device info logged: Pixel 8 (8192MB RAM)"));
  EXPECT_EQ(engine::Prefs().GetInt(AnalyticsEvents::DeviceInfoLoggedKey), 1);

  // The SDK's call record is wiped here while the stored preference survives, so an empty list
  // after the second start means the event was not sent again.
  RestartApp();
  AnalyticsEvents::Instance();
  ScriptFetch(firebase::FetchOutcome::Success);
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Calls(Kind::LogEvent).empty());
}

}  // namespace
