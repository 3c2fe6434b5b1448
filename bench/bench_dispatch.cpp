// Cross-thread hand-over to the main thread through the runtime's ThreadDispatcher.
#include "Runtime/Utilities/ThreadDispatcher.h"
#include "bench/BenchSupport.h"

namespace {

using Velmo::Utilities::ThreadDispatcher;

struct DispatcherEngine : bench_support::BootedEngine {
  DispatcherEngine() : BootedEngine("velmo-bench-dispatch") { ThreadDispatcher::Init(); }
};

// Producers post 10,000 actions each while the main loop runs frames until all have run.
void BM_DispatchFromThreads(benchmark::State& state) {
  DispatcherEngine booted;
  bench_support::PostFromThreads(state, 10000, [](std::function<void()> action) {
    ThreadDispatcher::AddAction(std::move(action));
  });
}
BENCHMARK(BM_DispatchFromThreads)->Arg(1)->Arg(8)->UseRealTime();

// The cost of one post alone, from the main thread, drained outside the timing.
void BM_AddAction(benchmark::State& state) {
  DispatcherEngine booted;
  int ran = 0;
  // An own count: state.iterations() is not updated inside the timed loop.
  size_t posted = 0;
  for (auto _ : state) {
    ThreadDispatcher::AddAction([&ran] { ++ran; });
    if (++posted % 4096 == 0) {
      state.PauseTiming();
      engine::MainLoop::Current().RunFrame();
      state.ResumeTiming();
    }
  }
  engine::MainLoop::Current().RunFrame();
  benchmark::DoNotOptimize(ran);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AddAction);

}  // namespace

BENCHMARK_MAIN();
