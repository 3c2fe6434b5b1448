#pragma once
#include <string>

namespace sudoku {

// Registers the game's scenes and the engine load hooks of the game and of the service runtime.
// Call once after the engine has booted and before it starts the first scene.
void RegisterAppBootstrap();
class MainScene;
// The main scene's objects while it is loaded, or null.
MainScene* CurrentMainScene();
// Lets go of the main scene's objects; call before the engine shuts down.
void ReleaseMainScene();
// The scene the app opens with.
std::string FirstSceneName();
// Points every service address at the back end at baseUrl, gives the runtime the local game id
// and starts the back-end facade with fixed stand-in attribution ids. Once the services are up,
// the first scene's SampleVelmoApi runs its calls.
void StartBackEnd(const std::string& baseUrl);

}  // namespace sudoku
