/*
 * Tests the coroutine tasks and the main loop that resumes them. RunToCompletion drives the loop
 * until one task ends and passes on its value or exception, while Spawn starts a task that nobody
 * awaits and the fixture's run methods move the loop forward. The coroutine lambdas take their
 * state as parameters and capture nothing: a closure is often gone before its coroutine resumes,
 * whereas parameters live in the coroutine's frame. Locals passed by reference must still outlive
 * the task.
 */
#include <thread>

#include "tests/support/EngineFixture.h"

using namespace std::chrono_literals;
using testing_support::EngineFixture;

class TaskTest : public EngineFixture {};

namespace {
engine::Task<int> Answer(engine::Duration after) {
  co_await engine::Delay(after);
  co_return 42;
}
// Waits one frame before throwing, so the exception comes out of a resumed coroutine and not out
// of its first run.
engine::Task<int> Failing() {
  co_await engine::NextFrame();
  throw std::runtime_error("broken");
}
}  // namespace

TEST_F(TaskTest, ValuesAndExceptionsReachTheAwaiter) {
  EXPECT_EQ(engine::RunToCompletion(Answer(10ms)), 42);
  EXPECT_THROW(engine::RunToCompletion(Failing()), std::runtime_error);
  std::string caught;
  engine::RunToCompletion([](std::string& out) -> engine::Task<void> {
    try {
      co_await Failing();
    } catch (const std::exception& e) {
      out = e.what();
    }
  }(caught));
  EXPECT_EQ(caught, "broken");
}

TEST_F(TaskTest, ATaskIsLazyUntilAwaitedOrSpawned) {
  bool started = false;
  auto task = [](bool& flag) -> engine::Task<void> {
    flag = true;
    co_return;
  }(started);
  // Running the loop does not start the task, because nothing has handed the task to it yet.
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_FALSE(started);
  // Spawn runs the task at once up to its first suspension; the flag is set without a turn of the
  // loop.
  engine::Spawn(std::move(task));
  EXPECT_TRUE(started);
}

TEST_F(TaskTest, SpawnLogsAnEscapingExceptionAndGoesOn) {
  engine::Spawn([]() -> engine::Task<void> {
    co_await engine::NextFrame();
    throw std::runtime_error("escaped");
  }(), "worker");
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(log_.Contains("Unhandled exception in worker: escaped"));
}

TEST_F(TaskTest, AThrowingCompletionCallbackIsLoggedNotFatal) {
  // The callback throws after its task has finished, when no awaiter is left to receive the
  // exception, so the log is the only place for it.
  engine::SpawnWith<int>(Answer(10ms), [](std::exception_ptr, std::optional<int>) { throw std::runtime_error("value callback"); });
  engine::SpawnWith(engine::Task<void>([]() -> engine::Task<void> { co_return; }()),
                    [](std::exception_ptr) { throw std::runtime_error("void callback"); });
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(log_.Contains("Unhandled exception in completion callback: value callback"));
  EXPECT_TRUE(log_.Contains("Unhandled exception in completion callback: void callback"));
}

TEST_F(TaskTest, CancellationEndsADelayWithTheSourcesReason) {
  engine::CancellationTokenSource source;
  std::string outcome;
  double at = 0;
  engine::Spawn([](engine::CancellationToken token, std::string& out, double& when) -> engine::Task<void> {
    try {
      co_await engine::Delay(30s, token);
      out = "elapsed";
    } catch (const engine::OperationCanceledException& e) {
      out = e.what();
    }
    // Taken after the wait has ended either way. Cancelled after about 2 s, it must stay below 3,
    // far from the 30 s of the full delay.
    when = engine::MainLoop::Current().RealtimeSinceStartup();
  }(source.Token(), outcome, at));
  // Brings the task well into its delay, so that Cancel ends a wait already under way.
  RunFor(2s);
  source.Cancel("consent withdrawn");
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(outcome, "consent withdrawn");
  EXPECT_LT(at, 3.0);
  // An already cancelled token ends the wait at once.
  EXPECT_THROW(engine::RunToCompletion([](engine::CancellationToken token) -> engine::Task<void> {
    co_await engine::Delay(1s, token);
  }(source.Token())), engine::OperationCanceledException);
}

