/*
 * Sends ad events through the analytics collector and checks which records reach a loopback HTTP
 * back end, on which route and with which JSON. The collector's static calls turn ad callbacks
 * into messages, and the service adds the type, time, session id and context before it posts them.
 * The tests then run the loop until idle and read the bodies back from the server. Service and
 * collector hold process-wide state, so the fixture resets it on construction and on destruction.
 * A test that expects posts has to bring the service to its ready state first, because earlier
 * records are dropped and not queued.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Runtime/AdService/Analytics/AdAnalyticsCollector.h"
#include "Runtime/AdService/Analytics/AdAnalyticsRevenueMessage.h"
#include "Runtime/AdService/Analytics/AdAnalyticsService.h"
#include "Runtime/VelmoApi.h"
#include "platform/analytics/FirebaseRemoteConfig.h"
#include "tests/Runtime/AdService/AdServiceFixture.h"
#include "tests/Runtime/Api/BackendFixture.h"

namespace {
using Velmo::Ads::Analytics::AdAnalyticsCollector;
using Velmo::Ads::Analytics::AdAnalyticsRevenueMessage;
using Velmo::Ads::Analytics::AdAnalyticsService;
using testing_support::Reply;
using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

constexpr char kSession[] = "6f9619ff-8b86-d011-b42d-00c04fc964ff";
constexpr char kIndexPath[] = "/v1/eventlog/index";
// Lies below kIndexPath, but Posted compares whole paths, so a record sent here does not count
// among the general ones.
constexpr char kRevenuePath[] = "/v1/eventlog/index/ad-revenue-cfg";

// The loopback back end with the event-log and QA-session routes, an attribution offer id and
// ad analytics as a fresh process has it.
class AdAnalyticsTest : public runtime_api_testing::BackendFixture {
 protected:
  // The reset comes first, so that nothing an earlier test left in the process-wide service
  // reaches this one. Both session routes give the same id, so a test holds whichever of the two
  // the session request takes.
  AdAnalyticsTest() {
    Reset();
    Configure("game-1");
    server_.Route("POST", "/v1/eventlog/session", Reply::Text(200, kSession));
    server_.Route("POST", "/v1/eventlog/session/without-ad-ids", Reply::Text(200, kSession));
    server_.Route("POST", kIndexPath, Reply::Json(200, "{}"));
    server_.Route("POST", kRevenuePath, Reply::Json(200, "{}"));
    // Revenue records are held back while the offer id is empty, so one is set by default and only
    // the test of that rule clears it.
    SetOfferId("offer-1");
  }
  // The loop runs until idle before the reset, so that posts still in flight end while the state
  // they use is there.
  ~AdAnalyticsTest() override {
    (void)RunUntilIdle();
    Reset();
  }
  static void Reset() { ad_service_test::AdServiceFixture::ResetAdState(); }
  void SetOfferId(const std::string& offerId) { Engine().prefs().SetString("Adj_OfferId_Info", offerId); }
  // Starts the back end and ad analytics and runs until it is ready.
  void StartReady() {
    // With the services created first, InitAsync has only the session left to obtain.
    StartAndWait();
    engine::Spawn(AdAnalyticsService::Instance().InitAsync());
    Loop().RunUntil([] { return AdAnalyticsService::Instance().IsInitialized(); }, 1min);
    // A fatal assertion leaves only this helper, not the test that called it; a test going on
    // after it would then see its records dropped.
    ASSERT_TRUE(AdAnalyticsService::Instance().IsInitialized());
  }
  // The bodies posted to a path so far, after the posts in flight have ended.
  std::vector<Json> Posted(const std::string& path) {
    (void)RunUntilIdle();
    // The server keeps what it received earlier in the test, so the result is cumulative: a second
    // call returns the first bodies again, with the newer ones behind them.
    std::vector<Json> bodies;
    for (const auto& request : server_.Received())
      if (request.Method == "POST" && request.Path == path) bodies.push_back(Json::parse(request.Body));
    return bodies;
  }
  // Posts may reach the server in either order: the one body whose key has this value.
  static Json With(const std::vector<Json>& bodies, const char* key, const std::string& value) {
    // Stays null when no body matches. With several matches the last one is returned and the count
    // check below fails the test.
    Json found;
    int matches = 0;
    for (const auto& body : bodies)
      if (body.contains(key) && body[key] == value) {
        found = body;
        ++matches;
      }
    EXPECT_EQ(matches, 1) << key << "=" << value;
    return found;
  }
  // The ordered JSON type keeps keys in the order they were parsed, so this gives the order on the
  // wire. The default type would sort them and hide a change of order.
  static std::vector<std::string> Keys(const Json& body) {
    std::vector<std::string> keys;
    for (auto it = body.begin(); it != body.end(); ++it) keys.push_back(it.key());
    return keys;
  }
  static admediation::AdInfo MaxInfo(std::string format) {
    admediation::AdInfo info;
    info.adUnitIdentifier = "max-unit";
    info.adFormat = std::move(format);
    info.networkName = "AppLovin";
    info.placement = "level_end";
    // Goes into the record unchanged, whereas an AdMob value counts millionths of the currency
    // unit: 1'500'000 there becomes 1.5.
    info.revenue = 0.002;
    info.revenuePrecision = "exact";
    info.creativeIdentifier = "creative-9";
    return info;
  }
};

// The constructor takes revenue and currency before the network, while the JSON writes the network
// before both. Currency, network and ad unit are all text, so a swap of arguments would still
// compile; the distinct values here make it show.
TEST_F(AdAnalyticsTest, TheRevenueMessageTakesRevenueAndCurrencyBeforeTheNetworkAndKeepsTheWireOrder) {
  const AdAnalyticsRevenueMessage message("admob", "rewarded", 1.5, "EUR", "Unknown", "unit-1", std::nullopt,
                                          "Precise", "req-1", "sdk-1", "offer-1");
  EXPECT_EQ(message.LogType(), "AD_REVENUE");
  EXPECT_EQ(message.revenue, 1.5);
  EXPECT_EQ(message.currency, "EUR");
  EXPECT_EQ(message.network, "Unknown");
  EXPECT_EQ(message.adUnit, "unit-1");
  // Comparing the whole dump pins the key order as well as the values. It also shows that a
  // missing placement is written as null and not left out.
  EXPECT_EQ(Json(message.LogData()).dump(),
            R"({"mediation":"admob","adType":"rewarded","network":"Unknown","revenue":1.5,"currency":"EUR",)"
            R"("adUnit":"unit-1","placement":null,"revenuePrecision":"Precise","requestId":"req-1",)"
            R"("sdkRequestId":"sdk-1","offerId":"offer-1"})");
}

TEST_F(AdAnalyticsTest, RecordsBeforeInitializationOrWithTheKillSwitchOffAreDropped) {
  auto info = MaxInfo("INTER");
  // The service is not initialized yet, so this record is lost for good: becoming ready afterwards
  // does not bring it back.
  AdAnalyticsCollector::LogMaxAdRevenue(AdAnalyticsCollector::AdRevenueIndexName, &info);
  EXPECT_TRUE(log_.Contains("[AdAnalytics] LogEvent: dropped (not initialized) type=AD_REVENUE"));
  StartReady();
  EXPECT_TRUE(Posted(kRevenuePath).empty());  // not queued for later

  // The getter is replaced after initialization and the very next record obeys it, so the switch
  // is asked for each record and not remembered from the start.
  AdAnalyticsService::LoggingEnabledGetter = [] { return false; };
  AdAnalyticsCollector::LogMaxInterstitialLoaded("max-unit", &info);
  EXPECT_TRUE(log_.Contains("[AdAnalytics] LogEvent: dropped (kill switch off) type=AD_LOADED"));
  // The switch is still off here, yet the log names the null message, so the null check comes
  // before the switch is asked.
  AdAnalyticsService::Instance().LogEvent(nullptr);
  EXPECT_TRUE(log_.Contains("[AdAnalytics] LogEvent: dropped (null message)"));
  EXPECT_TRUE(Posted(kIndexPath).empty());
}

TEST_F(AdAnalyticsTest, InitializationWaitsForTheServicesCreatesASessionAndRunsOnce) {
  engine::Spawn(AdAnalyticsService::Instance().InitAsync());
  EXPECT_TRUE(log_.Contains("[AdAnalytics] InitAsync: waiting for VelmoApi.ServicesCreated..."));
  // The wait for the services has no short time limit: ten seconds without them neither complete
  // the initialization nor fail it, as the later start still succeeds.
  RunFor(10s);
  EXPECT_FALSE(AdAnalyticsService::Instance().IsInitialized());
  StartAndWait();
  Loop().RunUntil([] { return AdAnalyticsService::Instance().IsInitialized(); }, 1min);
  EXPECT_TRUE(AdAnalyticsService::Instance().IsInitialized());
  EXPECT_TRUE(log_.Contains("[AdAnalytics] InitAsync: creating session..."));
  EXPECT_TRUE(log_.Contains(std::string("[AdAnalytics] InitAsync: session created, id=") + kSession));
  EXPECT_TRUE(log_.Contains("[AdAnalytics] InitAsync: ready."));
  EXPECT_EQ(Velmo::VelmoApi::ServicesCreated().Count(), 0u);  // the one-shot handler is gone

  engine::Spawn(AdAnalyticsService::Instance().InitAsync());
  EXPECT_TRUE(log_.Contains("[AdAnalytics] InitAsync: already initialized, skipping."));
  // The session request may take either route, so both counts are added. A sum of one proves that
  // the second InitAsync created no further session.
  EXPECT_EQ(CountRequests("/v1/eventlog/session") + CountRequests("/v1/eventlog/session/without-ad-ids"), 1u);
}

TEST_F(AdAnalyticsTest, AnExistingSessionIsReusedAndEachRecordCarriesTheCurrentOne) {
  StartAndWait();
  // The session exists before InitAsync runs, so the service has to take it over instead of
  // requesting another; the count of one below confirms that.
  engine::RunToCompletion(Velmo::VelmoApi::TestService().CreateSessionAsync());
  engine::Spawn(AdAnalyticsService::Instance().InitAsync());
  Loop().RunUntil([] { return AdAnalyticsService::Instance().IsInitialized(); }, 1min);
  EXPECT_TRUE(log_.Contains(std::string("[AdAnalytics] InitAsync: reusing existing session id=") + kSession));
  EXPECT_EQ(CountRequests("/v1/eventlog/session") + CountRequests("/v1/eventlog/session/without-ad-ids"), 1u);

  AdAnalyticsCollector::LogAdLoadFailure("max", "banner", "b", "No fill");
  // Posted also waits for this first post to end. Without that wait the new session could be there
  // before the first record is sent, and the order of the two bodies would not be certain.
  ASSERT_EQ(Posted(kIndexPath).size(), 1u);
  const char* next = "0f8fad5b-d9cb-469f-a165-70867728950e";
  // Routing a path again replaces its answer, so the next session gets a different id.
  server_.Route("POST", "/v1/eventlog/session", Reply::Text(200, next));
  server_.Route("POST", "/v1/eventlog/session/without-ad-ids", Reply::Text(200, next));
  engine::RunToCompletion(Velmo::VelmoApi::TestService().CreateSessionAsync());
  AdAnalyticsCollector::LogAdLoadFailure("max", "banner", "b", "No fill");
  auto bodies = Posted(kIndexPath);
  ASSERT_EQ(bodies.size(), 2u);
  // The two records differ only in the session current at their sending, so the service must not
  // keep the id it saw at initialization.
  EXPECT_EQ(bodies[0]["session_id"], kSession);
  EXPECT_EQ(bodies[1]["session_id"], next);
  EXPECT_TRUE(log_.Contains("[AdAnalytics] SendAsync: POST IndexAdEvent type=AD_LOAD_FAILED adType=banner error=No fill"));
  EXPECT_TRUE(log_.Contains("[AdAnalytics] SendAsync: POST OK type=AD_LOAD_FAILED adType=banner error=No fill"));
}

TEST_F(AdAnalyticsTest, ARecordKeepsItsKeyOrderAndTheContextNeverOverwrites) {
  StartReady();
  // Each entry is a case of its own. The acquisition network is new and gets added, the empty
  // campaign and the null entry are left out, and the network and type keys are already in the
  // record, so the record's own values stay.
  AdAnalyticsService::ContextProvider = [] {
    return std::optional<AdAnalyticsService::ContextMap>(AdAnalyticsService::ContextMap{
        {"acquisition_network", "Organic"}, {"acquisition_campaign", ""}, {"network", "Context"},
        {"type", "Context"}, {"absent", nullptr}});
  };
  AdAnalyticsCollector::OnLoadAttempt("max", "max-unit");
  // The clock moves 2,345.9 ms between the load attempt and the loaded notice. The record holds
  // 2345, so the duration is cut to whole milliseconds and not rounded to 2346.
  Clock().Advance(std::chrono::microseconds(2'345'900));
  auto info = MaxInfo("INTER");
  AdAnalyticsCollector::LogMaxInterstitialLoaded("max-unit", &info);
  auto bodies = Posted(kIndexPath);
  ASSERT_EQ(bodies.size(), 1u);
  const Json& body = bodies[0];
  // The message's own fields come first, then type, time and session id, then whatever the context
  // added.
  EXPECT_EQ(Keys(body), (std::vector<std::string>{"mediation", "adType", "network", "adUnit", "requestId",
                                                  "sdkRequestId", "loadDurationMs", "type", "time", "session_id",
                                                  "acquisition_network"}));
  EXPECT_EQ(body["loadDurationMs"], 2345);
  EXPECT_EQ(body["network"], "AppLovin");
  EXPECT_EQ(body["type"], "AD_LOADED");
  EXPECT_EQ(body["adType"], "interstitial");
  // For a MAX ad the creative identifier takes the place of the SDK's request id.
  EXPECT_EQ(body["sdkRequestId"], "creative-9");
  EXPECT_EQ(body["requestId"], AdAnalyticsCollector::GetRequestId("max", "max-unit").value());
  // Thirty-six characters is the length of a UUID in text form: 32 hexadecimal digits and 4
  // hyphens.
  EXPECT_EQ(body["requestId"].get<std::string>().size(), 36u);
  EXPECT_EQ(body["acquisition_network"], "Organic");
  // The trailing Z marks the time as UTC.
  EXPECT_EQ(body["time"].get<std::string>().back(), 'Z');
}

TEST_F(AdAnalyticsTest, RevenueNeedsTheOfferIdAndTheSwitchOfItsMediation) {
  StartReady();
  // The amount is in millionths and the currency is left unset, so the record should carry 1.5 and
  // fall back to USD.
  const adnetwork::AdValue paid{1'500'000, std::nullopt, adnetwork::AdValue::PrecisionType::Estimated};
  auto info = MaxInfo("REWARDED");
  // Makes five attempts, of which two may pass under the configuration set further down. MAX is
  // switched off there, the mediation named other has no switch, and the last call has no paid
  // value.
  auto sendAll = [&] {
    AdAnalyticsCollector::LogMaxAdRevenue(AdAnalyticsCollector::AdRevenueIndexName, &info);
    AdAnalyticsCollector::LogAdMobAdRevenue(AdAnalyticsCollector::AdRevenueIndexName, &paid, "rewarded", "admob", "a",
                                            nullptr);
    AdAnalyticsCollector::LogAdMobAdRevenue(AdAnalyticsCollector::AdRevenueIndexName, &paid, "interstitial",
                                            "admobbackfill", "b", nullptr);
    AdAnalyticsCollector::LogAdMobAdRevenue(AdAnalyticsCollector::AdRevenueIndexName, &paid, "banner", "other", "c",
                                            nullptr);
    AdAnalyticsCollector::LogAdMobAdRevenue(AdAnalyticsCollector::AdRevenueIndexName, nullptr, "banner", "admob", "a",
                                            nullptr);
  };
  // An empty offer id stops all five, before any mediation switch has been set by this test.
  SetOfferId("");
  sendAll();
  EXPECT_TRUE(Posted(kRevenuePath).empty());

  SetOfferId("offer-1");
  // Set after initialization and obeyed by the next records. The switch is spelled admobBackfill
  // while the mediation in the record is admobbackfill, so the two names must not be taken for one
  // text.
  firebase::FirebaseRemoteConfig::SetActivatedValues(
      {{"ad_revenue_event_config", R"({"max": false, "admob": true, "admobBackfill": true})"}});
  sendAll();
  auto bodies = Posted(kRevenuePath);
  ASSERT_EQ(bodies.size(), 2u);
  // The returned body is not needed; the call checks that exactly one backfill record arrived.
  With(bodies, "mediation", "admobbackfill");
  const Json admob = With(bodies, "mediation", "admob");
  EXPECT_DOUBLE_EQ(admob["revenue"].get<double>(), 1.5);
  EXPECT_EQ(admob["currency"], "USD");
  // No response info was passed, so there is no network name to report and the record says
  // Unknown.
  EXPECT_EQ(admob["network"], "Unknown");
  EXPECT_EQ(admob["revenuePrecision"], "Estimated");
  EXPECT_TRUE(admob["placement"].is_null());
  EXPECT_EQ(admob["offerId"], "offer-1");
  EXPECT_EQ(Keys(admob), (std::vector<std::string>{"mediation", "adType", "network", "revenue", "currency", "adUnit",
                                                   "placement", "revenuePrecision", "requestId", "sdkRequestId",
                                                   "offerId", "type", "time", "session_id"}));
}

TEST_F(AdAnalyticsTest, MaxAdFormatsMapOntoAdTypesAndOnlyTheIndexedFormSendsBanners) {
  StartReady();
  struct Row {
    const char* format;
    bool indexed;
    const char* adType;  // null: nothing sent
  };
  // Case does not matter, as Rewarded shows, and REWARDED_INTER counts as rewarded although its
  // name also contains INTER. A banner is sent only in the indexed form. NATIVE and an empty
  // format have no ad type, so they send nothing even there.
  const std::vector<Row> rows = {
      {"BANNER", true, "banner"},        {"BANNER", false, nullptr},       {"REWARDED_INTER", true, "rewarded"},
      {"INTER", false, "interstitial"}, {"Rewarded", false, "rewarded"}, {"NATIVE", true, nullptr},
      {"", true, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.format) + (row.indexed ? " indexed" : ""));
    server_.Route("POST", kRevenuePath, Reply::Json(200, "{}"));
    // Bodies pile up over the rows, so each row is judged by the growth of both routes together.
    // That also catches a record sent to the wrong route.
    const size_t before = Posted(kRevenuePath).size() + Posted(kIndexPath).size();
    auto info = MaxInfo(row.format);
    if (row.indexed) AdAnalyticsCollector::LogMaxAdRevenue(AdAnalyticsCollector::AdRevenueIndexName, &info);
    else AdAnalyticsCollector::LogMaxAdRevenue(&info);
    // The form with an index name posts to the revenue route, the one without it to the general
    // route.
    auto bodies = Posted(row.indexed ? kRevenuePath : kIndexPath);
    const size_t after = Posted(kRevenuePath).size() + Posted(kIndexPath).size();
    if (!row.adType) {
      EXPECT_EQ(after, before);
      continue;
    }
    ASSERT_EQ(after, before + 1);
    EXPECT_EQ(bodies.back()["adType"], row.adType);
    EXPECT_EQ(bodies.back()["currency"], "USD");
    EXPECT_DOUBLE_EQ(bodies.back()["revenue"].get<double>(), 0.002);
    // Only the indexed form carries the offer id. On a body that is not const, operator[] adds an
    // absent key as null, so this holds whether the plain form leaves the key out or writes null.
    EXPECT_EQ(bodies.back()["offerId"].is_null(), !row.indexed);
  }
  EXPECT_TRUE(log_.Contains("[ADANALYTIC] Ad format: banner"));
  EXPECT_TRUE(log_.Contains("[ADANALYTIC] Ad unit id: max-unit"));
  EXPECT_EQ(log_.Count("[ADANALYTIC] Ad type: "), 4u);
}

TEST_F(AdAnalyticsTest, RevenueAndDisplayFailuresCarryTheRequestIdOfTheShownAd) {
  StartReady();
  // Each load attempt gives the ad unit a new request id; the one read here belongs to the ad that
  // is about to be shown.
  AdAnalyticsCollector::OnLoadAttempt("admob", "unit");
  const auto first = AdAnalyticsCollector::GetRequestId("admob", "unit");
  adnetwork::ResponseInfo response{adnetwork::AdapterResponseInfo{"AdMob Network", 10}, "resp-1"};
  AdAnalyticsCollector::LogAdMobInterstitialShown("unit", &response);
  // The next ad starts loading while the first is still on screen, which replaces the unit's
  // current id. Revenue and failure of the shown ad must keep the id from its showing, or they
  // would be credited to an ad nobody has seen yet.
  AdAnalyticsCollector::OnLoadAttempt("admob", "unit");
  ASSERT_NE(AdAnalyticsCollector::GetRequestId("admob", "unit"), first);
  const adnetwork::AdValue paid{10, "EUR", adnetwork::AdValue::PrecisionType::Precise};
  AdAnalyticsCollector::LogAdMobAdRevenue(AdAnalyticsCollector::AdRevenueIndexName, &paid, "interstitial", "admob",
                                          "unit", &response);
  AdAnalyticsCollector::LogInterstitialDisplayFailed("admob", "unit", "AdMob Network", "Timeout");
  auto general = Posted(kIndexPath);
  auto revenue = Posted(kRevenuePath);
  ASSERT_EQ(general.size(), 2u);
  ASSERT_EQ(revenue.size(), 1u);
  const Json shown = With(general, "type", "AD_SHOWN");
  EXPECT_EQ(shown["requestId"], *first);
  EXPECT_EQ(shown["network"], "AdMob Network");
  EXPECT_EQ(shown["sdkRequestId"], "resp-1");
  // The display failure also takes the id of the shown ad and not that of the newer load.
  EXPECT_EQ(With(general, "type", "AD_FAILED")["requestId"], *first);
  EXPECT_EQ(revenue[0]["requestId"], *first);
  EXPECT_EQ(revenue[0]["currency"], "EUR");
}

TEST_F(AdAnalyticsTest, WithoutALoadAttemptOrAnAdUnitRequestIdAndDurationAreNull) {
  StartReady();
  // An attempt without an ad unit has no key to be stored under, so an empty unit and an absent
  // one leave no request id behind.
  AdAnalyticsCollector::OnLoadAttempt("admob", "");
  AdAnalyticsCollector::OnLoadAttempt("admob", std::nullopt);
  EXPECT_EQ(AdAnalyticsCollector::GetRequestId("admob", ""), std::nullopt);
  // This unit has a name but no load attempt, while the next call has no unit at all. Both records
  // are still sent, only without an id and a duration.
  AdAnalyticsCollector::LogAdMobRewardedLoaded("fresh", nullptr);
  AdAnalyticsCollector::LogAdMobBackfillInterstitialLoaded("", nullptr);
  auto bodies = Posted(kIndexPath);
  ASSERT_EQ(bodies.size(), 2u);
  for (const auto& body : bodies) {
    // The body is const here, so the key has to exist: the null must be written into the record
    // and not left out.
    EXPECT_TRUE(body["requestId"].is_null());
    EXPECT_TRUE(body["loadDurationMs"].is_null());
    EXPECT_EQ(body["network"], "Unknown");
  }
  With(bodies, "mediation", "admobbackfill");
  With(bodies, "mediation", "admob");
}

TEST_F(AdAnalyticsTest, AFailedInitializationDropsEveryLaterRecordAndAFailedPostOnlyWarns) {
  // Both routes fail, so the session request cannot succeed by taking the other one.
  server_.Route("POST", "/v1/eventlog/session", Reply::Json(500, R"({"error":"down"})"));
  server_.Route("POST", "/v1/eventlog/session/without-ad-ids", Reply::Json(500, R"({"error":"down"})"));
  StartAndWait();
  engine::Spawn(AdAnalyticsService::Instance().InitAsync());
  (void)RunUntilIdle();
  EXPECT_TRUE(log_.Contains("[AdAnalytics] InitAsync: failed, events will be dropped this launch. "));
  EXPECT_FALSE(AdAnalyticsService::Instance().IsInitialized());
  AdAnalyticsCollector::LogAdLoadFailure("max", "banner", "b", std::nullopt);
  EXPECT_TRUE(log_.Contains("[AdAnalytics] LogEvent: dropped (not initialized) type=AD_LOAD_FAILED"));

  // A failed initialization is not final: once the routes answer again, a new InitAsync call goes
  // through and records are accepted.
  server_.Route("POST", "/v1/eventlog/session", Reply::Text(200, kSession));
  server_.Route("POST", "/v1/eventlog/session/without-ad-ids", Reply::Text(200, kSession));
  engine::Spawn(AdAnalyticsService::Instance().InitAsync());
  Loop().RunUntil([] { return AdAnalyticsService::Instance().IsInitialized(); }, 1min);
  server_.Route("POST", kIndexPath, Reply::Json(503, "{}"));
  AdAnalyticsCollector::LogAdLoadFailure("max", "banner", "b", std::nullopt);
  // The rejected post is counted once even after the loop has become idle, so it is not sent
  // again.
  EXPECT_EQ(Posted(kIndexPath).size(), 1u);
  // An absent error text is logged as (none).
  EXPECT_TRUE(log_.Contains("[AdAnalytics] SendAsync: POST failed type=AD_LOAD_FAILED adType=banner error=(none) "));
}

TEST_F(AdAnalyticsTest, AResetEndsAWaitForTheServices) {
  engine::Spawn(AdAnalyticsService::Instance().InitAsync());
  RunFor(1s);
  // While it waits, InitAsync holds one handler on the static event.
  EXPECT_EQ(Velmo::VelmoApi::ServicesCreated().Count(), 1u);
  // The reset must end the wait and take the handler away with it. A handler left on the event
  // would still be there when the services are created later in the same process. The wait ends
  // through the failure path, hence the log line below.
  AdAnalyticsService::ResetForTesting();
  (void)RunUntilIdle();
  EXPECT_EQ(Velmo::VelmoApi::ServicesCreated().Count(), 0u);
  EXPECT_TRUE(log_.Contains("[AdAnalytics] InitAsync: failed, events will be dropped this launch. "));
}

}  // namespace
