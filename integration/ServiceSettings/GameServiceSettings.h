#pragma once
#include "Runtime/Utilities/AppInitializer.h"

namespace sudoku {

// The first scene's object that carries the game's settings for the service runtime: the ad and
// segmentation behaviours the start-up component is handed, and the audience-network behaviour.
// It is kept across scene loads, since the ad settings are applied only when the ad service
// starts, after consent, which may come after the first scene has gone.
class GameServiceSettings {
 public:
  static constexpr const char* ObjectName = "VelmoServiceSettings";
  // Makes the object with its three behaviours and names the two configuration behaviours in the
  // start-up component's settings.
  static void AddTo(Velmo::Utilities::AppInitializer::SceneSettings& settings);
};

}  // namespace sudoku
