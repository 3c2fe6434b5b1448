/*
 * Covers the shortening of the game name and the two helpers that turn a callback registration
 * into an awaitable task. The main-thread variant passes its value through the dispatcher, so it
 * completes only once a dispatcher host exists and the loop turns; the plain variant is completed
 * by the callback itself. In both, the first value wins and later ones are ignored.
 */
#include <thread>

#include "Runtime/Utilities/VelmoUtil.h"
#include "tests/support/EngineFixture.h"

using testing_support::EngineFixture;
using Velmo::Utilities::ThreadDispatcher;
using Velmo::Utilities::VelmoUtil;

namespace {

class VelmoUtilTest : public EngineFixture {};

TEST_F(VelmoUtilTest, TheGameNameLosesItsBlanksAndIsCutAtTenCharacters) {
  // Blanks go before the cut: "Velmo Sudoku Classic" becomes "VelmoSudokuClassic" and then its
  // first ten characters, "VelmoSudok".
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Sudoku", "Sudoku"},
      {"Sudoku Pro X", "SudokuProX"},       // ten once the blanks are gone: whole
      {"SudokuPro11", "SudokuPro1"},        // eleven: the first ten
      {"Velmo Sudoku Classic", "VelmoSudok"},
      {"Su\tdoku", "Su\tdoku"},             // only U+0020 counts as a blank
      {"Süd oküKlassik", "SüdoküKlas"},     // characters, not bytes
      {"", ""},
  };
  for (auto& [product, expected] : cases) {
    engine::Application::Facts().productName = product;
    EXPECT_EQ(VelmoUtil::GetShortenedAndCleanedGameName(), expected) << product;
  }
}

TEST_F(VelmoUtilTest, OnTheMainThreadTheFirstValueWinsAndArrivesThroughTheDispatcher) {
  ThreadDispatcher::Init();
  int registrations = 0;
  std::function<void(int)> callback;
  auto task = VelmoUtil::ConvertToTaskOnMainThread<int>([&](std::function<void(int)> cb) {
    ++registrations;
    callback = std::move(cb);
  });
  EXPECT_EQ(registrations, 1) << "registered at once, before anyone awaits";
  const auto mainThread = std::this_thread::get_id();
  Loop().BeginExternalWork();
  std::thread sdk([&] {
    // Both values come from a foreign thread; the awaiting code must see 7 and never the later 8.
    callback(7);
    callback(8);
    Loop().EndExternalWork();
  });
  // The task and the thread id are passed as parameters because those are kept in the coroutine's
  // own frame, while captures would live in the lambda object.
  auto awaited = [](engine::Task<int> t, std::thread::id main) -> engine::Task<int> {
    int value = co_await std::move(t);
    EXPECT_EQ(std::this_thread::get_id(), main);
    co_return value;
  };
  EXPECT_EQ(engine::RunToCompletion(awaited(std::move(task), mainThread)), 7);
  sdk.join();
}

TEST_F(VelmoUtilTest, WithoutADispatcherHostTheMainThreadTaskWaits) {
  bool finished = false;
  // The callback fires during registration, so the value is there from the start; only the missing
  // host keeps the task from finishing.
  engine::SpawnWith<int>(VelmoUtil::ConvertToTaskOnMainThread<int>([](std::function<void(int)> cb) { cb(1); }),
                         [&](std::exception_ptr, std::optional<int>) { finished = true; });
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_FALSE(finished);
  ThreadDispatcher::Init();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(finished);
}

TEST_F(VelmoUtilTest, ThePlainTaskIsCompletedByTheCallbackItselfFirstValueWinning) {
  auto task = VelmoUtil::ConvertToTask<std::string>([](std::function<void(std::string)> cb) {
    cb("first");
    cb("second");
  });
  EXPECT_EQ(engine::RunToCompletion(std::move(task)), "first");
}

}  // namespace
