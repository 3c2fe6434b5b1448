/*
 * Presses console options by category and name and judges the panel mostly by what it logs. A
 * press can return before its asynchronous part has run, so a test may check Lines() at once, then
 * runs the loop to idle and checks again. Lines() strips the logger's prefix and keeps tagged
 * text, Errors() returns error texts as they are, and Dump() picks the newest matching entry out
 * of Lines(). Much of the state involved is process-wide, so the fixture resets it before and
 * after a test, and each test arranges what it needs before pressing.
 */
#include "Runtime/Test/VelmoSrDebugOptions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Runtime/AdService/Core/AbstractAdMediation.h"
#include "Runtime/AdService/Core/VelmoAdSettings.h"
#include "Runtime/AdjustService/AdjustAdapter.h"
#include "Runtime/AdjustService/AdjustInfoFetcher.h"
#include "Runtime/Core/VelmoConfig.h"
#include "Runtime/Privacy/VelmoPrivacy.h"
#include "Runtime/Utilities/ThreadDispatcher.h"
#include "Runtime/VelmoAdService.h"
#include "Runtime/VelmoApi.h"
#include "platform/admediation/MaxSdk.h"
#include "platform/adnetwork/MobileAds.h"
#include "platform/analytics/FirebaseRemoteConfig.h"
#include "platform/android/Process.h"
#include "platform/attribution/Adjust.h"
#include "platform/debugconsole/DebugConsole.h"
#include "tests/Runtime/AdService/AdServiceFixture.h"
#include "tests/Runtime/Api/BackendFixture.h"

namespace {

using Velmo::Test::VelmoSrDebugOptions;
using Velmo::Utilities::PropertyValue;
using Velmo::Utilities::ReadableProperty;
using Kind = debugconsole::OptionDefinition::Kind;

constexpr char kUserId[] = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";  // the registered user's id

// A game configuration that carries an attribution token, which no dump may show.
class SecretConfig : public Velmo::Core::Config::IVelmoConfig {
 public:
  std::string GameId() const override { return "game-1"; }
  // The settings test searches the dump for this exact text and for the property name, so a change
  // here must be repeated there.
  std::string AdjustAppToken() const override { return "adjust-token-secret"; }
  Velmo::Core::Config::AdjustEnvironment AdjustEnvironment() const override {
    return Velmo::Core::Config::AdjustEnvironment::Sandbox;
  }
};

// Reaches the protected registration of the ad settings, as a strategy's Init would.
struct SettingsRegistrar : Velmo::AdService::Core::AbstractAdMediation {
  using AbstractAdMediation::SetVelmoAdSettings;
};

// The service panel in the debug console, over the loopback back end, with the ad, attribution
// and privacy state of a fresh process and every log level printed.
class VelmoSrDebugOptionsTest : public runtime_api_testing::BackendFixture {
 protected:
  // The base fixture is already built when this runs. The console is emptied before the panel is
  // added, because the option list is later compared whole and a leftover container would show up
  // in it.
  VelmoSrDebugOptionsTest() {
    ResetProcess();
    Velmo::Utilities::ThreadDispatcher::Init();
    console().ResetForTesting();
    console().AddOptionContainer(VelmoSrDebugOptions::Instance());
  }
  // Work that is still queued runs first, while the state it was started with is in place; only
  // then are the console and the process-wide state reset for the next test.
  ~VelmoSrDebugOptionsTest() override {
    (void)RunUntilIdle();
    console().ResetForTesting();
    ResetProcess();
  }
  // Shared by the constructor and the destructor, so a new piece of process-wide state needs
  // adding only here to be reset at both ends.
  static void ResetProcess() {
    ad_service_test::AdServiceFixture::ResetAdState();
    Velmo::VelmoAdService::ResetForTesting();
    Velmo::AdjustAdapter::ResetForTesting();
    attribution::Adjust::ResetForTesting();
    Velmo::VelmoPrivacy::ResetForTesting();
    android::Process::ResetForTesting();
  }

