#pragma once
#include <string>

namespace sudoku {

// Registers the game's scenes and the engine load hooks of the game and of the service runtime.
// Call once after the engine has booted and before it starts the first scene.
void RegisterAppBootstrap();
// The scene the app opens with.
std::string FirstSceneName();

}  // namespace sudoku
