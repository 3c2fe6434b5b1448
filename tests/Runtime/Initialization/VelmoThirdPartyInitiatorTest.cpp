/*
 * Pins the rules of the step scheduler one by one: ordering, dependencies, skips, delays,
 * time-outs, callbacks and the limit of one run at a time. The tests build scripted steps, start a
 * run and move virtual time forward, sometimes stopping midway to look at a step's state. Result
 * records, events, log lines and recorded work calls are then compared. Result lookup and the
 * running mark belong to the scheduler and not to a run, which is why some tests start several
 * runs in a row. The last tests cover the step configuration and the result records on their own.
 */
#include <gtest/gtest.h>

#include "Runtime/Initialization/SdkInitTimeoutException.h"
#include "tests/Runtime/Initialization/StepLab.h"

namespace {

using namespace startup_test;
using engine::milliseconds;
using engine::seconds;
using Ids = std::vector<std::string>;
using State = SdkInitializationState;

std::string MessageOf(const std::exception_ptr& e) { return engine::ExceptionMessage(e); }

class SchedulerTest : public StepLab {};

TEST_F(SchedulerTest, AnEmptyListCompletesAtOnce) {
  StartRun({});
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(result_);
  EXPECT_TRUE(result_->SdkResults().empty());
  EXPECT_EQ(result_->TotalDuration(), engine::Duration::zero());
  EXPECT_TRUE(log_.Contains("ThirdPartyInitiator: Starting initialization of 0 SDKs"));
  EXPECT_TRUE(log_.Contains("ThirdPartyInitiator: Completed initialization in 0.00s. Success: 0, Failed: 0, Skipped: 0"));
  ASSERT_EQ(runEvents_.size(), 1u);
  // The event carries the same record that the caller of Init receives.
  EXPECT_EQ(runEvents_[0], *result_);
}

TEST_F(SchedulerTest, SkippedStepsAreAnnouncedAtTheStartAndNeverRun) {
  auto a = Step("A"), b = Step("B");
  a->WithCondition(false);
  // B would fail on its hard dependency if it were considered at all; its own false condition is
  // applied first, so it is skipped instead.
  b->WithCondition(false).WithHardDependencies({"A"});
  StartRun({a, b});
  // Announced before anything else happens, even before the loop runs.
  ASSERT_EQ(stepEvents_.size(), 2u);
  EXPECT_EQ(stepEvents_[0], SdkInitResult("A", State::Skipped));
  EXPECT_EQ(stepEvents_[1], SdkInitResult("B", State::Skipped));
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(result_);
  EXPECT_EQ(result_->SkippedSdks(), (Ids{"A", "B"}));
  EXPECT_TRUE(workCalls_.empty());
  // Still two events after the run: a skipped step is not announced again at the end.
  EXPECT_EQ(stepEvents_.size(), 2u);
  EXPECT_TRUE(log_.Contains("ThirdPartyInitiator: Starting initialization of 2 SDKs"));
  EXPECT_TRUE(log_.Contains("Success: 0, Failed: 0, Skipped: 2"));
}

TEST_F(SchedulerTest, ReadyStepsStartByPriorityThenListOrderInOnePass) {
  // Listed in the order Low, First, Second, so the result can't come from list order alone:
  // priority 100 goes before 90, and the list decides between the two equals.
  StartRun({Step("Low", SucceedAfter(seconds(1)), 90), Step("First", SucceedAfter(seconds(1)), 100),
            Step("Second", SucceedAfter(seconds(1)), 100)});
  // All three began their work before any virtual time passed.
  EXPECT_EQ(workCalls_, (Ids{"First", "Second", "Low"}));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(StartLines(), (Ids{"First", "Second", "Low"}));
  ASSERT_TRUE(result_);
  EXPECT_EQ(result_->SuccessfulSdks(), (Ids{"Low", "First", "Second"}));  // list order
  // Three steps of one second each take one second in total because they run side by side.
  EXPECT_DOUBLE_EQ(std::chrono::duration<double>(result_->TotalDuration()).count(), 1.0);
}

TEST_F(SchedulerTest, DependenciesOnStepsThatDidNotCompleteTable) {
  // One dependency outcome seen through a hard or a soft link, with the state the dependent step
  // must reach.
  struct Case {
    const char* name;
    bool skipDependency;
    Work dependencyWork;
    bool hard;
    State expected;
  };
  // A hard link is satisfied by a completed step alone; skipped, failed and false all count as not
  // completed. A soft link accepts a step that was skipped or failed.
  const std::vector<Case> cases = {
      {"hard on skipped", true, {}, true, State::Failed},
      {"hard on failed", false, ThrowAfter(milliseconds(10)), true, State::Failed},
      {"hard on false", false, {Work::ReturnFalse, {}}, true, State::Failed},
      {"soft on skipped", true, {}, false, State::Completed},
      {"soft on failed", false, ThrowAfter(milliseconds(10)), false, State::Completed},
      {"hard on completed", false, {}, true, State::Completed},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The stall check below searches the whole log, so lines from the previous row would give a
    // false match.
    log_.Clear();
    result_.reset();
    auto dependency = Step("Dependency", c.dependencyWork);
    dependency->WithCondition(!c.skipDependency);
    auto dependent = Step("Dependent");
    if (c.hard)
      dependent->WithHardDependencies({"Dependency"});
    else
      dependent->WithSoftDependencies({"Dependency"});
    // The dependent step is listed first, which shows that the list need not be sorted by
    // dependency.
    StartRun({dependent, dependency});
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_TRUE(result_);
    EXPECT_EQ(StateOf("Dependent"), c.expected);
    bool stalled = log_.Contains("ThirdPartyInitiator: Circular dependency or missing dependency detected for SDK: Dependent");
    // A dependent step that can't start fails through the stall detection, with the same message
    // as a real cycle.
    EXPECT_EQ(stalled, c.expected == State::Failed);
    if (stalled) {
      EXPECT_EQ(MessageOf(VelmoThirdPartyInitiator::GetSdkResult("Dependent")->Exception()),
                "Circular dependency or missing dependency detected");
    }
  }
}

TEST_F(SchedulerTest, CyclesAndMissingIdsFailEveryStepInvolved) {
  auto a = Step("A"), b = Step("B"), c = Step("C"), free = Step("Free");
  // A waits for B and B for A. The second link is soft, but soft links wait for an end as well, so
  // the pair can never start.
  a->WithHardDependencies({"B"});
  b->WithSoftDependencies({"A"});
  // A soft link to an id outside the list stalls too: a step that does not exist never ends.
  c->WithSoftDependencies({"NotInTheList"});
  StartRun({a, b, c, free});
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(result_);
  EXPECT_EQ(result_->FailedSdks(), (Ids{"A", "B", "C"}));
  EXPECT_EQ(result_->SuccessfulSdks(), (Ids{"Free"}));
  EXPECT_EQ(workCalls_, (Ids{"Free"}));
  auto errors = log_.Texts(engine::LogType::Error);
  EXPECT_EQ(errors, (Ids{"ThirdPartyInitiator: Circular dependency or missing dependency detected for SDK: A",
                         "ThirdPartyInitiator: Circular dependency or missing dependency detected for SDK: B",
                         "ThirdPartyInitiator: Circular dependency or missing dependency detected for SDK: C"}));
  // One event per step: Free's own, then the three stalled ones in list order.
  ASSERT_EQ(stepEvents_.size(), 4u);
  // Index 0 is Free, so the stalled steps A, B and C hold the indexes 1 to 3.
  EXPECT_EQ(stepEvents_[1].SdkId(), "A");
  EXPECT_EQ(stepEvents_[3].SdkId(), "C");
  // Stalled steps never began, so their duration is zero.
  EXPECT_EQ(stepEvents_[3].InitializationDuration(), engine::Duration::zero());
}

TEST_F(SchedulerTest, TheStallWaitsUntilNoStepIsInitializing) {
  auto failing = Step("Failing", ThrowAfter(seconds(1)));
  auto slow = Step("Slow", SucceedAfter(seconds(5)));
  auto waiting = Step("Waiting");
  waiting->WithHardDependencies({"Failing"});
  StartRun({failing, slow, waiting});
  // At 2 s Failing has been over for a second while Slow still runs until 5 s. Waiting can no
  // longer start, yet it stays pending because stalls are judged only when nothing is
  // initializing.
  RunFor(seconds(2));
  EXPECT_EQ(StateOf("Failing"), State::Failed);
  EXPECT_EQ(StateOf("Waiting"), State::Pending);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(StateOf("Waiting"), State::Failed);
  // Waiting is failed when Slow ends, so the run lasts as long as Slow.
  EXPECT_NEAR(std::chrono::duration<double>(result_->TotalDuration()).count(), 5.0, 0.05);
  EXPECT_TRUE(log_.Contains("ThirdPartyInitiator: Failed to initialize Failing: Failing could not start"));
}

TEST_F(SchedulerTest, ATimedOutStepFailsAndItsLateSuccessChangesNothing) {
  auto step = Step("Slow", SucceedAfter(seconds(2)));
  step->WithTimeout(500);
  auto next = Step("Next");
  next->WithSoftDependencies({"Slow"});
  StartRun({step, next});
  // The first look comes 1 ms before the limit of 500 ms. The next 40 ms lead to 539 ms, past the
  // limit and far before the work's end at 2 s.
  RunFor(milliseconds(499));
  EXPECT_EQ(StateOf("Slow"), State::Initializing);
  RunFor(milliseconds(40));
  EXPECT_EQ(StateOf("Slow"), State::Failed);
  // A time-out ends the step for its dependents, so the soft link is released at once.
  EXPECT_EQ(StateOf("Next"), State::Completed);
  // The run is already over here; it does not wait for work it has given up on.
  ASSERT_TRUE(result_);

  ASSERT_TRUE(RunUntilIdle());  // the work ends at 2 s
  EXPECT_EQ(StateOf("Slow"), State::Failed);
  auto result = VelmoThirdPartyInitiator::GetSdkResult("Slow");
  EXPECT_EQ(MessageOf(result->Exception()), "SDK initialization timed out after 500ms : Slow");
  // Rethrowing checks the type, which lets callers tell a time-out from other failures.
  EXPECT_THROW(std::rethrow_exception(result->Exception()), Velmo::ThirdPartyInitiator::SdkInitTimeoutException);
  EXPECT_NEAR(std::chrono::duration<double>(result->InitializationDuration()).count(), 0.5, 0.02);
  // One event for the step in total: the late success is not announced after the failure.
  EXPECT_EQ(std::count_if(stepEvents_.begin(), stepEvents_.end(), [](auto& e) { return e.SdkId() == "Slow"; }), 1);
  EXPECT_TRUE(log_.Contains("ThirdPartyInitiator: Failed to initialize Slow: SDK initialization timed out after 500ms : Slow"));
}

TEST_F(SchedulerTest, ATimedOutWorkKeepsItsStepAliveUntilItEnds) {
  // Nobody but the run holds this step, and its work reads the captures of its own function
  // after the run has ended.
  auto seen = std::make_shared<std::vector<std::string>>();
  // The captures of a coroutine lambda live in the lambda object and not in the coroutine frame.
  // If the step and its function were destroyed with the run, the code after the delay would read
  // freed memory.
  auto work = [seen, label = std::string("late work done")]() -> engine::Task<bool> {
    co_await engine::DelayRealtime(seconds(2));
    seen->push_back(label);
    co_return true;
  };
  auto step = std::make_shared<SDKInitConfig>("Slow", work);
  step->WithTimeout(500);
  // The step is moved in, so the test keeps no reference that could hide a lifetime error.
  StartRun({std::move(step)});
  RunFor(milliseconds(600));
  ASSERT_TRUE(result_);
  EXPECT_EQ(result_->FailedSdks(), (Ids{"Slow"}));
  // Dropping the outcome as well leaves nothing in the test that refers to the run.
  result_.reset();
  ASSERT_TRUE(RunUntilIdle());
  // The label arrives at 2 s, long after the time-out at 500 ms, so the captures were still alive
  // then.
  EXPECT_EQ(*seen, (Ids{"late work done"}));
  EXPECT_EQ(StateOf("Slow"), State::Failed);
}

TEST_F(SchedulerTest, AWorkThatEndsInTimeIsNotTimedOut) {
  auto failing = Step("Failing", ThrowAfter(milliseconds(100)));
  failing->WithTimeout(500);
  auto quick = Step("Quick", SucceedAfter(milliseconds(100)));
  quick->WithTimeout(500);
  StartRun({failing, quick});
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(StateOf("Quick"), State::Completed);
  EXPECT_EQ(MessageOf(VelmoThirdPartyInitiator::GetSdkResult("Failing")->Exception()), "Failing could not start");
  // The run ends at 100 ms. A pending time-out of 500 ms must not prolong it.
  EXPECT_NEAR(std::chrono::duration<double>(result_->TotalDuration()).count(), 0.1, 0.02);
}

TEST_F(SchedulerTest, DelaysCountIntoTheDurationAndTheStepCountsAsCompletedDuringItsAfterDelay) {
  auto delayed = Step("Delayed", SucceedAfter(milliseconds(200)));
  // Delayed waits until 1.5 s, works until 1.7 s and then sits in its after-delay until 2.7 s.
  delayed->WithDelays(1500, 1000);
  auto dependent = Step("Dependent");
  dependent->WithHardDependencies({"Delayed"});
  // Its end at 2 s, inside Delayed's after-delay, is what makes the scheduler look again.
  auto trigger = Step("Trigger", SucceedAfter(seconds(2)));
  StartRun({delayed, dependent, trigger});
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_DOUBLE_EQ(workCalledAt_["Delayed"], 1.5);
  // Dependent starts at 2.0 s and not at 2.7 s, so Delayed counted as completed during its
  // after-delay. It does not start at 1.7 s because reaching that state does not wake the
  // scheduler by itself.
  EXPECT_DOUBLE_EQ(workCalledAt_["Dependent"], 2.0);
  auto result = *VelmoThirdPartyInitiator::GetSdkResult("Delayed");
  // 1,500 ms before, 200 ms of work and 1,000 ms after give 2,700 ms, so both delays belong to the
  // step's duration.
  EXPECT_GE(result.InitializationDuration(), milliseconds(2700));
  EXPECT_NEAR(std::chrono::duration<double>(result_->TotalDuration()).count(), 2.7, 0.02);
  EXPECT_TRUE(log_.Contains("ThirdPartyInitiator: Completed initialization in 2.70s. Success: 3, Failed: 0, Skipped: 0"));
}

TEST_F(SchedulerTest, FailuresOfTheWorkAndOfItsCallbacks) {
  std::vector<std::string> calls;
  // Builds a failure callback that notes its label and the message. The label is copied into the
  // callback because the parameter is gone by the time it runs.
  auto remember = [&calls](const std::string& what) { return [&calls, what](std::exception_ptr e) { calls.push_back(what + ": " + MessageOf(e)); }; };
  auto falseStep = Step("False", {Work::ReturnFalse, {}});
  falseStep->WithCallbacks([&] { calls.push_back("False completed"); }, remember("False failed"));
  // With no co_await or co_return in its body this lambda is an ordinary function, so it throws
  // while being called, before any task exists. The scheduler has to handle that like a failure
  // inside the task.
  auto throwing = std::make_shared<SDKInitConfig>("Sync", []() -> engine::Task<bool> { throw std::runtime_error("no SDK"); });
  throwing->WithCallbacks({}, remember("Sync failed"));
  auto callbackThrows = Step("Callback");
  // The work succeeds but its completion callback throws, which turns the step into a failed one
  // and calls its failure callback.
  callbackThrows->WithCallbacks([] { throw std::runtime_error("callback broke"); }, remember("Callback failed"));
  auto fine = Step("Fine");
  // Fine's failure callback would throw if it were called, so the expected success also shows that
  // it was not.
  fine->WithCallbacks([&] { calls.push_back("Fine completed"); }, [](std::exception_ptr) { throw std::runtime_error("unused"); });

  StartRun({falseStep, throwing, callbackThrows, fine});
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(result_);
  EXPECT_EQ(result_->FailedSdks(), (Ids{"False", "Sync", "Callback"}));
  EXPECT_EQ(calls, (Ids{"False failed: SDK initialization returned false : False", "Sync failed: no SDK",
                        "Callback failed: callback broke", "Fine completed"}));
  EXPECT_TRUE(log_.Contains("ThirdPartyInitiator: Failed to initialize Sync: no SDK"));
  EXPECT_TRUE(log_.Contains("ThirdPartyInitiator: Successfully initialized Fine"));
  // A false answer goes down the failure path with a message of its own and is not logged as a
  // success.
  EXPECT_FALSE(log_.Contains("Successfully initialized False"));
}

TEST_F(SchedulerTest, AThrowingFailureCallbackIsLoggedAndTheStepStillEnds) {
  auto step = Step("Step", ThrowAfter({}));
  step->WithCallbacks({}, [](std::exception_ptr) { throw std::runtime_error("handler broke"); });
  StartRun({step});
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(result_);
  EXPECT_EQ(result_->FailedSdks(), (Ids{"Step"}));
  // The exception of the handler is only logged; it neither replaces the step's failure nor stops
  // the run.
  EXPECT_TRUE(log_.Contains("ThirdPartyInitiator: OnInitializationFailed of Step threw: handler broke"));
}

TEST_F(SchedulerTest, AThrowingSubscriberDoesNotStopTheRun) {
  // The name given with the subscription is what identifies the faulty subscriber in the log.
  auto subscription = VelmoThirdPartyInitiator::OnSdkInitialized().Add(
      [](const SdkInitResult&) { throw std::runtime_error("qa broke"); }, "QaCollector.OnSdk");
  StartRun({Step("A"), Step("B")});
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(result_);
  EXPECT_EQ(result_->SuccessfulSdks(), (Ids{"A", "B"}));
  EXPECT_EQ(stepEvents_.size(), 2u);
  // Two log lines for two steps: the subscriber stays subscribed after its first exception.
  EXPECT_EQ(log_.Count("ThirdPartyInitiator: OnSdkInitialized subscriber QaCollector.OnSdk failed: qa broke"), 2u);
}

TEST_F(SchedulerTest, OneRunAtATimeAndEachRunStartsFromAnEmptyResultMap) {
  StartRun({Step("First", SucceedAfter(seconds(1)))});
  RunFor(milliseconds(100));
  std::exception_ptr second;
  engine::SpawnWith<InitializationResult>(VelmoThirdPartyInitiator::Init({Step("Other")}),
                                          [&](std::exception_ptr e, std::optional<InitializationResult>) { second = e; });
  // The refusal arrives before the loop runs again, as an exception in the second caller's result.
  ASSERT_TRUE(second);
  EXPECT_EQ(MessageOf(second),
            "ThirdPartyInitiator: Already initializing SDKs. Only one initialization sequence can run at a time.");
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(result_);
  EXPECT_EQ(result_->SuccessfulSdks(), (Ids{"First"}));
  // The refused run must not touch the one in progress: Other was never called, and First keeps
  // its result.
  EXPECT_EQ(workCalls_, (Ids{"First"}));
  EXPECT_TRUE(VelmoThirdPartyInitiator::GetSdkResult("First"));

  result_.reset();
  StartRun({Step("Later")});
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(result_);
  // Results stay readable after a run but are dropped when the next one starts, so First is gone
  // here.
  EXPECT_FALSE(VelmoThirdPartyInitiator::GetSdkResult("First"));
  EXPECT_EQ(result_->SdkResults().size(), 1u);
}

TEST_F(SchedulerTest, ABadStepListIsRejectedBeforeAnythingRuns) {
  StartRun({Step("A"), Step("A")});
  // The error is there without running the loop, so the list is checked before the first
  // suspension.
  ASSERT_TRUE(error_);
  EXPECT_EQ(MessageOf(error_), "ThirdPartyInitiator: SDK id 'A' is given more than once");
  // Cleared so that the next assertion can be met only by the null step's own rejection.
  error_ = nullptr;
  StartRun({Step("A"), nullptr});
  ASSERT_TRUE(error_);
  EXPECT_TRUE(workCalls_.empty());
  // The rejection leaves no run behind.
  StartRun({Step("B")});
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(result_);
}

TEST_F(SchedulerTest, AStepThatNeverEndsWithoutATimeOutHoldsTheRun) {
  auto stuck = Step("Stuck", {Work::Never, {}});
  // Zero means no limit. The default of 10,000 ms would end the step and let the run finish.
  stuck->WithTimeout(0);
  auto dependent = Step("Dependent");
  dependent->WithSoftDependencies({"Stuck"});
  StartRun({stuck, dependent, Step("Free")});
  // Going idle succeeds although the run has not ended: nothing is left that could wake it.
  EXPECT_TRUE(RunUntilIdle());
  EXPECT_FALSE(RunEnded());
  EXPECT_TRUE(runEvents_.empty());
  EXPECT_EQ(StateOf("Stuck"), State::Initializing);
  // Dependent is not failed as stalled, because Stuck is still initializing and might end.
  EXPECT_EQ(StateOf("Dependent"), State::Pending);
  EXPECT_EQ(StateOf("Free"), State::Completed);
}

TEST_F(SchedulerTest, ADestroyedRunLeavesNoRunInProgress) {
  auto stuck = Step("Stuck", {Work::Never, {}});
  stuck->WithTimeout(0);
  StartRun({stuck});
  ASSERT_TRUE(RunUntilIdle());
  Restart();  // the suspended run is destroyed with the engine
  result_.reset();
  // If the destroyed run had left its running mark behind, this one would be refused.
  StartRun({Step("Next")});
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(result_);
  EXPECT_EQ(result_->SuccessfulSdks(), (Ids{"Next"}));
}

TEST(SDKInitConfigTest, DefaultsArgumentsAndBuilders) {
  // The outer lambda just calls a coroutine lambda without captures, so the inner one may vanish
  // while its task lives on.
  auto work = [] { return []() -> engine::Task<bool> { co_return true; }(); };
  SDKInitConfig step("Id", work);
  EXPECT_EQ(step.SdkId(), "Id");
  EXPECT_EQ(step.Priority(), 0);
  EXPECT_TRUE(step.HardDependencies().empty());
  EXPECT_TRUE(step.SoftDependencies().empty());
  EXPECT_EQ(step.DelayBeforeInitMs(), 0);
  EXPECT_EQ(step.DelayAfterInitMs(), 0);
  EXPECT_TRUE(step.ShouldInitialize());
  EXPECT_EQ(step.TimeoutMs(), 10000);

  auto& same = step.WithHardDependencies({"H"}).WithSoftDependencies({"S"}).WithDelays(5, 6).WithTimeout(7).WithCondition(false);
  // The builders return the step itself, not a copy, so the chain changes the original object.
  EXPECT_EQ(&same, &step);
  EXPECT_EQ(step.HardDependencies(), (Ids{"H"}));
  EXPECT_EQ(step.SoftDependencies(), (Ids{"S"}));
  EXPECT_EQ(step.DelayBeforeInitMs(), 5);
  EXPECT_EQ(step.DelayAfterInitMs(), 6);
  EXPECT_EQ(step.TimeoutMs(), 7);
  EXPECT_FALSE(step.ShouldInitialize());
  // Called without arguments, it sets the delays back to zero instead of keeping 5 and 6.
  step.WithDelays();
  EXPECT_EQ(step.DelayBeforeInitMs(), 0);
  step.OnInitializationCompleted();  // no callbacks set: nothing happens
  // A null exception is accepted as well when no callback is set.
  step.OnInitializationFailed(nullptr);

  try {
    // An empty id is refused by the constructor, and the message is the name of the rejected
    // argument. FAIL is reached only if nothing was thrown.
    SDKInitConfig("", work);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "sdkId");
  }
  try {
    SDKInitConfig("Id", nullptr);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "initializationFunction");
  }
}

