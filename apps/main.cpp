// The app: boots the engine on the real clock with the load hooks and the first scene, the game
// server and the back end running in process, and shows the main menu in the terminal.
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <thread>

#include "Runtime/Privacy/VelmoConsentState.h"
#include "apps/AppBootstrap.h"
#include "apps/LocalBackEnd.h"
#include "apps/LocalOnlineServer.h"
#include "apps/TerminalView.h"
#include "platform/android/AndroidBridge.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/UiTreeText.h"

namespace {
std::atomic<bool> g_stop{false};
void OnSignal(int) { g_stop = true; }

// The local consent form's answer: every purpose allowed, so online play signs in.
void AnswerConsentForm() {
  auto activity = android::AndroidBridge::CurrentActivity();
  auto device = activity.getSharedPreferences(activity.getPackageName() + "_preferences", android::Activity::MODE_PRIVATE);
  device.edit()
      .putInt(Velmo::VelmoConsentState::KeyGdprApplies, 1)
      .putString(Velmo::VelmoConsentState::KeyTcString, "CPlocal")
      .putString(Velmo::VelmoConsentState::KeyPurposeConsents, "1111111111")
      .commit();
  Velmo::VelmoConsentState::PublishFromDevice();
}
}  // namespace

int main(int argc, char** argv) {
  bool once = false;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--once") == 0) once = true;
  bool terminal = !once && isatty(STDOUT_FILENO) && isatty(STDIN_FILENO);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  // The log would write over the screen.
  if (terminal) engine::EngineLog::SetEcho(false);
  const char* home = std::getenv("HOME");
  engine::EngineOptions options;
  options.manualClock = false;
  options.dataFolder = std::filesystem::path(home ? home : ".") / ".local/share/velmo-sudoku";
  auto& eng = engine::Engine::Boot(options);
#ifdef VELMO_DEVELOPMENT_BUILD
  engine::Application::Facts().isDevelopmentBuild = true;
#endif
  auto server = std::make_unique<sudoku::LocalOnlineServer>();
  std::unique_ptr<sudoku::LocalBackEnd> backEnd;
  try {
    backEnd = std::make_unique<sudoku::LocalBackEnd>();
  } catch (const std::exception& error) {
    std::cerr << "sudoku: " << error.what() << std::endl;
    server.reset();
    engine::Engine::Shutdown();
    return 1;
  }
  sudoku::RegisterAppBootstrap();
  eng.Start(sudoku::FirstSceneName());
  AnswerConsentForm();
  sudoku::StartBackEnd(backEnd->BaseUrl());
  auto& loop = engine::MainLoop::Current();
  if (once) {
    loop.RunFor(std::chrono::milliseconds(1500));
    std::cout << engine::EscapeControls(engine::UiTreeText::Visible(engine::UiNode::SceneRoot())) << std::flush;
  } else {
    std::unique_ptr<apps::TerminalView> view;
    std::string printed;
    if (terminal) view = std::make_unique<apps::TerminalView>(engine::UiNode::SceneRoot(), [] { g_stop = true; });
    int handler = loop.AddPhaseHandler(engine::MainLoop::Phase::LateUpdate, [&] {
      if (view) {
        view->Poll();
        return;
      }
      // Other players' nicknames are in it: their control characters must not reach the terminal.
      auto text = engine::EscapeControls(engine::UiTreeText::Visible(engine::UiNode::SceneRoot()));
      if (text != printed) std::cout << (printed = text) << "----" << std::endl;
    });
    std::atomic<bool> stop{false};
    std::thread watcher([&] {
      while (!g_stop && !engine::Application::QuitRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      stop = true;
    });
    loop.RunRealtime(stop);
    watcher.join();
    loop.RemovePhaseHandler(handler);
    view.reset();
  }
  engine::Application::Quit();
  sudoku::ReleaseMainScene();
  server.reset();
  engine::Engine::Shutdown();
  backEnd.reset();
  if (!terminal) std::cout << "bye" << std::endl;
  return 0;
}
