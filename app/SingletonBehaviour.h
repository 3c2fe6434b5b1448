#pragma once
#include "Runtime/Utilities/SingleInstance.h"
#include "platform/engine/EngineLog.h"

namespace sudoku {

// Base of the game's single scene objects: the first object of type T becomes `instance()`; a
// later one loses its component (not its scene object) with a warning. Surviving scene loads is
// left to each subclass. A subclass that overrides Awake calls this one first; its own steps
// still run on a duplicate, whose component goes at the end of the frame.
template <class T>
class SingletonBehaviour : public Velmo::Utilities::SingleInstance<T> {
 public:
  // The one live object of type T, or null.
  static T* instance() { return Velmo::Utilities::SingleInstance<T>::Live(); }

  void Awake() override {
    if (this->TryClaim()) return;
    engine::EngineLog::Warning("An instance of this singleton already exists.");
    engine::Behaviour::Destroy(*this);
  }
};

}  // namespace sudoku
