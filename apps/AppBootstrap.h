#pragma once
#include <functional>
#include <string>

namespace sudoku {

class MainScene;
class StartupPanel;

// What the composition root hands the first scene.
struct AppBootstrapOptions {
  // Players the back end registered in this run, for the start-up panel; may be empty.
  std::function<int()> registrationsThisRun;
};

// Registers the game's scenes and the engine load hooks of the game and of the service runtime.
// The first scene holds the runtime's start-up (`AppInitializer`, created ahead of every other
// object, with the app's settings), the main menu and the start-up panel below it. Call once
// after the engine has booted and before it starts the first scene.
void RegisterAppBootstrap(AppBootstrapOptions options = {});
// The main scene's objects while it is loaded, or null.
MainScene* CurrentMainScene();
// The start-up panel of the first scene while it is loaded, or null.
StartupPanel* CurrentStartupPanel();
// Lets go of the main scene's objects; call before the engine shuts down.
void ReleaseMainScene();
// The scene the app opens with.
std::string FirstSceneName();
// Points every service address at the back end at baseUrl and has the scene's demo component
// run its calls once the back-end services are up (the start-up's back-end step starts them).
// Call before the first scene starts.
void UseBackEnd(const std::string& baseUrl);

}  // namespace sudoku
