/*
 * Puts the engine's static state back to a clean start, boots it on a manual clock, and shuts it
 * down at the end; Restart goes through the same Boot, so both runs share one data folder.
 */
#include "tests/support/EngineFixture.h"

namespace testing_support {

EngineFixture::EngineFixture() {
  engine::EngineLog::SetEcho(false);
  engine::Application::Reset();
  engine::LoadHooks::Clear();
  Boot();
}

EngineFixture::~EngineFixture() {
  engine::Engine::Shutdown();
  engine::SetAtomicWriteFaultForTesting(nullptr);
}

void EngineFixture::Boot() {
  engine::EngineOptions options;
  options.manualClock = true;
  options.dataFolder = data_.Path() / "data";
  engine::Engine::Boot(options);
}

void EngineFixture::Restart() {
  engine::Engine::Shutdown();
  Boot();
}

}  // namespace testing_support
