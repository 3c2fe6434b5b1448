// The cost per frame of the game's service objects in the main scene (the remote-value
// controller, sound player, audio ads, ad rules, connectivity watch with its offline popup, the
// watch-ad popup and the settings with the privacy-rights screens), beside the same main scene
// without them and the frame of an empty scene, all in one run.
#include "apps/MainScene.h"
#include "apps/ServiceObjects.h"
#include "bench/BenchSupport.h"
#include "platform/engine/GameObject.h"

namespace {

using bench_support::ClearTree;
using bench_support::Frame;

void BM_EmptySceneFrame(benchmark::State& state) {
  bench_support::BootedEngine booted("velmo-bench-services");
  auto& loop = engine::MainLoop::Current();
  auto& clock = *engine::Engine::Current().manualClock();
  for (auto _ : state) Frame(loop, clock);
}
BENCHMARK(BM_EmptySceneFrame);

// The main menu's screens without online play, with or without the service objects.
void MainSceneFrame(benchmark::State& state, bool services) {
  bench_support::BootedEngine booted("velmo-bench-services");
  ClearTree();
  auto scene = std::make_unique<sudoku::MainScene>(sudoku::MainScene::Options{.online = false, .services = services});
  auto& loop = engine::MainLoop::Current();
  auto& clock = *engine::Engine::Current().manualClock();
  Frame(loop, clock);
  for (auto _ : state) Frame(loop, clock);
  scene.reset();
  ClearTree();
}

void BM_MainSceneFrame(benchmark::State& state) { MainSceneFrame(state, false); }
BENCHMARK(BM_MainSceneFrame);

void BM_MainSceneFrameWithServiceObjects(benchmark::State& state) { MainSceneFrame(state, true); }
BENCHMARK(BM_MainSceneFrameWithServiceObjects);

}  // namespace

BENCHMARK_MAIN();