  static debugconsole::DebugConsole& console() { return debugconsole::DebugConsole::Instance(); }
  // Only presses the option and does not run the loop, so callers must call RunUntilIdle()
  // themselves before they look for lines written later.
  static void Press(std::string_view category, const std::string& option) {
    console().Press(std::string(category), option);
  }
  // The lines written since the last Clear, without the logger's time and caller prefix.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    // The loop variable is a copy because the next step may cut its prefix off.
    for (auto text : log_.Texts()) {
      // Only text that opens with a bracket and holds the separator is cut, and the 4 is the
      // length of that separator. For example, "[x] :: [SRDebug] Done" becomes "[SRDebug] Done",
      // while text without the separator stays whole.
      if (auto body = text.find(" :: "); text.rfind("[", 0) == 0 && body != std::string::npos) text = text.substr(body + 4);
      if (text.find("[SRDebug]") != std::string::npos) lines.push_back(text);
    }
    return lines;
  }
  // Unlike Lines(), this neither strips a prefix nor filters by tag, so errors from other parts of
  // the runtime can be among the results.
  std::vector<std::string> Errors() { return log_.Texts(engine::LogType::Error); }
  // The last dump that starts with the header, as one text.
  std::string Dump(const std::string& header) {
    // Drops lines from the back until one starts with the header, so the latest of several dumps
    // wins. Without a match the result is an empty string.
    for (auto lines = Lines(); !lines.empty(); lines.pop_back())
      if (lines.back().rfind(header, 0) == 0) return lines.back();
    return {};
  }
  // The argument is spliced in before the closing brace, so it must be bare JSON members without
  // braces or a leading comma. An empty argument adds no comma, which keeps the JSON valid.
  static void UseAdSettings(const std::string& extraJson) {
    SettingsRegistrar::SetVelmoAdSettings(Velmo::AdService::Core::VelmoAdSettings::FromJson(
        R"({"_androidMediation": 0, "_adMobAndroidBackfillRewardedAdUnitIds": ["bf-rw-a", " ", "bf-rw-b"],
            "_cloudXAndroidAppKEY": "cloudx-key-secret")" +
        (extraJson.empty() ? std::string() : ", " + extraJson) + "}"));
  }
};

TEST_F(VelmoSrDebugOptionsTest, OffersThirteenButtonsInFiveCategories) {
  std::vector<std::pair<std::string, std::string>> listed;
  for (const auto& option : console().Options()) {
    EXPECT_EQ(option.kind, Kind::Action) << option.displayName;
    listed.emplace_back(option.category, option.displayName);
  }
  // Comparing whole vectors also fixes the order of the buttons and catches an additional one, not
  // just a missing one.
  EXPECT_EQ(listed, (std::vector<std::pair<std::string, std::string>>{
                        {"Velmo / Device", "Log Device Info"},
                        {"Velmo / Device", "Set Test Attribution"},
                        {"Velmo / Firebase", "Log Remote Config Values"},
                        {"Velmo / Config", "Log Velmo Settings"},
                        {"Velmo / Ads", "Show MAX Mediation Debugger"},
                        {"Velmo / Ads", "Show AdMob Mediation Debugger"},
                        {"Velmo / Ads", "Show Banner"},
                        {"Velmo / Ads", "Hide Banner"},
                        {"Velmo / Ads", "Show Interstitial"},
                        {"Velmo / Ads", "Show Rewarded"},
                        {"Velmo / Privacy", "Log Privacy State"},
                        {"Velmo / Privacy", "Delete My Data"},
                        {"Velmo / Privacy", "Restart App"}}));
}

