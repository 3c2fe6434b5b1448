#pragma once
#include "Runtime/Utilities/SingleInstance.h"
#include "platform/engine/GameObject.h"

namespace Velmo::Utilities {

// A single object that outlives scene loads: a later copy destroys its whole scene object
// without a word, the first one is kept across scene loads.
template <class T>
class PersistentSingleton : public SingleInstance<T> {
 public:
  void Awake() override {
    if (!this->TryClaim()) engine::GameObject::Destroy(this->gameObject());
    engine::GameObject::DontDestroyOnLoad(this->gameObject());
  }
};

}  // namespace Velmo::Utilities
