/*
 * Checks in which order a graph of dependent start-up steps begins, at what virtual time, and how
 * much of it still runs when one step fails or hangs. A test replaces the work of chosen steps,
 * lets the scheduler run until nothing is left to do, and compares the logged starts with the
 * recorded call times and results. The parameterised suite puts one troubled step at a time into
 * the same graph, so its rows show which steps depend on which.
 */
#include <gtest/gtest.h>

#include "tests/Runtime/Initialization/StepLab.h"

// The app's eight start-up steps as the start-up sequence builds them: no time-outs, no
// after-delays, and the ad step's 1,500 ms before-delay.
namespace {

using namespace startup_test;
using engine::milliseconds;
using engine::seconds;
using Ids = std::vector<std::string>;

class AppStartupOrderTest : public StepLab {
 protected:
  // Steps absent from the map get default work, which succeeds at once. A key that matches no row
  // is never looked up, so a misspelt id would leave the graph untroubled.
  VelmoThirdPartyInitiator::StepList AppSteps(const std::map<std::string, Work>& work) {
    // A hard dependency has to complete; a soft one only has to end, whether it completed, failed
    // or was skipped.
    struct Row {
      const char* id;
      int32_t priority;
      Ids hard, soft;
      int32_t beforeMs;
    };
    // Row order is meaningful: it breaks ties between equal priorities and sets the order of the
    // result lists.
    const std::vector<Row> table = {
        {"AdjustPart1", 100, {}, {}, 0},
        {"Firebase", 100, {}, {}, 0},
        {"CmpAtt", 100, {}, {}, 0},
        {"AdjustPart2", 80, {"AdjustPart1"}, {"CmpAtt"}, 0},
        {"VelmoApi", 70, {"AdjustPart2"}, {}, 0},
        {"Facebook", 60, {}, {"CmpAtt"}, 0},
        {"RemoteConfig", 90, {}, {"Firebase"}, 0},
        {"AdManager", 80, {}, {"RemoteConfig", "CmpAtt"}, 1500},
    };
    VelmoThirdPartyInitiator::StepList steps;
    for (auto& row : table) {
      auto it = work.find(row.id);
      // The trailing arguments leave the step enabled, without after-delay or time-out, so work
      // that never ends holds the whole run.
      steps.push_back(std::make_shared<SDKInitConfig>(row.id, WorkOf(row.id, it == work.end() ? Work{} : it->second),
                                                      row.priority, row.hard, row.soft, row.beforeMs, 0, true, 0));
    }
    return steps;
  }
};

TEST_F(AppStartupOrderTest, StepsThatSucceedAtOnceStartPassByPass) {
  StartRun(AppSteps({}));
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(result_);
  // Three passes: the steps of priority 100 that wait for nothing, then RemoteConfig (90),
  // AdjustPart2 (80) and Facebook (60), then AdManager (80) ahead of VelmoApi (70).
  EXPECT_EQ(StartLines(), (Ids{"AdjustPart1", "Firebase", "CmpAtt", "RemoteConfig", "AdjustPart2", "Facebook", "AdManager", "VelmoApi"}));
  // Results come in list order, not in the order of starting or ending.
  EXPECT_EQ(result_->SuccessfulSdks(),
            (Ids{"AdjustPart1", "Firebase", "CmpAtt", "AdjustPart2", "VelmoApi", "Facebook", "RemoteConfig", "AdManager"}));
  EXPECT_DOUBLE_EQ(workCalledAt_["AdManager"], 1.5);
  EXPECT_TRUE(log_.Contains("ThirdPartyInitiator: Completed initialization in 1.50s. Success: 8, Failed: 0, Skipped: 0"));
}

TEST_F(AppStartupOrderTest, EachStepStartsAsSoonAsItsDependenciesAllow) {
  StartRun(AppSteps({{"AdjustPart1", SucceedAfter(milliseconds(500))},
                     {"Firebase", SucceedAfter(seconds(1))},
                     {"CmpAtt", SucceedAfter(seconds(3))},
                     {"RemoteConfig", SucceedAfter(seconds(2))},
                     {"Facebook", SucceedAfter(milliseconds(200))}}));
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(result_);
  // CmpAtt and RemoteConfig end together at 3 s: the three steps that become ready then start
  // by priority, then list order; VelmoApi follows AdjustPart2's end.
  EXPECT_EQ(StartLines(), (Ids{"AdjustPart1", "Firebase", "CmpAtt", "RemoteConfig", "AdjustPart2", "AdManager", "Facebook", "VelmoApi"}));
  // RemoteConfig starts at 1 s and takes 2 s, so AdManager is released at 3 s and its 1.5 s
  // before-delay puts its work at 4.5 s. AdjustPart2 ends at once, which lets VelmoApi start at 3
  // s too.
  const std::map<std::string, double> expected = {
      {"AdjustPart1", 0.0}, {"Firebase", 0.0}, {"CmpAtt", 0.0},   {"RemoteConfig", 1.0},
      {"AdjustPart2", 3.0}, {"Facebook", 3.0}, {"VelmoApi", 3.0}, {"AdManager", 4.5},
  };
  EXPECT_EQ(workCalledAt_, expected);
  EXPECT_DOUBLE_EQ(std::chrono::duration<double>(result_->TotalDuration()).count(), 4.5);
}

// One troubled step and what should follow from it; the name becomes the test's suffix.
struct Trouble {
  const char* name;
  std::string step;
  Work work;
  Ids started;  // in start order
  Ids failed;   // empty with ends = false: the run hangs
  bool ends;
};

class AppStartupTroubleTest : public AppStartupOrderTest, public testing::WithParamInterface<Trouble> {};

TEST_P(AppStartupTroubleTest, StartsWhatItsDependenciesStillAllow) {
  auto& trouble = GetParam();
  StartRun(AppSteps({{trouble.step, trouble.work}}));
  // Idle means that nothing is left to run, so this holds for a hung run as well.
  EXPECT_TRUE(RunUntilIdle());
  EXPECT_EQ(StartLines(), trouble.started);
  EXPECT_EQ(RunEnded(), trouble.ends);
  if (trouble.ends) {
    ASSERT_TRUE(result_);
    EXPECT_EQ(result_->FailedSdks(), trouble.failed);
    EXPECT_EQ(runEvents_.size(), 1u);
  } else {
    EXPECT_TRUE(runEvents_.empty());
    EXPECT_EQ(StateOf(trouble.step), SdkInitializationState::Initializing);
  }
}

// The 300 ms let the steps that don't wait for this one start first, which fixes the expected
// order.
const Work kFails = ThrowAfter(milliseconds(300));
const Work kHangs = {Work::Never, {}};

// Failure travels along hard dependencies only: without AdjustPart1, AdjustPart2 and then VelmoApi
// fail unstarted, while a failed CmpAtt stops nobody. A hang blocks soft dependents too, directly
// or through others: with Firebase stuck, RemoteConfig never starts and so neither does AdManager.
INSTANTIATE_TEST_SUITE_P(
    OneStep, AppStartupTroubleTest,
    testing::Values(
        Trouble{"ConsentFails", "CmpAtt", kFails,
                {"AdjustPart1", "Firebase", "CmpAtt", "RemoteConfig", "AdjustPart2", "AdManager", "Facebook", "VelmoApi"},
                {"CmpAtt"}, true},
        Trouble{"AttributionFails", "AdjustPart1", kFails,
                {"AdjustPart1", "Firebase", "CmpAtt", "RemoteConfig", "Facebook", "AdManager"},
                {"AdjustPart1", "AdjustPart2", "VelmoApi"}, true},
        Trouble{"AnalyticsAnswersFalse", "Firebase", {Work::ReturnFalse, milliseconds(300)},
                {"AdjustPart1", "Firebase", "CmpAtt", "AdjustPart2", "Facebook", "VelmoApi", "RemoteConfig", "AdManager"},
                {"Firebase"}, true},
        Trouble{"ConsentNeverAnswers", "CmpAtt", kHangs, {"AdjustPart1", "Firebase", "CmpAtt", "RemoteConfig"}, {}, false},
        Trouble{"AttributionNeverAnswers", "AdjustPart1", kHangs,
                {"AdjustPart1", "Firebase", "CmpAtt", "RemoteConfig", "Facebook", "AdManager"}, {}, false},
        Trouble{"AnalyticsNeverAnswers", "Firebase", kHangs, {"AdjustPart1", "Firebase", "CmpAtt", "AdjustPart2", "Facebook", "VelmoApi"},
                {}, false}),
    [](const testing::TestParamInfo<Trouble>& info) { return std::string(info.param.name); });

}  // namespace
