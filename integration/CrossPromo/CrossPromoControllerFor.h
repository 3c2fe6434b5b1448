#pragma once
#include "Runtime/Utilities/SingleInstance.h"
#include "integration/CrossPromo/CrossPromoControllerCore.h"
#include "platform/engine/GameObject.h"

namespace VelmoStudio::VelmoLibs::CrossPromo {

// The cross-promotion controller of one class T: its own single instance, kept across scene
// changes; a later one destroys itself before it starts.
template <class T>
class CrossPromoControllerFor : public Velmo::Utilities::SingleInstance<T, CrossPromoControllerCore> {
 public:
  static T* Instance() { return Velmo::Utilities::SingleInstance<T, CrossPromoControllerCore>::Live(); }

  void Awake() override {
    if (!this->TryClaim()) {
      engine::Behaviour::Destroy(*this);
      return;
    }
    engine::GameObject::DontDestroyOnLoad(this->gameObject());
  }

  void Start() override {
    if (Instance() == this) CrossPromoControllerCore::Start();
  }
};

}  // namespace VelmoStudio::VelmoLibs::CrossPromo
