#pragma once
#include <gtest/gtest.h>

#include <chrono>

#include "platform/engine/Engine.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Task.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

// A booted engine on virtual time with a fresh data folder and a log capture.
class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture();
  ~EngineFixture() override;

  // Shuts the engine down and boots it again on the same data folder, as a restart would.
  void Restart();

  engine::Engine& Engine() { return engine::Engine::Current(); }
  engine::MainLoop& Loop() { return engine::MainLoop::Current(); }
  engine::ManualClock& Clock() { return *engine::Engine::Current().manualClock(); }
  void RunFor(engine::Duration d) { Loop().RunFor(d); }
  [[nodiscard]] bool RunUntilIdle() { return Loop().RunUntilIdle(); }
  // Runs exactly one frame, one frame interval of virtual time after the last.
  void Frame() {
    Clock().Advance(Loop().FrameInterval());
    Loop().RunFrame();
  }
  // Virtual seconds since the engine started.
  double Now() { return Loop().RealtimeSinceStartup(); }

  TempFolder data_;
  LogCapture log_;

 private:
  void Boot();
};

}  // namespace testing_support