TEST_F(TaskTest, CompletionFromAnotherThreadResumesOnTheMainLoopAndOnlyTheFirstCounts) {
  engine::TaskCompletionSource<std::string> source;
  std::thread::id resumedOn;
  std::string value;
  engine::Spawn([](engine::TaskCompletionSource<std::string> s, std::thread::id& on, std::string& v) -> engine::Task<void> {
    v = co_await s;
    on = std::this_thread::get_id();
  }(source, resumedOn, value));
  // Copies of a source share one state: the coroutine awaits its own copy, and completing the
  // original here ends that wait. The first call wins and the second returns false without
  // changing the value.
  std::thread other([&] {
    EXPECT_TRUE(source.TrySetResult("first"));
    EXPECT_FALSE(source.TrySetResult("second"));
  });
  other.join();
  EXPECT_TRUE(value.empty());  // not before the loop runs
  // The other thread only stored the result; this frame resumes the waiter on the loop's thread.
  // That is why the test can read the value without a lock.
  Loop().RunFrame();
  EXPECT_EQ(value, "first");
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(TaskTest, TheTaskOfACompletionSourceOutlivesTheSourceObject) {
  // The usual shape of a callback wrapper: the source is a local that is gone by the time the
  // lazy task first runs.
  std::function<void(int)> complete;
  auto make = [&] {
    engine::TaskCompletionSource<int> source;
    // The callback keeps a copy of the source, which holds the shared state after the local is
    // gone. It is mutable because a captured copy would otherwise be const.
    complete = [source](int v) mutable { source.TrySetResult(v); };
    return source.GetTask();
  };
  engine::Task<int> task = make();
  // Completed before the task has ever run, so the result must wait in the shared state until the
  // task asks for it.
  complete(5);
  EXPECT_EQ(engine::RunToCompletion(std::move(task)), 5);

  engine::Task<int> pending = make();
  std::thread other([&] { complete(9); });
  other.join();
  EXPECT_EQ(engine::RunToCompletion(std::move(pending)), 9);
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndWhenAnyForTheFirst) {
  std::vector<engine::Task<int>> all;
  all.push_back(Answer(300ms));
  all.push_back(Answer(100ms));
  auto values = engine::RunToCompletion(engine::WhenAll(std::move(all)));
  EXPECT_EQ(values, (std::vector<int>{42, 42}));
  // The delays run side by side, so the total is the longest, 0.3 s, and not the sum of 0.4 s.
  EXPECT_NEAR(Now(), 0.3, 1e-3);

  auto wait = [](engine::Duration d) -> engine::Task<void> { co_await engine::Delay(d); };
  std::vector<engine::Task<void>> any;
  any.push_back(wait(5s));
  any.push_back(wait(1500ms));
  // The result is the position of the first task to end: 1500 ms beats 5 s, which gives index 1.
  EXPECT_EQ(engine::RunToCompletion(engine::WhenAny(std::move(any))), 1u);

  std::vector<engine::Task<void>> failing;
  failing.push_back(wait(1ms));
  failing.push_back([]() -> engine::Task<void> {
    co_await engine::NextFrame();
    throw std::logic_error("one failed");
  }());
  EXPECT_THROW(engine::RunToCompletion(engine::WhenAll(std::move(failing))), std::logic_error);
}

TEST_F(TaskTest, SuspendedTasksAreFreedAtShutdown) {
  // Run under the sanitizers, a leak here fails the test.
  engine::Spawn([]() -> engine::Task<void> { co_await engine::Delay(1h); }());
  engine::TaskCompletionSource<int> never;
  // Nothing completes this source before the restart, so its coroutine is still suspended when the
  // loop ends. It covers a wait without a timer, next to the one-hour delay above.
  engine::Spawn([](engine::TaskCompletionSource<int> s) -> engine::Task<void> { co_await s; }(never));
  RunFor(10ms);
  Restart();
  never.TrySetResult(1);  // the old loop is gone: nothing is resumed
  ASSERT_TRUE(RunUntilIdle());
}

TEST_F(TaskTest, AWaitOnACompletionSourceEndsEarlyWhenItsTokenIsCancelled) {
  engine::TaskCompletionSource<int> source;
  engine::CancellationTokenSource cancel;
  std::string canceled, patient;
  // Turns either end of a wait into text, so both waiters can be compared in the same way.
  auto watch = [](engine::Task<int> wait, std::string& out) -> engine::Task<void> {
    try {
      out = "value " + std::to_string(co_await std::move(wait));
    } catch (const engine::OperationCanceledException& e) {
      out = std::string("canceled: ") + e.what();
    }
  };
  // Two waits on one source: this one also listens to the token, the next one only to the source.
  // Cancelling must end the first alone.
  engine::Spawn(watch(source.WaitAsync(cancel.Token()), canceled));
  engine::Spawn(watch(source.GetTask(), patient));
  RunFor(1s);
  // Cancelled from another thread; the waiter still resumes on the loop.
  std::thread other([&] { cancel.Cancel("screen closed"); });
  other.join();
  EXPECT_TRUE(canceled.empty());
  Loop().RunFrame();
  EXPECT_EQ(canceled, "canceled: screen closed");
  EXPECT_TRUE(patient.empty());  // the source and its other waiters are untouched
  EXPECT_FALSE(source.IsCompleted());
  // The source can still be completed after one of its waits was cancelled, and the patient waiter
  // gets the value.
  source.TrySetResult(3);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(patient, "value 3");

  // A completed source wins over a token cancelled later; a cancelled token ends the wait at once.
  EXPECT_EQ(engine::RunToCompletion(source.WaitAsync(engine::CancellationTokenSource().Token())), 3);
  engine::TaskCompletionSource<int> never;
  // This token was cancelled above and the source never completes, so only the token can end the
  // wait.
  EXPECT_THROW(engine::RunToCompletion(never.WaitAsync(cancel.Token())), engine::OperationCanceledException);
}
