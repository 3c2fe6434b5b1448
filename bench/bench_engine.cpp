// One frame of the engine with many scene objects, and the main loop's own cross-thread posting.
#include "bench/BenchSupport.h"

namespace {

class Spinner : public engine::Behaviour {
 public:
  // Storing the sum in a member gives each update a small write to the object's own memory.
  void Update() override { angle_ += engine::MainLoop::Current().DeltaTime(); }

 private:
  float angle_ = 0;
};

void BM_FrameWithSceneObjects(benchmark::State& state) {
  bench_support::BootedEngine booted("velmo-bench");
  for (int i = 0; i < state.range(0); ++i)
    engine::GameObject::Create("object" + std::to_string(i))->AddComponent<Spinner>();
  auto& loop = engine::MainLoop::Current();
  auto& clock = *engine::Engine::Current().manualClock();
  // Runs before the timed loop, so the one-off start work is not counted in the first measured
  // frame.
  loop.RunFrame();  // starts every object
  for (auto _ : state) {
    clock.Advance(std::chrono::milliseconds(16));
    loop.RunFrame();
  }
  // Counts one item per object per frame: with Arg(1000), 10 frames make 10,000 items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithSceneObjects)->Arg(1000);

void BM_PostFromThreads(benchmark::State& state) {
  bench_support::BootedEngine booted("velmo-bench");
  auto& loop = engine::MainLoop::Current();
  bench_support::PostFromThreads(state, 10000, [&loop](std::function<void()> action) { loop.Post(std::move(action)); });
}
// Wall time is used because CPU time covers by default only the main thread and would miss the
// posting threads.
BENCHMARK(BM_PostFromThreads)->Arg(8)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
