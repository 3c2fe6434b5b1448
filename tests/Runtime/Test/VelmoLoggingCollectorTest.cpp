/*
 * Checks the collector's static entry points one call at a time: which record a call makes, with
 * what type, severity, text and data, and when it makes none. CheckRecords and CheckAds run tables
 * of calls, clearing the captured records before each row; the collector's own state, such as
 * block keys already reported, carries over from row to row, so row order matters. Later tests
 * cover what outlives a single call: the QA switch, the set of errors already seen, and the values
 * and numbering kept between remote-config fetches. The fixture resets the shared configuration
 * around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Runtime/Test/AdLogMessage.h"
#include "Runtime/Core/VelmoConfig.h"
#include "Runtime/Initialization/VelmoThirdPartyInitiator.h"
#include "Runtime/Test/VelmoLoggingCollector.h"
#include "Runtime/Utilities/ThreadDispatcher.h"
#include "platform/engine/Application.h"
#include "tests/support/QaRecords.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace std::chrono_literals;
using qa_test::LogValueMap;
using qa_test::RecordView;
using Velmo::Test::AdLogMessage;
using Velmo::Test::VelmoLoggingCollector;
using C = VelmoLoggingCollector;
using State = Velmo::ThirdPartyInitiator::SdkInitializationState;
using Velmo::ThirdPartyInitiator::InitializationResult;
using Velmo::ThirdPartyInitiator::SdkInitResult;
using Velmo::Core::Config::VelmoConfig;
using None = std::nullopt_t;
// Short enough for the tables; the same constant fills both empty optionals and none values in a
// LogValueMap.
constexpr None none = std::nullopt;

// One call of an entry point and the one record it must make; an empty type means none.
struct Row {
  const char* name;
  // Run by the checker after the records are cleared, not when the table is built. Lambdas that
  // capture by reference use locals of the calling test, which outlive the table.
  std::function<void()> call;
  // The defaults let a row stop after its call, which then states that no record is expected.
  std::string logType = {}, category = {}, severity = {}, description = {};
  LogValueMap data = {};
};

// The ad part of an ad record.
struct AdFields {
  // Field order matters here: the tables and CheckAds fill this struct by position, and many
  // neighbours have the same type, so swapping two would still compile and mix up values.
  std::string adEventType;
  std::optional<std::string> mediation, adType, network, adUnit, placement;
  std::optional<double> revenue;
  std::optional<std::string> currency, errorCode, errorMessage;
  std::optional<std::int64_t> latencyMs;
  // Compares member by member, so revenue has to match exactly, without a tolerance.
  friend bool operator==(const AdFields&, const AdFields&) = default;
  // gtest uses this to print both sides when a comparison fails; without it the output would be
  // raw bytes.
  friend std::ostream& operator<<(std::ostream& out, const AdFields& f) {
    // The quotes keep an empty string distinguishable from an absent one.
    auto text = [](const std::optional<std::string>& t) { return t ? '"' + *t + '"' : std::string("none"); };
    // std::to_string prints six decimals, so two revenues that differ further down fail while
    // looking the same in the output.
    out << f.adEventType << " mediation=" << text(f.mediation) << " adType=" << text(f.adType)
        << " network=" << text(f.network) << " adUnit=" << text(f.adUnit) << " placement=" << text(f.placement)
        << " revenue=" << (f.revenue ? std::to_string(*f.revenue) : "none") << " currency=" << text(f.currency)
        << " errorCode=" << text(f.errorCode) << " errorMessage=" << text(f.errorMessage)
        << " latencyMs=" << (f.latencyMs ? std::to_string(*f.latencyMs) : "none");
    return out;
  }
};

struct AdRow {
  const char* name;
  std::function<void()> call;
  std::string severity = {}, description = {};  // an empty severity means no record
  AdFields ad = {};
  // Extra data beside the ad fields, such as revenuePrecision; empty when the event has none.
  LogValueMap data = {};
};

class CollectorTest : public testing_support::EngineFixture {
 protected:
  // The runtime's warnings are printed.
  CollectorTest() {
    // The configuration is static, so a level left by an earlier test is dropped before a new
    // resolver is registered.
    VelmoConfig::ResetForTesting();
    VelmoConfig::RegisterLogLevelResolver([] { return VelmoConfig::LogLevel::Debug; });
  }
  ~CollectorTest() override {
    // OnSdkInitialized is a static event: a step recorder that a test left subscribed would go on
    // recording in the next one.
    Velmo::ThirdPartyInitiator::VelmoThirdPartyInitiator::OnSdkInitialized().Clear();
    VelmoConfig::ResetForTesting();
  }

  void CheckRecords(const std::vector<Row>& rows) {
    for (const auto& row : rows) {
      SCOPED_TRACE(row.name);
      qa_.Clear();
      row.call();
      const auto views = qa_.Views();
      if (row.logType.empty()) {
        EXPECT_TRUE(views.empty());
        continue;
      }
      // A failed ASSERT returns from this function only: the remaining rows are skipped, while the
      // calling test goes on with its next statement.
      ASSERT_EQ(views.size(), 1u);
      EXPECT_EQ(views[0].logType, row.logType);
      EXPECT_EQ(views[0].category, row.category);
      EXPECT_EQ(views[0].severity, row.severity);
      EXPECT_EQ(views[0].description, row.description);
      // Order matters as well as content: firebaseReady, for example, is expected after the
      // caller's own parameters.
      EXPECT_EQ(views[0].data.Keys(), row.data.Keys());
      EXPECT_EQ(views[0].data, row.data);
    }
  }

  void CheckAds(const std::vector<AdRow>& rows) {
    for (const auto& row : rows) {
      SCOPED_TRACE(row.name);
      qa_.Clear();
      row.call();
      const auto& records = qa_.Records();
      if (row.severity.empty()) {
        EXPECT_TRUE(records.empty());
        continue;
      }
      ASSERT_EQ(records.size(), 1u);
      // A record of another class fails here even if its type and text are right.
      const auto* ad = dynamic_cast<const AdLogMessage*>(records[0].get());
      ASSERT_NE(ad, nullptr);
      EXPECT_EQ(ad->LogType, "AD_" + row.ad.adEventType);
      EXPECT_EQ(ad->Category(), "ads");
      EXPECT_EQ(ad->Severity(), row.severity);
      EXPECT_EQ(ad->Description(), row.description);
      const AdFields fields{ad->adEventType, ad->mediation,    ad->adType,       ad->network,
                            ad->adUnit,      ad->placement,    ad->revenue,      ad->currency,
                            ad->errorCode,   ad->errorMessage, ad->latencyMs};
      EXPECT_EQ(fields, row.ad);
      // A missing map and an empty one both match a row without data.
      EXPECT_EQ(ad->LogData.value_or(LogValueMap{}), row.data);
    }
  }

  qa_test::QaSession qa_;
};

TEST_F(CollectorTest, StartUpRecords) {
  // The record's error text comes from what() of the exception behind this pointer.
  const auto failure = std::make_exception_ptr(std::runtime_error("no network"));
  const InitializationResult mixed(12345ms, {SdkInitResult("A", State::Completed), SdkInitResult("B", State::Failed),
                                             SdkInitResult("C", State::Skipped), SdkInitResult("D", State::Failed)});
  const InitializationResult clean(250ms, {SdkInitResult("A", State::Completed)});
  // The text rounds and the data truncates: 1234600 us is 1235ms in the description but durationMs
  // 1234, and 2500 us is 3ms but 2. Totals are shown in seconds with one decimal: 12345 ms is
  // 12.3s and 250 ms is 0.3s. Failed steps are joined with a comma and a space in the text, with a
  // comma alone in the data. Pending or Initializing steps and a null result make no record.
  CheckRecords({
      {"completed step", [] { C::LogStartupStep(SdkInitResult("Firebase", State::Completed, 1234600us)); },
       "STARTUP_STEP", "startup", "INFO", "Firebase completed in 1235ms",
       {{"step", "Firebase"}, {"state", "Completed"}, {"durationMs", 1234}, {"errorMessage", none}}},
      {"failed step", [&] { C::LogStartupStep(SdkInitResult("Adjust", State::Failed, 2500us, failure)); },
       "STARTUP_STEP", "startup", "ERROR", "Adjust failed in 3ms: no network",
       {{"step", "Adjust"}, {"state", "Failed"}, {"durationMs", 2}, {"errorMessage", "no network"}}},
      {"skipped step", [] { C::LogStartupStep(SdkInitResult("Facebook", State::Skipped)); }, "STARTUP_STEP",
       "startup", "INFO", "Facebook skipped in 0ms",
       {{"step", "Facebook"}, {"state", "Skipped"}, {"durationMs", 0}, {"errorMessage", none}}},
      {"step still initializing", [] { C::LogStartupStep(SdkInitResult("Ads", State::Initializing, 5s)); }},
      {"pending step", [] { C::LogStartupStep(SdkInitResult("Ads", State::Pending)); }},
      {"run with failures", [&] { C::OnStartupComplete(&mixed); }, "STARTUP_COMPLETE", "startup", "WARN",
       "Startup finished in 12.3s, failed: B, D",
       {{"durationMs", 12345}, {"failedSteps", "B,D"}, {"skippedSteps", "C"}}},
      {"clean run", [&] { C::OnStartupComplete(&clean); }, "STARTUP_COMPLETE", "startup", "INFO",
       "Startup finished in 0.3s, failed: none", {{"durationMs", 250}, {"failedSteps", ""}, {"skippedSteps", ""}}},
      {"run without a result", [] { C::OnStartupComplete(nullptr); }},
      {"remote config wait", [] { C::LogRemoteConfigWaitTimeout(5000); }, "REMOTE_CONFIG_WAIT_TIMEOUT", "startup",
       "WARN", "Remote Config not ready after 5000ms; continuing without the first fetch", {{"timeoutMs", 5000}}},
      {"sdk started", [] { C::LogSdkInitSuccess("adjust"); }, "SDK_INIT", "SDK", "INFO", "adjust init succeeded",
       {{"sdk", "adjust"}, {"success", "true"}, {"errorMessage", none}}},
      {"sdk failed", [] { C::LogSdkInitFailure("firebase", "boom"); }, "SDK_INIT", "SDK", "ERROR",
       "firebase init failed: boom", {{"sdk", "firebase"}, {"success", "false"}, {"errorMessage", "boom"}}},
  });
  // A failed SDK also leaves a line in the log, besides its record.
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] firebase SDK initialization failed: boom"));
  EXPECT_TRUE(C::IsFinished(State::Completed) && C::IsFinished(State::Failed) && C::IsFinished(State::Skipped));
  // No state at all counts as unfinished, like Pending and Initializing.
  EXPECT_FALSE(C::IsFinished(State::Pending) || C::IsFinished(State::Initializing) || C::IsFinished(std::nullopt));
}

TEST_F(CollectorTest, MediationSdkAdRecords) {
  // The ad unit here is unit-i; rows that pass another unit show that the argument wins over the
  // one in the ad information.
  admediation::AdInfo inter{"unit-i", "INTER", "AppLovin", "level_end", 0.0125, "exact", 840, std::nullopt};
  admediation::AdInfo rewarded = inter;
  rewarded.adFormat = "REWARDED";
  admediation::AdInfo mrec = inter;
  mrec.adFormat = "MREC";
  const admediation::ErrorInfo noFill{204, "No fill"};
  const admediation::ErrorInfo display{-23, "Display failed"};
  // Latency is recorded for loads only, although the same ad information with 840 is passed to the
  // shown, show failed and revenue rows. Null ad or error information does not suppress a record;
  // it leaves the fields that would come from it unset. Revenue is reported in USD, even with no
  // amount, and its type comes from the caller if given, else from the ad format.
  CheckAds({
      {"loaded", [&] { C::LogMaxAdLoaded("interstitial", "unit-i", &inter); }, "INFO",
       "max interstitial loaded from AppLovin",
       {"LOADED", "max", "interstitial", "AppLovin", "unit-i", "level_end", none, none, none, none, 840}, {}},
      {"loaded without ad information", [] { C::LogMaxAdLoaded("banner", "unit-b", nullptr); }, "INFO",
       "max banner loaded from ", {"LOADED", "max", "banner", none, "unit-b", none, none, none, none, none, none}, {}},
      {"load failed", [&] { C::LogMaxAdLoadFailed("rewarded", "unit-r", &noFill); }, "WARN",
       "max rewarded load_failed: No fill",
       {"LOAD_FAILED", "max", "rewarded", none, "unit-r", none, none, none, "204", "No fill", none}, {}},
      {"load failed without error information", [] { C::LogMaxAdLoadFailed("rewarded", "unit-r", nullptr); },
       "WARN", "max rewarded load_failed: ",
       {"LOAD_FAILED", "max", "rewarded", none, "unit-r", none, none, none, none, none, none}, {}},
      {"shown", [&] { C::LogMaxAdShown("interstitial", "unit-i", &inter); }, "INFO",
       "max interstitial shown from AppLovin",
       {"SHOWN", "max", "interstitial", "AppLovin", "unit-i", "level_end", none, none, none, none, none}, {}},
      {"show failed", [&] { C::LogMaxAdShowFailed("interstitial", "unit-i", &display, &inter); }, "ERROR",
       "max interstitial show_failed: Display failed",
       {"SHOW_FAILED", "max", "interstitial", "AppLovin", "unit-i", "level_end", none, none, "-23", "Display failed",
        none},
       {}},
      {"revenue typed by the rewarded format", [&] { C::LogMaxAdRevenue("unit-r", &rewarded); }, "INFO",
       "max rewarded revenue 0.0125 USD from AppLovin",
       {"REVENUE", "max", "rewarded", "AppLovin", "unit-r", "level_end", 0.0125, "USD", none, none, none},
       {{"revenuePrecision", "exact"}}},
      {"revenue typed by the interstitial format", [&] { C::LogMaxAdRevenue("unit-i", &inter); }, "INFO",
       "max interstitial revenue 0.0125 USD from AppLovin",
       {"REVENUE", "max", "interstitial", "AppLovin", "unit-i", "level_end", 0.0125, "USD", none, none, none},
       {{"revenuePrecision", "exact"}}},
      {"revenue of another format is a banner's", [&] { C::LogMaxAdRevenue("unit-m", &mrec); }, "INFO",
       "max banner revenue 0.0125 USD from AppLovin",
       {"REVENUE", "max", "banner", "AppLovin", "unit-m", "level_end", 0.0125, "USD", none, none, none},
       {{"revenuePrecision", "exact"}}},
      {"revenue with the caller's type", [&] { C::LogMaxAdRevenue("unit-i", &inter, "interstitial_high"); }, "INFO",
       "max interstitial_high revenue 0.0125 USD from AppLovin",
       {"REVENUE", "max", "interstitial_high", "AppLovin", "unit-i", "level_end", 0.0125, "USD", none, none, none},
       {{"revenuePrecision", "exact"}}},
      {"revenue without ad information", [] { C::LogMaxAdRevenue("unit-x", nullptr); }, "INFO",
       "max banner revenue  USD from ",
       {"REVENUE", "max", "banner", none, "unit-x", none, none, "USD", none, none, none},
       {{"revenuePrecision", none}}},
  });
  EXPECT_EQ(C::MaxAdType("INTER"), "interstitial");
  EXPECT_EQ(C::MaxAdType("REWARDED"), "rewarded");
  // An absent format falls back to banner, as does one that is neither of the two above, such as
  // MREC in the table.
  EXPECT_EQ(C::MaxAdType(std::nullopt), "banner");
}

TEST_F(CollectorTest, AdNetworkAdRecords) {
  // 120 is the latency of the loaded adapter; it appears in the loaded row and not in the shown
  // one.
  const adnetwork::ResponseInfo answered{adnetwork::AdapterResponseInfo{"AdMob Network", 120}, std::nullopt};
  const adnetwork::ResponseInfo unanswered{};
  const adnetwork::AdError noFill{3, "No fill."};
  const adnetwork::AdError notReady{1, "Ad not ready"};
  // 1500 / 1000000 = 0.0015, and the absent currency becomes USD. The result is compared exactly:
  // dividing gives the double nearest to 0.0015, which multiplying by 1e-6 need not do.
  const adnetwork::AdValue micros{1500, std::nullopt, adnetwork::AdValue::PrecisionType::Precise};
  // 2500000 / 1000000 = 2.5, with EUR taken from the value rather than the default.
  const adnetwork::AdValue euros{2'500'000, "EUR", adnetwork::AdValue::PrecisionType::Estimated};
  // A null paid value makes no record at all, whereas null response or error information only
  // leaves its fields unset. The entry points that take texts pass code and message through as
  // given, so a code can be a word such as timeout or be absent.
  CheckAds({
      {"loaded", [&] { C::LogAdMobAdLoaded("admob-backfill", "banner", "b1", &answered); }, "INFO",
       "admob-backfill banner loaded from AdMob Network",
       {"LOADED", "admob-backfill", "banner", "AdMob Network", "b1", none, none, none, none, none, 120}, {}},
      {"loaded without a loaded adapter", [&] { C::LogAdMobAdLoaded("admob-backfill", "banner", "b1", &unanswered); },
       "INFO", "admob-backfill banner loaded from ",
       {"LOADED", "admob-backfill", "banner", none, "b1", none, none, none, none, none, none}, {}},
      {"loaded without response information", [] { C::LogAdMobAdLoaded("admob-mediation", "rewarded", "r1", nullptr); },
       "INFO", "admob-mediation rewarded loaded from ",
       {"LOADED", "admob-mediation", "rewarded", none, "r1", none, none, none, none, none, none}, {}},
      {"load failed", [&] { C::LogAdMobAdLoadFailed("admob-mediation", "interstitial", "i1", &noFill); }, "WARN",
       "admob-mediation interstitial load_failed: No fill.",
       {"LOAD_FAILED", "admob-mediation", "interstitial", none, "i1", none, none, none, "3", "No fill.", none}, {}},
      {"load failed without an error",
       [] { C::LogAdMobAdLoadFailed("admob-mediation", "interstitial", "i1", nullptr); },
       "WARN", "admob-mediation interstitial load_failed: ",
       {"LOAD_FAILED", "admob-mediation", "interstitial", none, "i1", none, none, none, none, none, none}, {}},
      {"load failure by texts", [] { C::LogAdLoadFailure("app-open-ads", "app_open", "a1", "timeout", "too slow"); },
       "WARN", "app-open-ads app_open load_failed: too slow",
       {"LOAD_FAILED", "app-open-ads", "app_open", none, "a1", none, none, none, "timeout", "too slow", none}, {}},
      {"shown", [&] { C::LogAdMobAdShown("admob-backfill", "rewarded", "r1", &answered); }, "INFO",
       "admob-backfill rewarded shown from AdMob Network",
       {"SHOWN", "admob-backfill", "rewarded", "AdMob Network", "r1", none, none, none, none, none, none}, {}},
      {"show failed", [&] { C::LogAdMobAdShowFailed("admob-backfill", "rewarded", "r1", &notReady); }, "ERROR",
       "admob-backfill rewarded show_failed: Ad not ready",
       {"SHOW_FAILED", "admob-backfill", "rewarded", none, "r1", none, none, none, "1", "Ad not ready", none}, {}},
      {"show failure by texts", [] { C::LogAdShowFailure("admob-mediation", "interstitial", "i1", none, "gone"); },
       "ERROR", "admob-mediation interstitial show_failed: gone",
       {"SHOW_FAILED", "admob-mediation", "interstitial", none, "i1", none, none, none, none, "gone", none}, {}},
      {"revenue in micro-units without a currency",
       [&] { C::LogAdMobAdRevenue("admob-backfill", "rewarded", "r1", &micros, &answered); }, "INFO",
       "admob-backfill rewarded revenue 0.0015 USD from AdMob Network",
       {"REVENUE", "admob-backfill", "rewarded", "AdMob Network", "r1", none, 0.0015, "USD", none, none, none},
       {{"revenuePrecision", "Precise"}}},
      {"revenue with a currency", [&] { C::LogAdMobAdRevenue("app-open-ads", "app_open", "a1", &euros, nullptr); },
       "INFO", "app-open-ads app_open revenue 2.5 EUR from ",
       {"REVENUE", "app-open-ads", "app_open", none, "a1", none, 2.5, "EUR", none, none, none},
       {{"revenuePrecision", "Estimated"}}},
      {"no paid value", [&] { C::LogAdMobAdRevenue("admob-backfill", "banner", "b1", nullptr, &answered); }},
  });
}

TEST_F(CollectorTest, ShowRequestAndBlockRecords) {
  // Readiness follows from the reason: none means ready, a text means not ready. Booleans appear
  // in descriptions as True and False. The block rows depend on their order: the key is network,
  // ad type and index, so the second call is dropped although its reason, model and memory differ,
  // while index 1 is new. The config error is reported once, whatever its message.
  CheckRecords({
      {"ready", [] { C::LogAdShowRequested("MaxAdmobAdMediation", "interstitial", none); }, "AD_SHOW_REQUESTED",
       "ad_request", "INFO", "interstitial show requested, ready",
       {{"adType", "interstitial"}, {"mediation", "MaxAdmobAdMediation"}, {"ready", true}, {"reason", none}}},
      {"not ready", [] { C::LogAdShowRequested(none, "rewarded", "not_initialized"); }, "AD_SHOW_REQUESTED",
       "ad_request", "INFO", "rewarded show requested, not ready: not_initialized",
       {{"adType", "rewarded"}, {"mediation", none}, {"ready", false}, {"reason", "not_initialized"}}},
      {"shown", [] { C::LogAdShowResult("AdmobOnlyAdMediation", "rewarded", true); }, "AD_SHOW_RESULT", "ad_request",
       "INFO", "rewarded show result returned to game: True",
       {{"adType", "rewarded"}, {"mediation", "AdmobOnlyAdMediation"}, {"shown", true}}},
      {"not shown", [] { C::LogAdShowResult(none, "interstitial", false); }, "AD_SHOW_RESULT", "ad_request", "INFO",
       "interstitial show result returned to game: False",
       {{"adType", "interstitial"}, {"mediation", none}, {"shown", false}}},
      {"blocked", [] { C::LogAdBlocked("max", "banner", 0, "device_model", "SM-A105F", 2048); }, "AD_BLOCKED",
       "adblock", "WARN", "max banner blocked on this device (device_model): model=SM-A105F ram=2048MB",
       {{"network", "max"},
        {"adType", "banner"},
        {"adIndex", 0},
        {"reason", "device_model"},
        {"deviceModel", "SM-A105F"},
        {"ramMb", 2048}}},
      {"blocked again with the same key", [] { C::LogAdBlocked("max", "banner", 0, "ram", "other", 1); }},
      {"blocked at another index", [] { C::LogAdBlocked("max", "banner", 1, "ram", "SM-A105F", 1024); }, "AD_BLOCKED",
       "adblock", "WARN", "max banner blocked on this device (ram): model=SM-A105F ram=1024MB",
       {{"network", "max"},
        {"adType", "banner"},
        {"adIndex", 1},
        {"reason", "ram"},
        {"deviceModel", "SM-A105F"},
        {"ramMb", 1024}}},
      {"config error", [] { C::LogAdBlockConfigError("bad json"); }, "AD_BLOCK_CONFIG_ERROR", "adblock", "ERROR",
       "Ad block list could not be read, nothing is blocked: bad json", {{"errorMessage", "bad json"}}},
      {"config error again", [] { C::LogAdBlockConfigError("still bad"); }},
  });
  // Forgets the block keys and the config error together, so both calls below are reported again.
  C::ResetAdBlockLogs();
  C::LogAdBlocked("max", "banner", 0, "device_model", "SM-A105F", 2048);
  C::LogAdBlockConfigError("bad json");
  // Holds just the two calls above: the last table row cleared the records and made none.
  const auto views = qa_.Views();
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0].logType, "AD_BLOCKED");
  EXPECT_EQ(views[1].logType, "AD_BLOCK_CONFIG_ERROR");
}

TEST_F(CollectorTest, AnalyticsAndConsentRecords) {
  // level is given twice: the record keeps its first position and its last value, 4.
  const C::Pairs pairs = {{"level", 3}, {"mode", "easy"}, {"level", 4}, {"score", 12.5}};
  // These go to a second overload; the values are expected to arrive unwrapped as a double, a text
  // and an integer.
  const std::vector<firebase::Parameter> parameters = {
      {"value", 0.5}, {"ad_source", std::string("AppLovin")}, {"count", std::int64_t{2}}};
  // A call made before analytics is ready is recorded as WARN instead of INFO. The cast on nullptr
  // picks one of two pointer overloads; a bare nullptr would be ambiguous. Consent severity
  // follows canRequestAds, not the outcome: not_required without an error is still a WARN. The
  // error part of the text appears only if there is an error, while the errorMessage key is there
  // either way.
  CheckRecords({
      {"event with pairs", [&] { C::LogAnalyticsEvent("level_end", true, &pairs); }, "ANALYTICS_EVENT", "analytics",
       "INFO", "level_end", {{"level", 4}, {"mode", "easy"}, {"score", 12.5}, {"firebaseReady", true}}},
      {"event before analytics is ready",
       [] { C::LogAnalyticsEvent("app_open", false, static_cast<const C::Pairs*>(nullptr)); },
       "ANALYTICS_EVENT", "analytics", "WARN", "app_open", {{"firebaseReady", false}}},
      {"event with parameter objects", [&] { C::LogAnalyticsEvent("ad_impression", true, &parameters); },
       "ANALYTICS_EVENT", "analytics", "INFO", "ad_impression",
       {{"value", 0.5}, {"ad_source", "AppLovin"}, {"count", 2}, {"firebaseReady", true}}},
      {"user property", [] { C::LogAnalyticsUserProperty("segment", "whale", false); }, "ANALYTICS_USER_PROPERTY",
       "analytics", "WARN", "segment", {{"value", "whale"}, {"firebaseReady", false}}},
      {"consent allowing ads", [] { C::LogConsentResult("obtained", "Obtained", "GDPR", true, 1234, none); },
       "CONSENT_RESULT", "consent", "INFO", "Consent flow obtained: ump=Obtained gdpr=GDPR canRequestAds=True",
       {{"outcome", "obtained"},
        {"umpStatus", "Obtained"},
        {"gdprType", "GDPR"},
        {"canRequestAds", true},
        {"durationMs", 1234},
        {"errorMessage", none}}},
      {"consent without ads or error",
       [] { C::LogConsentResult("not_required", "NotRequired", "None", false, 0, none); },
       "CONSENT_RESULT", "consent", "WARN", "Consent flow not_required: ump=NotRequired gdpr=None canRequestAds=False",
       {{"outcome", "not_required"},
        {"umpStatus", "NotRequired"},
        {"gdprType", "None"},
        {"canRequestAds", false},
        {"durationMs", 0},
        {"errorMessage", none}}},
      {"consent with an error", [] { C::LogConsentResult("failed", "Required", "GDPR", false, 50, "form error"); },
       "CONSENT_RESULT", "consent", "WARN",
       "Consent flow failed: ump=Required gdpr=GDPR canRequestAds=False error=form error",
       {{"outcome", "failed"},
        {"umpStatus", "Required"},
        {"gdprType", "GDPR"},
        {"canRequestAds", false},
        {"durationMs", 50},
        {"errorMessage", "form error"}}},
  });
}

TEST_F(CollectorTest, HealthRecords) {
  // A reference to the engine's facts, so what one row sets stays set for the rows after it: the
  // third heartbeat still has the memory of the second.
  auto& facts = engine::Application::Facts();
  // Descriptions and data round differently. The data keeps one decimal with halves to even: 12.25
  // becomes 12.2 and 0.25 becomes 0.2. Descriptions show whole numbers with halves going up: 30.5
  // becomes 31 and 2.5 becomes 3. For 29.96 both give 30.
  CheckRecords({
      {"heartbeat", [] { C::LogHeartbeat(29.96f); }, "HEARTBEAT", "health", "INFO",
       "fps=30 memory=256MB interLoaded= rewarded=False internet=ReachableViaLocalAreaNetwork",
       {{"fps", 30.0},
        {"memoryMb", 256},
        {"interstitialLoaded", none},
        {"rewardedReady", false},
        {"bannerVisible", false},
        {"internet", "ReachableViaLocalAreaNetwork"}}},
      {"heartbeat on ties, offline, memory just under a megabyte more",
       [&] {
         // One byte short of 1025 MB: whole megabytes are counted by truncation, giving 1024.
         facts.allocatedMemoryBytes = 1024LL * 1024 * 1024 + 1024 * 1024 - 1;
         facts.internetReachability = engine::NetworkReachability::NotReachable;
         C::LogHeartbeat(12.25f);
       },
       "HEARTBEAT", "health", "INFO", "fps=12 memory=1024MB interLoaded= rewarded=False internet=NotReachable",
       {{"fps", 12.2},
        {"memoryMb", 1024},
        {"interstitialLoaded", none},
        {"rewardedReady", false},
        {"bannerVisible", false},
        {"internet", "NotReachable"}}},
      {"heartbeat with half a frame", [&] {
         facts.internetReachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
         // Halfway between 30 and 31; rounding halves to even would give 30 in the text.
         C::LogHeartbeat(30.5f);
       },
       "HEARTBEAT", "health", "INFO",
       "fps=31 memory=1024MB interLoaded= rewarded=False internet=ReachableViaCarrierDataNetwork",
       {{"fps", 30.5},
        {"memoryMb", 1024},
        {"interstitialLoaded", none},
        {"rewardedReady", false},
        {"bannerVisible", false},
        {"internet", "ReachableViaCarrierDataNetwork"}}},
      {"paused", [] { C::LogAppPaused(); }, "APP_PAUSED", "app", "INFO", "App paused", {}},
      {"resumed", [] { C::LogAppResumed(12.4); }, "APP_RESUMED", "app", "INFO", "App resumed after 12s",
       {{"pausedSeconds", 12.4}}},
      {"resumed after a tie", [] { C::LogAppResumed(2.5); }, "APP_RESUMED", "app", "INFO", "App resumed after 3s",
       {{"pausedSeconds", 2.5}}},
      {"resumed, rounded to the even tenth", [] { C::LogAppResumed(0.25); }, "APP_RESUMED", "app", "INFO",
       "App resumed after 0s", {{"pausedSeconds", 0.2}}},
  });
}

// Every gated entry point, called once.
void CallEveryGatedEntryPoint() {
  // A new gated entry point has to be added here by hand, or the test with QA off does not cover
  // it. The arguments get past the other filters, for instance with a non-null paid value and run
  // result, so that the switch is what holds a record back.
  const admediation::AdInfo info{"u", "INTER", "net", "p", 1.0, "exact", 5, std::nullopt};
  const adnetwork::AdValue value{10, "USD", adnetwork::AdValue::PrecisionType::Precise};
  const InitializationResult result(1s, {});
  C::OnStartupBegin({"A"});
  C::LogStartupStep(SdkInitResult("A", State::Completed));
  C::OnStartupComplete(&result);
  C::LogRemoteConfigWaitTimeout(5000);
  C::LogSdkInitSuccess("adjust");
  C::LogSdkInitFailure("adjust", "boom");
  C::LogMaxAdLoaded("banner", "u", &info);
  C::LogMaxAdLoadFailed("banner", "u", nullptr);
  C::LogMaxAdShown("banner", "u", &info);
  C::LogMaxAdShowFailed("banner", "u", nullptr, &info);
  C::LogMaxAdRevenue("u", &info);
  C::LogAdMobAdLoaded("admob-mediation", "banner", "u", nullptr);
  C::LogAdMobAdLoadFailed("admob-mediation", "banner", "u", nullptr);
  C::LogAdLoadFailure("admob-mediation", "banner", "u", "1", "m");
  C::LogAdMobAdShown("admob-mediation", "banner", "u", nullptr);
  C::LogAdMobAdShowFailed("admob-mediation", "banner", "u", nullptr);
  C::LogAdShowFailure("admob-mediation", "banner", "u", "1", "m");
  C::LogAdMobAdRevenue("admob-mediation", "banner", "u", &value, nullptr);
  C::LogAdShowRequested("m", "banner", none);
  C::LogAdShowResult("m", "banner", true);
  // The test with QA off uses this same network, type and index again to see that the key was not
  // taken.
  C::LogAdBlocked("max", "banner", 0, "r", "d", 1);
  C::LogAdBlockConfigError("e");
  C::LogAnalyticsEvent("e", true, static_cast<const C::Pairs*>(nullptr));
  C::LogAnalyticsEvent("e", true, static_cast<const std::vector<firebase::Parameter>*>(nullptr));
  C::LogAnalyticsUserProperty("p", "v", true);
  C::LogConsentResult("o", "u", "g", true, 1, none);
  C::LogRemoteConfigSnapshot(LogValueMap{{"k", 1}}, true);
}

TEST_F(CollectorTest, WithQaOffNoGatedEntryPointBuildsARecordOrChangesState) {
  qa_.SetQa(false);
  CallEveryGatedEntryPoint();
  // With QA off there is no snapshot at all, as opposed to an empty map.
  EXPECT_EQ(C::CaptureRemoteConfigSnapshot(), std::nullopt);
  // LogSdkInitFailure was called too, and its log line is held back along with the record.
  EXPECT_FALSE(log_.Contains("SDK initialization failed"));
  qa_.SetQa(true);
  EXPECT_TRUE(qa_.Records().empty());
  // No step recorder was subscribed, no stall watch started.
  Velmo::ThirdPartyInitiator::VelmoThirdPartyInitiator::OnSdkInitialized().RaiseEach(
      nullptr, SdkInitResult("A", State::Completed));
  // Longer than the 30 s after which a watch would report.
  RunFor(31s);
  EXPECT_TRUE(qa_.Records().empty());
  // No block key was taken and no fetch number used.
  C::LogAdBlocked("max", "banner", 0, "r", "d", 1);
  C::LogAdBlockConfigError("e");
  C::LogRemoteConfigSnapshot(LogValueMap{{"k", 1}}, false);
  const auto views = qa_.Views();
  ASSERT_EQ(views.size(), 3u);
  EXPECT_EQ(views[0].logType, "AD_BLOCKED");
  EXPECT_EQ(views[1].logType, "AD_BLOCK_CONFIG_ERROR");
  // Numbering starts at 0, so the snapshot call made while off did not count.
  EXPECT_EQ(views[2].fetchId, "0");
}

TEST_F(CollectorTest, WithQaOffStartUpIsStillMarkedCompleteAndDefaultsNoted) {
  qa_.SetQa(false);
  C::OnRemoteConfigDefaultsLoaded();
  EXPECT_TRUE(C::RemoteConfigDefaultsLoaded());
  // Start-up completion is marked while off: a watch started earlier reports nothing.
  qa_.SetQa(true);
  // Starts the watch and the step recorder while QA is on; the next line switches it off before
  // start-up ends.
  C::OnStartupBegin({"A"});
  qa_.SetQa(false);
  const InitializationResult result(1s, {});
  // Makes no record while off, but must still end the watch and the recorder.
  C::OnStartupComplete(&result);
  qa_.SetQa(true);
  Velmo::ThirdPartyInitiator::VelmoThirdPartyInitiator::OnSdkInitialized().RaiseEach(
      nullptr, SdkInitResult("A", State::Completed));
  RunFor(31s);
  EXPECT_TRUE(qa_.Records().empty());
}

// ---- Error capture ----------------------------------------------------------------------

struct TracedError : std::runtime_error, engine::StackTraceCarrier {
  TracedError(const std::string& message, std::string trace) : std::runtime_error(message), trace_(std::move(trace)) {}
  // Supplies the stack trace for the record; a plain std::runtime_error, which lacks this
  // interface, is recorded with an empty one.
  std::string StackTrace() const override { return trace_; }
  std::string trace_;
};

class ErrorCaptureTest : public CollectorTest {
 protected:
  // Capture is switched on after the base fixture has set up, so engine errors of the test body
  // are turned into records.
  ErrorCaptureTest() { C::SetErrorCaptureEnabled(true); }
  // Gives the captured messages in the order of their records; the description of an ERROR_LOG
  // record is the logged message.
  std::vector<std::string> Conditions() {
    std::vector<std::string> texts;
    for (const auto& view : qa_.Views("ERROR_LOG")) texts.push_back(view.description);
    return texts;
  }
};

TEST_F(ErrorCaptureTest, EngineErrorsAndExceptionsBecomeRecords) {
  // Only errors and exceptions with a message pass. Lines tagged [VelmoSdkCheck] are left out: a
  // delivery error turned into a record would itself have to be delivered and could fail again.
  // The last row calls the handler directly so that it can pass no message.
  CheckRecords({
      {"error line",
       [] { engine::EngineLog::Write(engine::LogType::Error, "Board broke", "Board.Solve ()\nGame.Update ()"); },
       "ERROR_LOG", "error", "ERROR", "Board broke",
       {{"logType", "Error"}, {"stackTrace", "Board.Solve ()\nGame.Update ()"}}},
      {"exception", [] { engine::EngineLog::Exception(TracedError("Null reference", "Menu.Open ()")); }, "ERROR_LOG",
       "error", "ERROR", "Null reference", {{"logType", "Exception"}, {"stackTrace", "Menu.Open ()"}}},
      {"exception without a trace", [] { engine::EngineLog::Exception(std::runtime_error("plain")); }, "ERROR_LOG",
       "error", "ERROR", "plain", {{"logType", "Exception"}, {"stackTrace", ""}}},
      {"warning", [] { engine::EngineLog::Warning("careful"); }},
      {"plain line", [] { engine::EngineLog::Info("hello"); }},
      {"the pipeline's own error", [] { engine::EngineLog::Error("[VelmoSdkCheck] LogDelivery error: down"); }},
      {"direct call with no condition", [] { C::OnEngineLog(std::nullopt, "x", engine::LogType::Error); }},
  });
}

TEST_F(ErrorCaptureTest, OneRecordPerMessageAndFirstStackLine) {
  using engine::LogType;
  // The key is the message plus the first line of the stack trace; the log type is not part of it.
  // Calls 1, 4, 5 and 6 are new keys, calls 2 and 3 repeat the first, so four records remain. An
  // empty trace gives a key of its own.
  engine::EngineLog::Write(LogType::Error, "Board broke", "Board.Solve ()\nGame.Update ()");
  engine::EngineLog::Write(LogType::Error, "Board broke", "Board.Solve ()\nMenu.Update ()");  // same first line
  engine::EngineLog::Write(LogType::Exception, "Board broke", "Board.Solve ()");               // same key
  engine::EngineLog::Write(LogType::Error, "Board broke", "Board.Hint ()");
  engine::EngineLog::Write(LogType::Error, "Board broke");
  engine::EngineLog::Write(LogType::Error, "Other", "Board.Solve ()");
  EXPECT_EQ(Conditions(), (std::vector<std::string>{"Board broke", "Board broke", "Board broke", "Other"}));
  const auto views = qa_.Views();
  EXPECT_EQ(views[1].data["stackTrace"], "Board.Hint ()");
  EXPECT_EQ(views[2].data["stackTrace"], "");
}

TEST_F(ErrorCaptureTest, AtMostAHundredDistinctErrorsUntilCaptureIsSwitchedOff) {
  for (int i = 1; i <= 101; ++i) engine::EngineLog::Error("error " + std::to_string(i));
  auto conditions = Conditions();
  ASSERT_EQ(conditions.size(), 100u);
  EXPECT_EQ(conditions.back(), "error 100");
  // Switching on again keeps what was seen; off and on starts anew.
  C::SetErrorCaptureEnabled(true);
  // Already seen, so dropped as a repeat; the next one is new but dropped because the limit is
  // still used up.
  engine::EngineLog::Error("error 1");
  engine::EngineLog::Error("error 102");
  EXPECT_EQ(Conditions().size(), 100u);
  C::SetErrorCaptureEnabled(false);
  engine::EngineLog::Error("while off");
  C::SetErrorCaptureEnabled(true);
  engine::EngineLog::Error("error 1");
  conditions = Conditions();
  // 100 from the first round plus error 1, now new again; the line written while off is not among
  // them.
  ASSERT_EQ(conditions.size(), 101u);
  EXPECT_EQ(conditions.back(), "error 1");
}

TEST_F(ErrorCaptureTest, LongStackTracesAreCutWithoutSplittingACharacter) {
  engine::EngineLog::Write(engine::LogType::Error, "deep", std::string(5000, 'x'));
  // "é" is two bytes; the 4000th byte is the first half of one.
  std::string accented(3999, 'x');
  // 3999 + 4 * 2 = 4007 bytes. Cutting at 4000 would leave half a character, so the cut moves back
  // to 3999.
  accented.append("éééé");
  engine::EngineLog::Write(engine::LogType::Error, "deeper", accented);
  // Exactly at the limit, nothing is removed. The three messages differ, so none is dropped as a
  // repeat.
  engine::EngineLog::Write(engine::LogType::Error, "exact", std::string(4000, 'y'));
  const auto views = qa_.Views("ERROR_LOG");
  ASSERT_EQ(views.size(), 3u);
  EXPECT_EQ(views[0].data["stackTrace"], std::string(4000, 'x'));
  EXPECT_EQ(views[1].data["stackTrace"], std::string(3999, 'x'));
  EXPECT_EQ(views[2].data["stackTrace"], std::string(4000, 'y'));
}

TEST_F(ErrorCaptureTest, AnErrorWrittenOnAnotherThreadArrivesWithTheNextFrame) {
  // Called on the test's own thread before the worker starts, so that the dispatcher is ready to
  // bring its error over.
  Velmo::Utilities::ThreadDispatcher::Init();
  // The join makes sure the error is written before the frame runs.
  std::thread([] { engine::EngineLog::Error("worker failed"); }).join();
  Frame();
  EXPECT_EQ(Conditions(), std::vector<std::string>{"worker failed"});
}

// ---- Remote-config snapshots ------------------------------------------------------------

TEST_F(CollectorTest, SnapshotsCompareTheValuesBeforeAndAfterEachFetch) {
  const auto current = C::CaptureRemoteConfigSnapshot();
  ASSERT_TRUE(current);
  // If the current values were empty, the after part of a successful fetch would look like that of
  // a failed one.
  ASSERT_FALSE(current->empty());

  // Neither a before map nor kept values: a warning and no record.
  C::LogRemoteConfigSnapshot(std::nullopt, false);
  // The skipped call uses up no number: the next record has fetchId 0.
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] RemoteConfig snapshot skipped: no before values (success=False)"));
  EXPECT_TRUE(qa_.Records().empty());

  const LogValueMap before{{"k", 1}};
  // Three fetches: the first has explicit before values and keeps the current ones as its after.
  // The second fails, so it sets those kept values against an empty after. The third starts from
  // the same kept values, because a failure does not replace them.
  C::LogRemoteConfigSnapshot(before, true);
  C::LogRemoteConfigSnapshot(std::nullopt, false);  // the previous "after" values
  C::LogRemoteConfigSnapshot(std::nullopt, true);   // a failed fetch kept its "before"
  auto views = qa_.Views();
  ASSERT_EQ(views.size(), 3u);
  EXPECT_EQ(views[0].logType, "REMOTE_CONFIG_SNAPSHOT");
  EXPECT_EQ(views[0].category, "SDK");
  EXPECT_EQ(views[0].severity, "INFO");
  EXPECT_EQ(views[0].description, "REMOTE_CONFIG_SNAPSHOT");
  EXPECT_EQ(views[0].fetchId, "0");
  EXPECT_EQ(views[0].before, before);
  EXPECT_EQ(views[0].after, *current);
  EXPECT_EQ(views[1].fetchId, "1");
  EXPECT_EQ(views[1].before, *current);
  EXPECT_TRUE(views[1].after.empty());
  EXPECT_EQ(views[2].fetchId, "2");
  EXPECT_EQ(views[2].before, *current);

  // Switching QA off forgets the kept values and the numbering.
  C::ResetRemoteConfigSnapshots();
  // Nothing is kept any more, so this makes no record; the next call brings its own before values
  // and takes number 0.
  C::LogRemoteConfigSnapshot(std::nullopt, true);
  C::LogRemoteConfigSnapshot(before, true);
  views = qa_.Views();
  ASSERT_EQ(views.size(), 4u);
  EXPECT_EQ(views[3].fetchId, "0");
}

TEST_F(CollectorTest, SwitchingQaOnTakesTheBaselineOnceTheDefaultsAreSet) {
  C::OnRemoteConfigLoggingEnabled();  // defaults not set yet: no baseline
  C::LogRemoteConfigSnapshot(std::nullopt, true);
  EXPECT_TRUE(qa_.Records().empty());

  C::OnRemoteConfigDefaultsLoaded();
  // Takes the current values as the baseline; it makes no record and uses no number, so the fetch
  // below is number 0.
  C::OnRemoteConfigLoggingEnabled();
  C::LogRemoteConfigSnapshot(std::nullopt, true);
  const auto views = qa_.Views();
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(views[0].fetchId, "0");
  // The fetch was given no before values, so these can come only from the baseline.
  EXPECT_EQ(views[0].before, *C::CaptureRemoteConfigSnapshot());
}

// ---- No-op entry points -----------------------------------------------------------------

TEST_F(CollectorTest, PrivacyReportsDoNothing) {
  // QA is on and the arguments are filled in, so the missing records come from the entry points
  // themselves.
  C::FlushPendingPrivacyMessages();
  C::LogAttStatus("authorized", true, true, none);
  C::LogConsentState(Velmo::VelmoConsentState::Snapshot());
  C::LogConsentSignal("max", "consent", {{"hasUserConsent", "true"}});
  EXPECT_TRUE(qa_.Records().empty());
}

}  // namespace
