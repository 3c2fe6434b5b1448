/*
 * Tests a thread-safe list of callbacks and the handles that control how long each callback stays
 * in it. Add returns a handle that removes its subscriber when it ends; Release gives up that duty
 * and returns an id, with which Remove can still take the subscriber out. RaiseEach passes its
 * arguments to the subscribers present when it starts and hands exceptions to an optional report
 * instead of letting them out.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/engine/SubscriberList.h"

namespace {

using List = engine::SubscriberList<int>;

TEST(SubscriberListTest, RaisesInOrderReportsAThrowingSubscriberAndGoesOn) {
  List list;
  std::vector<std::string> calls;
  std::vector<std::string> failures;
  // Without Release the temporary handle would end with this statement and take the subscriber
  // with it.
  list.Add([&](int v) { calls.push_back("a" + std::to_string(v)); }, "Owner.First").Release();
  auto second = list.Add([](int) { throw std::runtime_error("boom"); }, "Owner.Second").Release();
  list.Add([&](int v) { calls.push_back("c" + std::to_string(v)); }).Release();
  EXPECT_FALSE(list.Add(nullptr));

  // The 7 goes to the subscribers and the first argument receives failures. The second subscriber
  // throws, yet the third still runs, which gives "a7" and "c7".
  list.RaiseEach([&](const std::string& label, const std::string& message) { failures.push_back(label + ": " + message); }, 7);
  EXPECT_EQ(calls, (std::vector<std::string>{"a7", "c7"}));
  EXPECT_EQ(failures, (std::vector<std::string>{"Owner.Second: boom"}));

  list.Remove(second);
  // Three were added and one removed; the null callback was refused and does not count.
  EXPECT_EQ(list.Count(), 2u);

  // Without a report a throwing subscriber is still skipped.
  list.Add([](int) { throw std::runtime_error("again"); }).Release();
  list.Add([&](int v) { calls.push_back("e" + std::to_string(v)); }).Release();
  EXPECT_NO_THROW(list.RaiseEach({}, 8));
  EXPECT_EQ(calls.back(), "e8");
}

TEST(SubscriberListTest, UnlabelledSubscribersAreNamedByTheirType) {
  struct Listener {
    // An int has no what(), so the report gets a fixed message instead.
    void operator()(int) const { throw 42; }
  };
  List list;
  // The handle is kept in a variable so that the subscriber is still there for the raise.
  auto listening = list.Add(Listener{});
  std::string label, message;
  list.RaiseEach([&](const std::string& l, const std::string& m) { label = l, message = m; }, 1);
  EXPECT_NE(label.find("Listener"), std::string::npos) << label;
  EXPECT_EQ(message, "unknown exception");
}

TEST(SubscriberListTest, ARaiseCallsTheListAsItWasWhenItBegan) {
  List list;
  int late = 0;
  List::Id self = 0;
  // The id is captured by reference because it is known only after Add returns. The handler
  // changes the list while it is being raised, so a raise that held a plain lock during the calls
  // would hang here.
  self = list.Add([&](int) {
             list.Remove(self);
             list.Add([&](int) { ++late; }).Release();
           }).Release();
  list.RaiseEach({}, 0);
  EXPECT_EQ(late, 0);
  // The first raise swapped the handler for the late one, so only the late one runs now.
  list.RaiseEach({}, 0);
  EXPECT_EQ(late, 1);
}

TEST(SubscriberListTest, ConcurrentChangesFromManyThreadsAreNeverLost) {
  List list;
  std::atomic<bool> stop{false};
  std::thread raiser([&] {
    while (!stop) list.RaiseEach({}, 1);
  });
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t)
    writers.emplace_back([&] {
      for (int i = 0; i < 200; ++i) {
        auto id = list.Add([](int) {}).Release();
        // Odd rounds take their subscriber out again, so each thread leaves 100 of its 200.
        if (i % 2) list.Remove(id);
      }
    });
  for (auto& w : writers) w.join();
  // Set only after the writers have ended, so that raises overlap with their changes throughout.
  stop = true;
  raiser.join();
  EXPECT_EQ(list.Count(), 4u * 100u);
}

}  // namespace

TEST(SubscriberListTest, AnOwnedSubscriptionEndsWithItsOwner) {
  List list;
  std::vector<std::string> calls;
  struct Owner {
    std::vector<std::string>& calls;
    std::string name;
    // Declared last and therefore destroyed first: the handler is out of the list before the name
    // and the reference it uses are gone.
    engine::Subscription subscription;
  };
  {
    Owner first{calls, "first", {}};
    first.subscription = list.Add([&first](int v) { first.calls.push_back(first.name + std::to_string(v)); });
    auto second = std::make_unique<Owner>(Owner{calls, "second", {}});
    // Subscribed only once the owner sits at its final address on the heap, since the handler
    // keeps a plain pointer to it.
    second->subscription = list.Add([o = second.get()](int v) { o->calls.push_back(o->name + std::to_string(v)); });
    list.RaiseEach({}, 1);
    second.reset();  // gone: its handler must never run again
    list.RaiseEach({}, 2);
    // A moved handle keeps the subscriber; the emptied one ends nothing.
    engine::Subscription moved = std::move(first.subscription);
    EXPECT_FALSE(first.subscription);
    list.RaiseEach({}, 3);
    moved.Reset();
    list.RaiseEach({}, 4);
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1", "first2", "first3"}));
  EXPECT_EQ(list.Count(), 0u);

  // A handle may outlive its list, and a released one keeps its subscriber for the list's life.
  engine::Subscription outliving;
  {
    List shortLived;
    outliving = shortLived.Add([](int) {});
    auto kept = shortLived.Add([](int) {});
    // Release empties the handle, so the end of "kept" removes nothing; only the id can.
    auto id = kept.Release();
    EXPECT_EQ(shortLived.Count(), 2u);
    shortLived.Remove(id);
    EXPECT_EQ(shortLived.Count(), 1u);
  }
  outliving.Reset();  // the list is gone: nothing to do, nothing touched
}

TEST(SubscriberListTest, HandlesEndingOnManyThreadsLoseNoOtherSubscriber) {
  List list;
  auto permanent = list.Add([](int) {});
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 200; ++i) {
        // Ends with each round, so removals on one thread meet additions and raises on the others.
        // Only the permanent subscriber may remain.
        auto temporary = list.Add([](int) {});
        list.RaiseEach({}, i);
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(list.Count(), 1u);
}
