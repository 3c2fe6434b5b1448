/*
 * Checks how a blocking listening loop is brought up on a thread of its own: the start returns
 * that thread once the server reports that it runs, and throws if that does not happen.
 * FakeListener plays the server through the callbacks it hands over. Its loop and Stop share the
 * stopped flag, with a mutex and a condition variable to wake the loop.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/http/ListenerStart.h"

using namespace std::chrono_literals;

namespace {

// A listening loop that runs, returns at once, or blocks without ever running, until stopped.
class FakeListener {
 public:
  enum class Mode { Runs, EndsAtOnce, NeverRuns };
  explicit FakeListener(Mode mode) : mode_(mode) {}

  http::ListenerStart Start(std::chrono::milliseconds limit) {
    // The callbacks hold a bare pointer to this listener, so it must outlive the thread that runs
    // them.
    return {[this] { return Listen(); }, [this] { return running_.load(); }, [this] { Stop(); }, limit,
            "the test server"};
  }
  bool Stopped() const { return stopped_.load(); }
  void Stop() {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so the change cannot fall between the loop's check and its sleep, where
    // the wake-up would be lost.
    stopped_ = true;
    changed_.notify_all();
  }

 private:
  bool Listen() {
    if (mode_ == Mode::EndsAtOnce) return false;
    if (mode_ == Mode::Runs) running_ = true;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stopped_.load(); });
    running_ = false;
    return true;
  }
  Mode mode_;
  std::atomic<bool> running_{false}, stopped_{false};
  std::mutex mutex_;
  std::condition_variable changed_;
};

TEST(ListenerStartTest, AServerThatRunsStartsAndOneThatNeverListensFailsWithinTheLimit) {
  {
    FakeListener listener(FakeListener::Mode::Runs);
    // The test now owns the thread: it has to stop the loop and join, as destroying a joinable
    // std::thread ends the program.
    auto thread = listener.Start(5s).Start();
    listener.Stop();
    thread.join();
  }
  struct Case {
    const char* name;
    FakeListener::Mode mode;
  } cases[] = {{"ends at once", FakeListener::Mode::EndsAtOnce}, {"never runs", FakeListener::Mode::NeverRuns}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeListener listener(c.mode);
    const auto started = std::chrono::steady_clock::now();
    try {
      listener.Start(300ms).Start();
      FAIL() << "started";
    } catch (const std::runtime_error& error) {
      // Both cases give the same text, although a loop that ends at once fails before the 300 ms
      // have passed.
      EXPECT_STREQ(error.what(), "the test server did not start listening within 300 ms");
    }
    // Ending at once fails at once; a server that never runs is stopped after the limit.
    const auto waited = std::chrono::steady_clock::now() - started;
    if (c.mode == FakeListener::Mode::NeverRuns) {
      EXPECT_GE(waited, 300ms);
      EXPECT_TRUE(listener.Stopped());
    }
    EXPECT_LT(waited, 5s);
  }
}

}  // namespace