// The rows run in order within one process state, so whatever a setup changes stays in force for
// the rows after it. Delete My Data, for instance, is pressed with the user id override and the
// Adjust setup of the row before.
TEST_F(VelmoSrDebugOptionsTest, EachActionWritesItsLinesSomeOnlyWhenTheAdOrTheSdkAnswers) {
  // Both steps of the deletion are replaced: the request yields a fixed id and the erasure does
  // nothing. The row can then expect a True result without depending on a real deletion.
  Velmo::VelmoPrivacy::CreateDeletionRequest = []() -> engine::Task<Velmo::Client::Uuid> {
    co_return *Velmo::Client::Uuid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
  };
  Velmo::VelmoPrivacy::EraseThirdPartyData = [] {};
  struct Row {
    std::string_view category;
    const char* option;
    std::function<void()> setup;
    // The two lists separate what is logged during the press from what needs the loop. A row that
    // leaves one out expects no lines in that phase.
    std::vector<std::string> atOnce = {}, later = {};  // written before the button returns, and after
  };
  const std::vector<Row> rows = {
      {VelmoSrDebugOptions::DeviceCategory, "Set Test Attribution", {},
       {"[SRDebug] Test attribution set. Network: Velmo_Test_Network, Campaign: Velmo_Test_Campaign, Channel: "
        "Velmo_Test_TrackerName"}},
      {VelmoSrDebugOptions::AdsCategory, "Show MAX Mediation Debugger", {}, {"[SRDebug] MAX mediation debugger requested."}},
      {VelmoSrDebugOptions::AdsCategory, "Show AdMob Mediation Debugger", [] { adnetwork::MobileAds::SetAdInspectorAvailable(true); },
       {"[SRDebug] AdMob Ad Inspector requested."}},
      {VelmoSrDebugOptions::AdsCategory, "Show AdMob Mediation Debugger", [] { adnetwork::MobileAds::SetAdInspectorAvailable(false); },
       {"[SRDebug] AdMob Ad Inspector is not available in this Google Mobile Ads SDK version."}},
      // The ad service is not set up: showing is no failure here, the completion reports false.
      {VelmoSrDebugOptions::AdsCategory, "Show Banner", {}, {"[SRDebug] ShowBanner requested. Visible: False"}},
      {VelmoSrDebugOptions::AdsCategory, "Hide Banner", {}, {"[SRDebug] HideBanner requested. Visible: False"}},
      {VelmoSrDebugOptions::AdsCategory, "Show Interstitial", {},
       {"[SRDebug] ShowInterstitial requested. Ready: False", "[SRDebug] Interstitial completed. IsShown: False"}},
      {VelmoSrDebugOptions::AdsCategory, "Show Rewarded", {},
       {"[SRDebug] ShowRewarded requested. Ready: False", "[SRDebug] Rewarded completed. IsRewarded: False"}},
      {VelmoSrDebugOptions::PrivacyCategory, "Log Privacy State", [] { Velmo::VelmoPrivacy::UserIdOverride.reset(); },
       {"[SRDebug] Privacy UserId: null"}, {"[SRDebug] Adjust IsEnabled: False"}},
      {VelmoSrDebugOptions::PrivacyCategory, "Log Privacy State",
       [] {
         Velmo::VelmoPrivacy::UserIdOverride = "user-7";
         attribution::Adjust::InitSdk(attribution::AdjustConfig{});
       },
       {"[SRDebug] Privacy UserId: user-7"}, {"[SRDebug] Adjust IsEnabled: True"}},
      {VelmoSrDebugOptions::PrivacyCategory, "Delete My Data", {}, {}, {"[SRDebug] DeleteMyDataAsync result: True"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.option);
    if (row.setup) row.setup();
    // Clearing after the setup keeps anything the setup itself logs out of the comparison.
    log_.Clear();
    Press(row.category, row.option);
    // The first check runs before the loop does, so a line that moves from the immediate to the
    // later phase fails here even if the final text is the same.
    EXPECT_EQ(Lines(), row.atOnce);
    ASSERT_TRUE(RunUntilIdle());
    // Lines() still holds the immediate lines at this point, so the expectation is both lists
    // joined in order. For the first privacy row that is the UserId line followed by the Adjust
    // line.
    auto all = row.atOnce;
    all.insert(all.end(), row.later.begin(), row.later.end());
    EXPECT_EQ(Lines(), all);
  }
  EXPECT_EQ(admediation::MaxSdk::Calls(admediation::MaxSdk::Kind::ShowMediationDebugger).size(), 1u);
  // The table presses the AdMob button twice, once with the inspector available and once without,
  // yet a single open call may be recorded.
  EXPECT_EQ(adnetwork::MobileAds::Calls(adnetwork::MobileAds::Kind::OpenAdInspector).size(), 1u);

  log_.Clear();
  // Pressed last and outside the table, because its effect is read from the process state rather
  // than from a log line.
  Press(VelmoSrDebugOptions::PrivacyCategory, "Restart App");
  EXPECT_TRUE(android::Process::Killed());
  EXPECT_TRUE(Errors().empty());
}

// Covers two sources of failure, a remote config read and a device info fetch. Neither exception
// may escape the press, and each must end up as one tagged error naming the action, the exception
// type and its message.
TEST_F(VelmoSrDebugOptionsTest, AFailureBecomesOneLineWithItsTypeAndMessage) {
  struct Row {
    std::string_view category;
    const char* option;
    std::function<void()> breakIt;
    std::string line;
  };
  const std::vector<Row> rows = {
      {VelmoSrDebugOptions::FirebaseCategory, "Log Remote Config Values",
       [] { firebase::FirebaseRemoteConfig::SetFailure(firebase::FirebaseRemoteConfig::Call::AllValues, "config is gone"); },
       "[SRDebug] LogRemoteConfigValues failed: firebase::FirebaseException: config is gone"},
      {VelmoSrDebugOptions::DeviceCategory, "Log Device Info",
       [this] {
         // The failure is set before the facade receives the fetcher, so the fetcher is already
         // failing from the moment Init gets it.
         fetcher_->failure = "ids unavailable";
         Velmo::VelmoApi::Init(fetcher_);
       },
       "[SRDebug] LogDeviceInfo failed: std::runtime_error: ids unavailable"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.option);
    row.breakIt();
    // What the breaking step logs is discarded, so only errors from the press and the loop work
    // after it are counted.
    log_.Clear();
    EXPECT_NO_THROW(Press(row.category, row.option));
    ASSERT_TRUE(RunUntilIdle());
    std::vector<std::string> failures;
    // Untagged errors are skipped, since other code may report the same failure in its own words.
    // The tag must stand at the very start, because Errors() leaves texts uncut.
    for (const auto& line : Errors())
      if (line.rfind("[SRDebug]", 0) == 0) failures.push_back(line);
    EXPECT_EQ(failures, std::vector<std::string>{row.line});
    for (const auto& line : failures) EXPECT_EQ(line.find(".cpp"), std::string::npos) << "no stack";
  }
}

// Character code order puts upper case before the underscore and the underscore before lower case:
// A is 65, Z is 90, _ is 95, a is 97 and b is 98. A sort that ignores case would place Alpha and
// alpha together and fail.
TEST_F(VelmoSrDebugOptionsTest, RemoteConfigValuesAreListedByCharacterCodeWithTheirSource) {
  Press(VelmoSrDebugOptions::FirebaseCategory, "Log Remote Config Values");
  // With nothing set, the header still appears with a count of 0, followed by a line that says so.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"[SRDebug] Remote Config Active Values (0)",
                                               "[SRDebug] Remote Config has no active values."}));

  auto& config = firebase::FirebaseRemoteConfig::DefaultInstance();
  bool set = false;
  // The defaults are set by a task, so the loop has to run until the callback flips the flag. The
  // callback holds the flag by reference, which is why the wait stays in the same scope.
  engine::SpawnWith(config.SetDefaultsAsync({{"b_cap", std::int64_t{30}}, {"Zeta", true}, {"alpha", std::string("x")},
                                             {"Alpha", 1.5}}),
                    [&](std::exception_ptr) { set = true; });
  ASSERT_TRUE(Loop().RunUntil([&] { return set; }, std::chrono::seconds(5)));
  // b_cap has a default of 30 and an activated 60, so it is listed once, with the remote value.
  // Four defaults plus the new _first therefore give a count of 5.
  firebase::FirebaseRemoteConfig::SetActivatedValues({{"b_cap", "60"}, {"_first", "remote"}});
  log_.Clear();
  Press(VelmoSrDebugOptions::FirebaseCategory, "Log Remote Config Values");
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "[SRDebug] Remote Config Active Values (5)",
                         "[SRDebug] RC Alpha: 1.5 (Source: DefaultValue)",
                         "[SRDebug] RC Zeta: true (Source: DefaultValue)",
                         "[SRDebug] RC _first: remote (Source: RemoteValue)",
                         "[SRDebug] RC alpha: x (Source: DefaultValue)",
                         "[SRDebug] RC b_cap: 60 (Source: RemoteValue)",
                     }));
}

