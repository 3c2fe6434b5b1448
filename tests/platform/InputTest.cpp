/*
 * Checks in which frame a back key press becomes visible, by sampling it from an Update handler,
 * and that a press is gone after an engine restart.
 */
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "tests/support/EngineFixture.h"

namespace {

class InputTest : public testing_support::EngineFixture {};

TEST_F(InputTest, TheBackKeyIsDownForTheNextFrameOnly) {
  std::vector<bool> seen;
  int handler = Loop().AddPhaseHandler(engine::MainLoop::Phase::Update, [&] { seen.push_back(engine::Input::GetBackKeyDown()); });
  engine::Input::PressBackKey();
  EXPECT_FALSE(engine::Input::GetBackKeyDown()) << "not before the frame that sees it";
  Frame();
  Frame();
  Loop().Post([] { engine::Input::PressBackKey(); });  // pressed during a frame: the next one sees it
  Frame();
  Frame();
  Loop().RemovePhaseHandler(handler);
  // One sample per frame: the press before frame 1 shows in frame 1, the one posted in frame 3
  // shows in frame 4.
  EXPECT_EQ(seen, (std::vector<bool>{true, false, false, true}));
}

TEST_F(InputTest, APressDoesNotOutliveItsEngine) {
  engine::Input::PressBackKey();
  Restart();
  Frame();
  EXPECT_FALSE(engine::Input::GetBackKeyDown());
}

}  // namespace
