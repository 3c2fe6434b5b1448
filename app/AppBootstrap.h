#pragma once
#include <string>

namespace sudoku {

// Registers the game's scenes and the engine load hooks of the app.
void RegisterAppBootstrap();
// The scene the app opens with.
std::string FirstSceneName();

}  // namespace sudoku
