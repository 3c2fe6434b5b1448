// The online screens' cost per frame and per repaint, each beside the frame of an empty scene.
#include "apps/LocalOnlineServer.h"
#include "apps/MainScene.h"
#include "bench/BenchSupport.h"
#include "online/AvatarManager.h"
#include "platform/engine/UiTreeText.h"
#include "screens/LeaderboardWindow.h"
#include "screens/TabbedPane.h"

namespace {

using bench_support::ClearTree;
using bench_support::Frame;

gameserver::ApiLeaderboardRecordList Ranking(int shift) {
  gameserver::ApiLeaderboardRecordList list;
  for (int i = 0; i < 100; ++i) {
    gameserver::ApiLeaderboardRecord record;
    record.Score = std::to_string(100000 - i * 7 + shift);
    record.Rank = std::to_string(i + 1);
    record.Metadata = R"({"nickname":"Player)" + std::to_string((i + shift) % 100) + R"(","avatar":)" +
                      std::to_string(i % 12) + "}";
    list.Records.push_back(record);
  }
  return list;
}

void BM_EmptySceneFrame(benchmark::State& state) {
  bench_support::BootedEngine booted("velmo-bench-screens");
  auto& loop = engine::MainLoop::Current();
  auto& clock = *engine::Engine::Current().manualClock();
  for (auto _ : state) Frame(loop, clock);
}
BENCHMARK(BM_EmptySceneFrame);

// The main scene with its online objects on the in-process server and the leaderboard open
// with a full ranking.
struct OpenLeaderboard {
  explicit OpenLeaderboard(const char* name) : booted(name) {
    ClearTree();
    sudoku::AvatarManager::SetSelectedAvatar(3);
    sudoku::AvatarManager::SaveNickname("Player7");
    server = std::make_unique<sudoku::LocalOnlineServer>();
    scene = std::make_unique<sudoku::MainScene>();
    auto& loop = engine::MainLoop::Current();
    loop.RunFrame();
    scene->tabbedPane->SelectTab(sudoku::TabbedPane::LeaderboardTab, false);
    scene->leaderboard->UpdateUI(Ranking(0));
    scene->leaderboard->HighlightNonCompetetiveUser("250", "40", 3, "Player7");
  }
  ~OpenLeaderboard() {
    scene.reset();
    server.reset();
    ClearTree();
  }
  bench_support::BootedEngine booted;
  std::unique_ptr<sudoku::LocalOnlineServer> server;
  std::unique_ptr<sudoku::MainScene> scene;
};

void BM_MainSceneFrameWithOpenLeaderboard(benchmark::State& state) {
  OpenLeaderboard open("velmo-bench-screens");
  auto& loop = engine::MainLoop::Current();
  auto& clock = *engine::Engine::Current().manualClock();
  for (auto _ : state) Frame(loop, clock);
}
BENCHMARK(BM_MainSceneFrameWithOpenLeaderboard);

// Every row refilled with changed texts, repainted in the theme, and read as a person sees it.
void BM_LeaderboardFullRepaint(benchmark::State& state) {
  OpenLeaderboard open("velmo-bench-screens");
  auto rankings = std::vector{Ranking(1), Ranking(2)};
  size_t n = 0;
  auto& window = *open.scene->leaderboard;
  for (auto _ : state) {
    window.UpdateUI(rankings[n++ % 2]);
    window.SetObjectColor();
    benchmark::DoNotOptimize(engine::UiTreeText::Visible(*window.canvas));
  }
}
BENCHMARK(BM_LeaderboardFullRepaint);

}  // namespace

BENCHMARK_MAIN();
