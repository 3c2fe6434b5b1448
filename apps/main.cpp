// The app: boots the engine on the real clock with the load hooks and the first scene.
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "app/AppBootstrap.h"
#include "platform/engine/Engine.h"

namespace {
std::atomic<bool> g_stop{false};
void OnSignal(int) { g_stop = true; }
}  // namespace

int main(int argc, char** argv) {
  bool once = false;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--once") == 0) once = true;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  const char* home = std::getenv("HOME");
  engine::EngineOptions options;
  options.manualClock = false;
  options.dataFolder = std::filesystem::path(home ? home : ".") / ".local/share/velmo-sudoku";
  auto& eng = engine::Engine::Boot(options);
  sudoku::RegisterAppBootstrap();
  eng.Start(sudoku::FirstSceneName());
  if (once) {
    engine::MainLoop::Current().RunFor(std::chrono::milliseconds(200));
  } else {
    std::atomic<bool> stop{false};
    std::thread watcher([&] {
      while (!g_stop && !engine::Application::QuitRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      stop = true;
    });
    engine::MainLoop::Current().RunRealtime(stop);
    watcher.join();
  }
  engine::Application::Quit();
  engine::Engine::Shutdown();
  std::cout << "bye" << std::endl;
  return 0;
}