// No VelmoApi::Init comes before the press, which is the case of a button used too early. The dump
// must still be complete and must not turn into a failure line.
TEST_F(VelmoSrDebugOptionsTest, DeviceInfoBeforeTheFacadeHasAFetcherReadsNotAvailable) {
  engine::Application::Facts().version = "2.4.1";
  Press(VelmoSrDebugOptions::DeviceCategory, "Log Device Info");
  EXPECT_TRUE(Lines().empty()) << "it finishes after the button returns";
  ASSERT_TRUE(RunUntilIdle());
  // Two kinds of absence show here: the first four fields are left empty, while the attribution
  // fields and vendor ids read N/A. Platform and version are filled in even without a fetcher.
  EXPECT_EQ(Lines(), std::vector<std::string>{"[SRDebug] Device Info\n"
                                              "Authenticated: \n"
                                              "UserId: \n"
                                              "DeviceId: \n"
                                              "VendorAdId: \n"
                                              "AdjustId: N/A\n"
                                              "VendorId: N/A\n"
                                              "IDFV: N/A\n"
                                              "Network: N/A\n"
                                              "Campaign: N/A\n"
                                              "Channel: N/A\n"
                                              "Platform: Android\n"
                                              "AppVersion: 2.4.1\n"});
}

TEST_F(VelmoSrDebugOptionsTest, ATestAttributionIsSeenByTheNextDeviceInfoDump) {
  // The adid is in place before Init, so the fetcher can find it while the services are being
  // created.
  attribution::Adjust::SetStandingAdid({std::string("adid-9")});
  Velmo::VelmoApi::Init(std::make_shared<Velmo::AdjustInfoFetcher>());
  // The dump expects an authenticated user and a device id, so the services must exist before the
  // buttons are pressed.
  ASSERT_TRUE(Loop().RunUntil([] { return Velmo::VelmoApi::IsServicesCreated(); }, std::chrono::minutes(5)));
  // Setting the attribution logs its result before the press returns, so the dump can be requested
  // straight after it without running the loop in between.
  Press(VelmoSrDebugOptions::DeviceCategory, "Set Test Attribution");
  Press(VelmoSrDebugOptions::DeviceCategory, "Log Device Info");
  ASSERT_TRUE(RunUntilIdle());
  const std::string dump = Dump("[SRDebug] Device Info");
  // Each fragment ends with its newline, so a longer value cannot pass as a match. IDFV is
  // expected to be empty here, where the dump without a fetcher read N/A.
  for (const std::string& line : {std::string("Authenticated: True\n"), "UserId: " + std::string(kUserId) + "\n",
                                 std::string("DeviceId: adjust-1\n"), std::string("AdjustId: adid-9\n"),
                                 std::string("IDFV: \n"), std::string("Network: Velmo_Test_Network\n"),
                                 std::string("Campaign: Velmo_Test_Campaign\n"),
                                 std::string("Channel: Velmo_Test_TrackerName\n")})
    EXPECT_NE(dump.find(line), std::string::npos) << line << " in\n" << dump;
}

