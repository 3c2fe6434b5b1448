#pragma once
// What the benchmarks share: an engine booted on a throw-away data folder, and a run of actions
// posted from producer threads while the main loop runs frames until all of them have run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/UiNode.h"

namespace bench_support {

struct BootedEngine {
  explicit BootedEngine(const std::string& name) {
    engine::EngineLog::SetEcho(false);
    folder = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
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

// One frame of a 60 Hz app on the manual clock.
inline void Frame(engine::MainLoop& loop, engine::ManualClock& clock) {
  clock.Advance(std::chrono::milliseconds(16));
  loop.RunFrame();
}

// Takes every screen's layout out of the scene's UI tree.
inline void ClearTree() {
  auto& root = engine::UiNode::SceneRoot();
  while (!root.children().empty()) root.children().back()->Detach();
}

// Each of state.range(0) threads posts `each` actions through `post`; the main loop runs frames
// until every action has run. Reports actions per second.
inline void PostFromThreads(benchmark::State& state, int each,
                            const std::function<void(std::function<void()>)>& post) {
  auto& loop = engine::MainLoop::Current();
  const int threads = int(state.range(0));
  for (auto _ : state) {
    std::atomic<int> ran{0};
    std::vector<std::thread> producers;
    for (int t = 0; t < threads; ++t)
      producers.emplace_back([&] {
        for (int i = 0; i < each; ++i) post([&ran] { ran.fetch_add(1, std::memory_order_relaxed); });
      });
    while (ran.load(std::memory_order_relaxed) < threads * each) loop.RunFrame();
    for (auto& p : producers) p.join();
  }
  state.SetItemsProcessed(state.iterations() * threads * each);
}

}  // namespace bench_support
