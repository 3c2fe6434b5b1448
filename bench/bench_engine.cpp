// One frame of the engine with many scene objects, and the main loop's own cross-thread posting.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <thread>

#include "platform/engine/Engine.h"

namespace {

class Spinner : public engine::Behaviour {
 public:
  void Update() override { angle_ += engine::Loop().DeltaTime(); }

 private:
  float angle_ = 0;
};

struct BootedEngine {
  BootedEngine() {
    engine::EngineLog::SetEcho(false);
    folder = std::filesystem::temp_directory_path() / ("velmo-bench-" + std::to_string(::getpid()));
    engine::EngineOptions options;
    options.dataFolder = folder;
    engine::Engine::Boot(options);
  }
  ~BootedEngine() {
    engine::Engine::Shutdown();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
};

void BM_FrameWithSceneObjects(benchmark::State& state) {
  BootedEngine booted;
  for (int i = 0; i < state.range(0); ++i)
    engine::GameObject::Create("object" + std::to_string(i))->AddComponent<Spinner>();
  auto& loop = engine::Loop();
  auto& clock = *engine::Engine::Current().manualClock();
  loop.RunFrame();  // starts every object
  for (auto _ : state) {
    clock.Advance(std::chrono::milliseconds(16));
    loop.RunFrame();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithSceneObjects)->Arg(1000);

void BM_PostFromThreads(benchmark::State& state) {
  BootedEngine booted;
  auto& loop = engine::Loop();
  const int threads = int(state.range(0));
  constexpr int kEach = 10000;
  for (auto _ : state) {
    std::atomic<int> ran{0};
    std::vector<std::thread> producers;
    for (int t = 0; t < threads; ++t)
      producers.emplace_back([&] {
        for (int i = 0; i < kEach; ++i) loop.Post([&ran] { ran.fetch_add(1, std::memory_order_relaxed); });
      });
    while (ran.load() < threads * kEach) loop.RunFrame();
    for (auto& p : producers) p.join();
  }
  state.SetItemsProcessed(state.iterations() * threads * kEach);
}
BENCHMARK(BM_PostFromThreads)->Arg(8)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
