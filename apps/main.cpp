// The app: boots the engine on the real clock with the load hooks and the first scene, the game
// server and the back end running in process, runs the runtime's start-up on the local SDK
// stand-ins and shows the main menu and the start-up panel in the terminal. A launcher process
// around it starts the app again when it relaunches itself.
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "apps/AppBootstrap.h"
#include "apps/AppRelaunch.h"
#include "apps/ConsentFormScreen.h"
#include "apps/LocalBackEnd.h"
#include "apps/LocalContentServer.h"
#include "apps/LocalOnlineServer.h"
#include "apps/LocalStandIns.h"
#include "apps/StartupPanel.h"
#include "apps/TerminalView.h"
#include "integration/CrossPromo/CrossPromoControllerCore.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/UiTreeText.h"

namespace {
std::atomic<bool> g_stop{false};
void OnSignal(int) { g_stop = true; }

volatile sig_atomic_t g_child = 0;
void ForwardSignal(int signal) {
  if (g_child > 0) kill(static_cast<pid_t>(g_child), signal);
}

// Long enough for a consent SDK that never answers: its step gives up after a minute.
constexpr auto kOnceLimit = std::chrono::seconds(90);

// Other players' nicknames are in it: their control characters must not reach the terminal.
std::string VisibleTree() { return engine::EscapeControls(engine::UiTreeText::Visible(engine::UiNode::SceneRoot())); }

bool StartupFinished() {
  auto* panel = sudoku::CurrentStartupPanel();
  return panel && panel->Finished();
}

int RunApp(int argc, char** argv) {
  bool once = false;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--once") == 0) once = true;
  bool terminal = !once && isatty(STDOUT_FILENO) && isatty(STDIN_FILENO);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  // The log would write over the screen.
  if (terminal) engine::EngineLog::SetEcho(false);
  const char* home = std::getenv("HOME");
  const auto share = std::filesystem::path(home ? home : ".") / ".local/share";
  engine::EngineOptions options;
  options.manualClock = false;
  options.dataFolder = share / "velmo-sudoku";
  auto& eng = engine::Engine::Boot(options);
#ifdef VELMO_DEVELOPMENT_BUILD
  engine::Application::Facts().isDevelopmentBuild = true;
#endif
  auto server = std::make_unique<sudoku::LocalOnlineServer>();
  std::unique_ptr<sudoku::LocalBackEnd> backEnd;
  std::unique_ptr<sudoku::LocalContentServer> content;
  try {
    // Beside the app's data folder, not in it: a data deletion wipes that folder.
    backEnd = std::make_unique<sudoku::LocalBackEnd>(share / "velmo-sudoku-back-end");
    content = std::make_unique<sudoku::LocalContentServer>();
  } catch (const std::exception& error) {
    std::cerr << "sudoku: " << error.what() << std::endl;
    server.reset();
    engine::Engine::Shutdown();
    return 1;
  }
  sudoku::RegisterAppBootstrap({[&backEnd] { return backEnd->RegistrationsThisRun(); }});
  // A person at the terminal answers the consent forms; without one the script does.
  sudoku::LocalStandIns::Script(terminal ? sudoku::LocalStandIns::FormAnswer::Person
                                         : sudoku::LocalStandIns::FormAnswer::Script);
  sudoku::UseBackEnd(backEnd->BaseUrl());
  VelmoStudio::VelmoLibs::CrossPromo::CrossPromoControllerCore::SetServerAddress(content->BaseUrl());
  eng.Start(sudoku::FirstSceneName());
  auto& loop = engine::MainLoop::Current();
  std::atomic<bool> stop{false};
  std::unique_ptr<apps::TerminalView> view;
  std::string printed;
  if (terminal)
    view = std::make_unique<apps::TerminalView>(
        engine::UiNode::SceneRoot(), [] { g_stop = true; },
        std::vector<apps::TerminalView::Cover>{{sudoku::ConsentFormScreen::kNodeName, &sudoku::ConsentFormScreen::Dismiss}});
  const auto started = std::chrono::steady_clock::now();
  int handler = loop.AddPhaseHandler(engine::MainLoop::Phase::LateUpdate, [&] {
    if (g_stop || sudoku::AppRelaunch::LoopShouldEnd()) stop = true;
    if (once) {
      if (StartupFinished() || std::chrono::steady_clock::now() - started > kOnceLimit) stop = true;
      return;
    }
    if (view) {
      view->Poll();
      return;
    }
    auto text = VisibleTree();
    if (text != printed) std::cout << (printed = text) << "----" << std::endl;
  });
  loop.RunRealtime(stop);
  loop.RemovePhaseHandler(handler);
  view.reset();
  sudoku::ConsentFormScreen::Reset();
  if (once) std::cout << VisibleTree() << std::flush;
  const bool relaunch = sudoku::AppRelaunch::Requested();
  // A killed process runs no quit callbacks.
  if (!relaunch) engine::Application::Quit();
  sudoku::ReleaseMainScene();
  server.reset();
  engine::Engine::Shutdown();
  backEnd.reset();
  content.reset();
  if (relaunch) return sudoku::AppRelaunch::ExitCode;
  if (!terminal) std::cout << "bye" << std::endl;
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  // The launcher: runs the app in a child process, and again in a new one when it relaunched
  // itself. Nothing else runs here, so forking is safe.
  for (;;) {
    pid_t child = fork();
    if (child < 0) return RunApp(argc, argv);
    if (child == 0) return RunApp(argc, argv);
    g_child = child;
    std::signal(SIGINT, SIG_IGN);  // the terminal's interrupt reaches the app itself
    std::signal(SIGTERM, ForwardSignal);
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
      if (errno != EINTR) return 1;
    g_child = 0;
    if (WIFEXITED(status) && WEXITSTATUS(status) == sudoku::AppRelaunch::ExitCode) continue;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
}
