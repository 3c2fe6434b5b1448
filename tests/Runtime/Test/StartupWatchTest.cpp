/*
 * Runs simulated start-ups on test time and checks what the logging collector records about them.
 * OnStartupBegin begins a 30-second watch and listens for finished steps; the end of the run,
 * passed on by the fixture's subscription, must reach OnStartupComplete to stop both. If that call
 * does not come in time, the watch makes one stall record that names the listed steps still
 * waiting.
 */
#include <gtest/gtest.h>

#include "Runtime/Test/VelmoLoggingCollector.h"
#include "tests/Runtime/Initialization/StepLab.h"
#include "tests/support/QaRecords.h"

namespace {

using namespace std::chrono_literals;
using namespace startup_test;
using qa_test::LogValueMap;
using Velmo::Test::VelmoLoggingCollector;
using Ids = std::vector<std::string>;

// A start-up run followed the way the start-up code follows it: the watch begins with the ids
// of the run, and the run's end marks start-up complete.
class StartupWatchTest : public StepLab {
 protected:
  StartupWatchTest() {
    ended_ = VelmoThirdPartyInitiator::OnAllSdksInitialized().Add(
        [](const InitializationResult& result) { VelmoLoggingCollector::OnStartupComplete(&result); });
  }
  std::vector<std::string> Types() {
    std::vector<std::string> types;
    // Steps are told apart by appending the step value, as in "STARTUP_STEP A".
    for (const auto& view : qa_.Views())
      types.push_back(view.logType + (view.data.Contains("step") ? " " + *view.data["step"].As<std::string>() : ""));
    return types;
  }
  qa_test::QaSession qa_;
  // Dropping this subscription, as one test does, keeps the run's end from the collector.
  engine::Subscription ended_;
};

TEST_F(StartupWatchTest, ARunThatEndsInTimeReportsItsStepsAndNoStall) {
  VelmoLoggingCollector::OnStartupBegin({"A", "B"});
  VelmoLoggingCollector::OnStartupBegin({"A", "B"});  // the recorder is subscribed once
  auto slow = Step("B", ThrowAfter(29s));
  slow->WithTimeout(0);
  StartRun({Step("A", SucceedAfter(1s)), slow});
  // Passes the 30 s mark, so a watch left running would have reported. A and B run side by side:
  // the total is 29.0 s, not 1 + 29.
  RunFor(31s);
  ASSERT_TRUE(RunEnded());
  EXPECT_EQ(Types(), (Ids{"STARTUP_STEP A", "STARTUP_STEP B", "STARTUP_COMPLETE"}));
  const auto views = qa_.Views();
  EXPECT_EQ(views[1].severity, "ERROR");
  EXPECT_EQ(views[1].description, "B failed in 29000ms: B could not start");
  EXPECT_EQ(views[2].severity, "WARN");
  EXPECT_EQ(views[2].description, "Startup finished in 29.0s, failed: B");
  // After the run the recorder is gone.
  qa_.Clear();
  VelmoThirdPartyInitiator::OnSdkInitialized().RaiseEach(nullptr,
                                                         SdkInitResult("A", SdkInitializationState::Completed));
  EXPECT_TRUE(qa_.Records().empty());
}

TEST_F(StartupWatchTest, AfterThirtySecondsTheUnfinishedStepsAreReported) {
  auto waiting = Step("Ads", Work{Work::Never});
  waiting->WithTimeout(0);
  auto dependent = Step("AppOpen");
  dependent->WithHardDependencies({"Ads"});
  // Unknown is no step of this run, but a listed id without a finished result still counts as
  // waiting.
  VelmoLoggingCollector::OnStartupBegin({"Firebase", "Ads", "AppOpen", "Unknown"});
  StartRun({Step("Firebase", SucceedAfter(2s)), waiting, dependent});
  // 29.9 s and then 30.1 s bracket the limit.
  RunFor(29900ms);
  EXPECT_EQ(Types(), (Ids{"STARTUP_STEP Firebase"}));
  RunFor(200ms);
  const auto stalled = qa_.Views("STARTUP_STALLED");
  ASSERT_EQ(stalled.size(), 1u);
  EXPECT_EQ(stalled[0].category, "startup");
  EXPECT_EQ(stalled[0].severity, "ERROR");
  EXPECT_EQ(stalled[0].description, "Startup not finished after 30s, waiting: Ads, AppOpen, Unknown");
  EXPECT_EQ(stalled[0].data, (LogValueMap{{"waitingSteps", "Ads,AppOpen,Unknown"}}));
  EXPECT_FALSE(RunEnded());
}

TEST_F(StartupWatchTest, TheStallRecordIsMadeEvenWhenEveryListedStepHasFinished) {
  // The run ended, but nobody said start-up was complete.
  ended_ = {};
  VelmoLoggingCollector::OnStartupBegin({"A"});
  StartRun({Step("A")});
  RunFor(30s);
  const auto stalled = qa_.Views("STARTUP_STALLED");
  ASSERT_EQ(stalled.size(), 1u);
  EXPECT_EQ(stalled[0].description, "Startup not finished after 30s, waiting: ");
  EXPECT_EQ(stalled[0].data, (LogValueMap{{"waitingSteps", ""}}));
}

TEST_F(StartupWatchTest, TheWatchDoesNotKeepTheLoopBusy) {
  VelmoLoggingCollector::OnStartupBegin({"A"});
  const double started = Now();
  // The loop counts as idle with the 30 s watch still pending; otherwise this would run on to its
  // end.
  EXPECT_TRUE(RunUntilIdle());
  EXPECT_LT(Now() - started, 1.0);
}

}  // namespace
