// Cross-thread hand-over to the main thread through the runtime's ThreadDispatcher.
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "Runtime/Utilities/ThreadDispatcher.h"
#include "platform/engine/Engine.h"

namespace {

using Velmo::Utilities::ThreadDispatcher;

struct BootedEngine {
  BootedEngine() {
    engine::EngineLog::SetEcho(false);
    folder = std::filesystem::temp_directory_path() / ("velmo-bench-dispatch-" + std::to_string(::getpid()));
    engine::EngineOptions options;
    options.dataFolder = folder;
    engine::Engine::Boot(options);
    ThreadDispatcher::Init();
  }
  ~BootedEngine() {
    engine::Engine::Shutdown();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
};

// Producers post 10,000 actions each while the main loop runs frames until all have run.
void BM_DispatchFromThreads(benchmark::State& state) {
  BootedEngine booted;
  auto& loop = engine::Loop();
  const int threads = int(state.range(0));
  constexpr int kEach = 10000;
  for (auto _ : state) {
    std::atomic<int> ran{0};
    std::vector<std::thread> producers;
    for (int t = 0; t < threads; ++t)
      producers.emplace_back([&ran] {
        for (int i = 0; i < kEach; ++i)
          ThreadDispatcher::AddAction([&ran] { ran.fetch_add(1, std::memory_order_relaxed); });
      });
    while (ran.load(std::memory_order_relaxed) < threads * kEach) loop.RunFrame();
    for (auto& p : producers) p.join();
  }
  state.SetItemsProcessed(state.iterations() * threads * kEach);
}
BENCHMARK(BM_DispatchFromThreads)->Arg(1)->Arg(8)->UseRealTime();

// The cost of one post alone, from the main thread, drained outside the timing.
void BM_AddAction(benchmark::State& state) {
  BootedEngine booted;
  int ran = 0;
  for (auto _ : state) {
    ThreadDispatcher::AddAction([&ran] { ++ran; });
    if (state.iterations() % 4096 == 0) {
      state.PauseTiming();
      engine::Loop().RunFrame();
      state.ResumeTiming();
    }
  }
  engine::Loop().RunFrame();
  benchmark::DoNotOptimize(ran);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AddAction);

}  // namespace

BENCHMARK_MAIN();