TEST(SdkInitResultTest, RecordsCompareByValueAndPrintTheirMembers) {
  auto error = std::make_exception_ptr(std::runtime_error("late"));
  SdkInitResult result("Firebase", State::Failed, milliseconds(1500), error);
  // Fractions are printed with seven digits, so 1,500 ms become 00:00:01.5000000; whole seconds
  // have no fraction at all.
  EXPECT_EQ(result.ToString(),
            "SdkInitResult { SdkId = Firebase, State = Failed, InitializationDuration = 00:00:01.5000000, Exception = late }");
  EXPECT_EQ(result, SdkInitResult("Firebase", State::Failed, milliseconds(1500), error));
  // Exceptions are compared by identity: a new exception object with the same text makes the
  // records differ.
  EXPECT_NE(result, SdkInitResult("Firebase", State::Failed, milliseconds(1500), std::make_exception_ptr(std::runtime_error("late"))));
  result.SetState(State::Completed);
  result.SetException(nullptr);
  // 90,061 s are one day (86,400), one hour (3,600), one minute (60) and one second, printed as
  // 1.01:01:01.
  result.SetInitializationDuration(seconds(90061));
  EXPECT_EQ(result.ToString(), "SdkInitResult { SdkId = Firebase, State = Completed, InitializationDuration = 1.01:01:01, Exception =  }");

  // The three id lists are picked by state and keep the order of the records, so A comes before D.
  InitializationResult run(milliseconds(20), {SdkInitResult("A", State::Completed), SdkInitResult("B", State::Skipped),
                                              SdkInitResult("C", State::Failed), SdkInitResult("D", State::Completed)});
  EXPECT_EQ(run.SuccessfulSdks(), (Ids{"A", "D"}));
  EXPECT_EQ(run.FailedSdks(), (Ids{"C"}));
  EXPECT_EQ(run.SkippedSdks(), (Ids{"B"}));
  EXPECT_EQ(InitializationResult(milliseconds(20), {SdkInitResult("A", State::Completed)}).ToString(),
            "InitializationResult { TotalDuration = 00:00:00.0200000, SdkResults = [SdkInitResult { SdkId = A, State = Completed, "
            "InitializationDuration = 00:00:00, Exception =  }], SuccessfulSdks = [A], FailedSdks = [], SkippedSdks = [] }");
}

}  // namespace
