/*
 * Drives the segmentation from an attribution answer to the analytics calls it causes, on
 * simulated time. Most tests set preferences, hooks or consent first, let the attribution arrive,
 * advance the clock and then check user properties, events, the stored "AttributionLogged" flag
 * and the log. That flag decides whether a first attribution is still to be sent, and it outlives
 * an app restart. The later tests replace the configuration's hooks to watch the refetch schedule
 * or to take the hooks away.
 */
#include <gtest/gtest.h>

#include "tests/Runtime/AdjustService/AdjustFixture.h"

namespace {

using namespace std::chrono_literals;
using AdjustService = Velmo::VelmoAdjustService;
using Segmentation = Velmo::VelmoUserSegmentationService;
using Velmo::VelmoUserSegmentationConfig;

// Lets a hook return a finished result without being a coroutine itself, so the hook's own body
// runs at the moment it is called.
engine::Task<bool> Fetched(bool result) { co_return result; }

// The game's applier, as a scene component would be.
class Applier final : public Velmo::IVelmoUserSegmentationConfigApplier {
 public:
  explicit Applier(std::function<void(VelmoUserSegmentationConfig&)> change) : change_(std::move(change)) {}
  void Apply(VelmoUserSegmentationConfig& config) override { change_(config); }

 private:
  std::function<void(VelmoUserSegmentationConfig&)> change_;
};

class VelmoUserSegmentationServiceTest : public adjust_test::AdjustFixture {
 protected:
  // Analytics started, then "AdjustPart1" (which starts the segmentation) and the delay's end,
  // with this first attribution answer scripted.
  void ReceiveAttribution(const attribution::AdjustAttribution& record) {
    // Scripted before the start, so the answer is already waiting when the service asks for it.
    Sdk::ScriptAttribution(RecordAnswer(record));
    SetToken("tok");
    ASSERT_TRUE(engine::RunToCompletion(AdjustService::AdjustPart1StepAsync()));
    AdjustService::EndFirstSessionDelay();
    RunFor(2s);
  }
  static std::map<std::string, std::string> Parameters(const firebase::AnalyticsCall& call) {
    std::map<std::string, std::string> out;
    // std::get throws if a value is not a string, so reading an event this way also proves that
    // numbers such as the cost were sent as text.
    for (const auto& p : call.parameters) out[p.Name()] = std::get<std::string>(p.GetValue());
    return out;
  }
  // Gives the first event of that name; use CountEvent where repeats matter.
  static std::optional<firebase::AnalyticsCall> Event(const std::string& name) {
    for (auto& call : Calls(Kind::LogEvent))
      if (call.name == name) return call;
    return std::nullopt;
  }
  static std::map<std::string, std::optional<std::string>> UserProperties() {
    std::map<std::string, std::optional<std::string>> out;
    // A later call for the same name replaces the earlier one, so the map shows the last value
    // set. The inner optional keeps a property set to null apart from one never set, which has no
    // entry.
    for (auto& call : Calls(Kind::SetUserProperty)) out[call.name] = call.value;
    return out;
  }
  // Analytics started with its first remote configuration.
  void StartWithRemoteConfig() {
    ScriptFetch(firebase::FetchOutcome::Success);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Service::IsRemoteConfigReady());
  }
  // Fetch moments of the refetch routine, through the configuration's hook.
  void RecordFetches(bool flag) {
    // Written through Instance, so CreateInstance or Configure must have run before this helper.
    VelmoUserSegmentationConfig::Instance->FetchRemoteConfigAsync = [this] {
      fetchTimes_.push_back(Now());
      return Fetched(true);
    };
    // The flag is fixed for the whole test: false lets the schedule run to its end, true stops it
    // before the first fetch.
    VelmoUserSegmentationConfig::Instance->IsUserPropertySet = [flag] { return flag; };
  }
  std::vector<double> fetchTimes_;
};

TEST_F(VelmoUserSegmentationServiceTest, TheFirstAttributionIsSentOncePerInstall) {
  EnableQa();
  ASSERT_TRUE(Start());
  PublishNoGdpr();
  // With GDPR not applying, this stored id may go into the event, which the adid checks below rely
  // on.
  Engine().prefs().SetString("AdjustAdId", "adid-7");
  auto record = Record("Facebook", "Spring");
  record.costAmount = 0.25;
  record.clickLabel = "cfg-77";
  ReceiveAttribution(record);
  EXPECT_EQ(UserProperties(), (std::map<std::string, std::optional<std::string>>{{"user_network", "Facebook"},
                                                                                 {"user_campaign", "Spring"}}));
  EXPECT_TRUE(Event("c_adj_Facebook"));
  auto parametric = Event("c_adjust_attribution");
  ASSERT_TRUE(parametric);
  const std::vector<std::string> order = {"trackerToken", "trackerName", "network", "campaign", "adgroup", "creative",
                                          "clickLabel", "costType", "costAmount", "costCurrency", "fbInstallReferrer",
                                          "adid"};
  std::vector<std::string> names;
  for (const auto& p : parametric->parameters) names.push_back(p.Name());
  EXPECT_EQ(names, order);
  EXPECT_EQ(Parameters(*parametric)["costAmount"], "0.25");
  EXPECT_EQ(Parameters(*parametric)["adid"], "adid-7");
  // An empty field is still sent, as "", so the event has the same twelve names in the same order
  // whatever the record holds.
  EXPECT_EQ(Parameters(*parametric)["adgroup"], "");
  EXPECT_EQ(Engine().prefs().GetInt("AttributionLogged"), 1);
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Firebase attribution event: adid=included"));

  // A second attribution in the same launch: only the QA success message.
  const size_t events = Calls(Kind::LogEvent).size();
  // Both counts are taken just before the second attribution, so the checks below measure what
  // that one alone adds: no analytics event and one QA message.
  const size_t successes = Queued("SDK_INIT").size();
  AdjustService::OnAttributionInfoFetched().RaiseEach({}, Adapter::Attribution(Record("Other")));
  EXPECT_EQ(Calls(Kind::LogEvent).size(), events);
  EXPECT_EQ(Queued("SDK_INIT").size(), successes + 1);
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] AdjustService --> Init() -->  LogAttribution no need"));
}