TEST_F(VelmoSrDebugOptionsTest, TheSettingsDumpListsBothObjectsWithoutAnyKeyOrToken) {
  SecretConfig secrets;
  Velmo::Core::Config::VelmoConfig::Instance().Apply(&secrets);
  Press(VelmoSrDebugOptions::ConfigCategory, "Log Velmo Settings");
  std::string before = Dump("[SRDebug] Velmo Settings");
  // Taking the text from the heading to the end proves that the ad section comes last and holds
  // nothing but null. If the heading were absent, substr would throw std::out_of_range and fail
  // the test.
  EXPECT_EQ(before.substr(before.find("VelmoAdSettings:")), "VelmoAdSettings:\n  null\n")
      << "no strategy has registered settings yet";
  // The lines are matched as one block, so a property printed between them, such as the token,
  // would break the match.
  EXPECT_NE(before.find("VelmoConfig:\n  IsInitialized: True\n  GameId: game-1\n  AdjustEnvironment: Sandbox\n"
                        "  VelmoLoggerLogLevel: Debug\n"),
            std::string::npos)
      << before;

  // The spaces around the id are deliberate: the dump must show it trimmed. In the same way, the
  // blank entry in the backfill list disappears, leaving two ids.
  UseAdSettings(R"("_maxAndroidBannerAdUnitId": " max-banner ")");
  Press(VelmoSrDebugOptions::ConfigCategory, "Log Velmo Settings");
  // Two settings dumps are in the log by now, and Dump() returns the later one, which includes the
  // ad settings.
  std::string dump = Dump("[SRDebug] Velmo Settings");
  // The Amazon slot id was never supplied and prints as an empty value, unlike a whole missing
  // settings object, which prints null.
  for (const char* line : {"\nVelmoAdSettings:\n  IsUseMax: True\n", "  AndroidMediation: MaxAndAdmob\n",
                           "  MaxBannerAdUnitId: max-banner\n", "  AdMobBackfillRewardedAdUnitIds: [bf-rw-a, bf-rw-b]\n",
                           "  AmazonRewardedVideoSlotId: \n"})
    EXPECT_NE(dump.find(line), std::string::npos) << line << " in\n" << dump;
  EXPECT_EQ(dump.back(), '\n');
  // Property names are searched for as well as values, so a dump that listed a key with its value
  // masked would also fail.
  for (const char* secret : {"adjust-token-secret", "cloudx-key-secret", "AdjustAppToken", "CloudXAppKey"})
    EXPECT_EQ(dump.find(secret), std::string::npos) << secret;
}