TEST_F(VelmoUserSegmentationServiceTest, SendingWaitsForAnalyticsAndCutsLongTexts) {
  // The stored texts, not the record's, feed the user properties and the event name; the record
  // feeds the parametric event. That is why 'n' and 'c' are expected in the former and 'r' in the
  // latter.
  Engine().prefs().SetString("Adj_Network_Info", std::string(50, 'n'));
  // One character over the limit of 36, to catch a cut that is off by one.
  Engine().prefs().SetString("Adj_Campaign_Info", std::string(37, 'c'));
  auto record = Record(std::string(120, 'r'));
  ReceiveAttribution(record);
  EXPECT_TRUE(Calls(Kind::SetUserProperty).empty()) << "analytics has not started";
  ASSERT_TRUE(Start());
  RunFor(1s);
  EXPECT_EQ(UserProperties()["user_network"], std::string(36, 'n'));
  EXPECT_EQ(UserProperties()["user_campaign"], std::string(36, 'c'));
  // The prefix "c_adj_" has 6 characters, so 34 of the network's 50 remain and the whole name is
  // 40 long.
  EXPECT_TRUE(Event("c_adj_" + std::string(34, 'n')));
  auto parametric = Event("c_adjust_attribution");
  ASSERT_TRUE(parametric);
  // Parameter values have their own limit: 120 characters are cut to 100.
  EXPECT_EQ(Parameters(*parametric)["network"], std::string(100, 'r'));
  EXPECT_EQ(Parameters(*parametric).count("adid"), 0u) << "consent unknown";
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Firebase attribution event: adid=excluded"));
  // The limit counts characters, not bytes: each of these letters takes two bytes in UTF-8, so a
  // cut at two bytes would leave only "ä".
  EXPECT_EQ(Segmentation::TruncateForFirebase("äöü", 2), "äö");
}

TEST_F(VelmoUserSegmentationServiceTest, AnOlderFlagKeyIsCopiedAndNothingIsSent) {
  ASSERT_TRUE(Start());
  Engine().prefs().SetInt("OldLoggedKey", 1);
  // The configured key tells the service where the older flag is stored, so it must be applied
  // before the attribution arrives. The value 1 is then copied to "AttributionLogged", and the
  // install counts as already sent.
  Applier applier([](VelmoUserSegmentationConfig& config) { config.AdjustAttributionLoggedPPKey = "OldLoggedKey"; });
  VelmoUserSegmentationConfig::Configure(&applier);
  ReceiveAttribution(Record("Net"));
  EXPECT_EQ(Engine().prefs().GetInt("AttributionLogged"), 1);
  EXPECT_TRUE(Calls(Kind::SetUserProperty).empty());
  EXPECT_FALSE(Event("c_adjust_attribution"));
}

TEST_F(VelmoUserSegmentationServiceTest, ChangesCarryTheOldTextsAndNameTheSession) {
  ASSERT_TRUE(Start());
  ReceiveAttribution(Record("First"));
  // By now the first record's texts are stored. The change must read them as the old values before
  // "Second" takes their place.
  Sdk::RaiseAttributionChanged(Record("Second"));
  RunFor(11s);
  auto first = Event("c_adj_attr_changed_first");
  ASSERT_TRUE(first);
  auto parameters = Parameters(*first);
  EXPECT_EQ(parameters["network"], "Second");
  EXPECT_EQ(parameters["oldNetworkInfo"], "First");
  EXPECT_EQ(parameters["oldCampaignInfo"], "camp");
  EXPECT_EQ(parameters["oldTrackerNameInfo"], "tracker");

  // A later launch of a logged install: "after".
  RestartApp();
  adjust_test::ResetAttribution();
  Velmo::Utilities::ThreadDispatcher::Init();
  ASSERT_TRUE(Start());
  SetToken("tok");
  ASSERT_TRUE(engine::RunToCompletion(AdjustService::AdjustPart1StepAsync()));
  Sdk::RaiseAttributionChanged(Record("Third"));
  // A change without a record adds no event, so the two raises give a count of 1.
  Sdk::RaiseAttributionChanged(std::nullopt);
  RunFor(11s);
  EXPECT_EQ(CountEvent("c_adj_attr_changed_after"), 1u);
  EXPECT_EQ(CountEvent("c_adj_attr_changed_first"), 0u);
}

TEST_F(VelmoUserSegmentationServiceTest, TheRemoteConfigurationIsRefetchedOnTheScheduleUntilTheFlagIsSet) {
  StartWithRemoteConfig();
  VelmoUserSegmentationConfig::CreateInstance();
  RecordFetches(false);
  ReceiveAttribution(Record("Net"));
  const double sent = Now();
  RunFor(1000s);
  // Asserted before the loop, which indexes the list. The five waits add up to 255 seconds, so
  // running for 1000 would also reveal a sixth fetch.
  ASSERT_EQ(fetchTimes_.size(), 5u);
  const std::vector<double> waits = {5, 10, 30, 90, 120};
  // Each wait is measured from the fetch before it, so the fetches fall about 5, 15, 45, 135 and
  // 255 seconds after the send.
  double previous = sent;
  for (size_t i = 0; i < waits.size(); ++i) {
    EXPECT_NEAR(fetchTimes_[i] - previous, waits[i], 1.1) << "fetch " << i + 1;  // the send is within the last second
    previous = fetchTimes_[i];
  }
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Refetching RC Values Attempt:5"));
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Checking User Property set:False"));
}

TEST_F(VelmoUserSegmentationServiceTest, NoRefetchWhenTheFlagIsAlreadySet) {
  StartWithRemoteConfig();
  VelmoUserSegmentationConfig::CreateInstance();
  // The flag is already true when the attribution arrives, so the check ends the routine before
  // any wait begins.
  RecordFetches(true);
  ReceiveAttribution(Record("Net"));
  RunFor(1000s);
  EXPECT_TRUE(fetchTimes_.empty());
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] User Prop is Set: True Refetch not needed."));
  EXPECT_TRUE(log_.Contains("User property is set"));
}

TEST_F(VelmoUserSegmentationServiceTest, AFailedFetchIsWarnedAndTheScheduleGoesOn) {
  StartWithRemoteConfig();
  VelmoUserSegmentationConfig::CreateInstance();
  int fetches = 0;
  bool flag = false;
  VelmoUserSegmentationConfig::Instance->FetchRemoteConfigAsync = [&]() -> engine::Task<bool> {
    // Thrown from the hook call itself, before a task exists, so the routine must guard the call
    // as well as the wait for its result.
    if (++fetches == 1) throw std::runtime_error("offline");
    // Fetch 1 throws, fetch 2 succeeds with the flag still false, and fetch 3 sets it. The routine
    // then stops, leaving the last two of its five attempts unused.
    flag = fetches == 3;
    return Fetched(true);
  };
  VelmoUserSegmentationConfig::Instance->IsUserPropertySet = [&flag] { return flag; };
  ReceiveAttribution(Record("Net"));
  RunFor(1000s);
  EXPECT_EQ(fetches, 3);
  EXPECT_TRUE(log_.Contains("\u26A0\uFE0F Fetch attempt #1 failed: offline"));
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] User Prop is Set: True  Refetch succeeded."));
}

TEST_F(VelmoUserSegmentationServiceTest, MissingHooksAreWarnedAndNothingIsSent) {
  ASSERT_TRUE(Start());
  Applier applier([](VelmoUserSegmentationConfig& config) {
    // Configure hands the applier the configuration to change, so both hooks are already null when
    // the attribution arrives.
    config.IsFirebaseInitialized = nullptr;
    config.SubscribeFirebaseRemoteConfigInitialized = nullptr;
  });
  VelmoUserSegmentationConfig::Configure(&applier);
  ReceiveAttribution(Record("Net"));
  EXPECT_TRUE(Calls(Kind::SetUserProperty).empty());
  EXPECT_TRUE(log_.Contains("AdjustController: Firebase delegates not set. Skipping Firebase-dependent init."));
  // The flag stays unwritten when sending is skipped, so the same install can still send later, as
  // the next step shows.
  EXPECT_FALSE(Engine().prefs().HasKey("AttributionLogged"));

  // With the sending hooks back but no remote-configuration hook, the check warns instead.
  VelmoUserSegmentationConfig::Instance->IsFirebaseInitialized = [] { return true; };
  // Raised directly instead of starting the service again. The flag becomes 1 although the refetch
  // check cannot go ahead, so sending does not depend on the remote configuration.
  AdjustService::OnAttributionInfoFetched().RaiseEach({}, Adapter::Attribution(Record("Net")));
  EXPECT_EQ(Engine().prefs().GetInt("AttributionLogged"), 1);
  EXPECT_TRUE(log_.Contains("AdjustController: Firebase RemoteConfig delegates not set. Skipping Firebase-dependent init."));
}

}  // namespace