TEST_F(VelmoSrDebugOptionsTest, PropertiesAndValuesAreFormattedAsTheDumpPrintsThem) {
  const std::vector<ReadableProperty> properties = {
      {"Name", [] { return PropertyValue(std::string("velmo")); }},
      {"Missing", [] { return PropertyValue(); }},
      {"Ids", [] { return PropertyValue(std::vector<std::optional<std::string>>{"a", std::nullopt, "c"}); }},
      {"None", [] { return PropertyValue(std::vector<std::optional<std::string>>{}); }},
      {"Broken", []() -> PropertyValue { throw std::runtime_error("not readable now"); }},
  };
  // The text grows by appending, so starting from an empty string lets the whole result be
  // compared.
  std::string text;
  VelmoSrDebugOptions::AppendObjectProperties(text, "Sample", &properties);
  // A missing value prints null, but a missing element inside a list prints as nothing between its
  // commas. A getter that throws costs only its own line, which carries the message in place of a
  // value.
  EXPECT_EQ(text,
            "Sample:\n  Name: velmo\n  Missing: null\n  Ids: [a, , c]\n  None: []\n  Broken: <error: not readable now>\n");

  // An empty value keeps the space before its source, so that result starts with a blank. JSON
  // text passes through unchanged, without quoting or escaping.
  const std::pair<firebase::ConfigValue, const char*> values[] = {
      {firebase::ConfigValue("", firebase::ValueSource::StaticValue), " (Source: StaticValue)"},
      {firebase::ConfigValue("7", firebase::ValueSource::DefaultValue), "7 (Source: DefaultValue)"},
      {firebase::ConfigValue("{\"a\":1}", firebase::ValueSource::RemoteValue), "{\"a\":1} (Source: RemoteValue)"},
  };
  for (const auto& [value, expected] : values) EXPECT_EQ(VelmoSrDebugOptions::FormatRemoteConfigValue(value), expected);
}

}  // namespace
