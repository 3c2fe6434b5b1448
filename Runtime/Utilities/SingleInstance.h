#pragma once
#include <memory>

#include "platform/engine/GameObject.h"

namespace Velmo::Utilities {

// A component type of which one object is "the" instance. The instance is held weakly, so a
// destroyed one (or one freed with its scene) is never handed out. Base is the component it
// builds on, engine::Behaviour or a class derived from it.
template <class T, class Base = engine::Behaviour>
class SingleInstance : public Base {
 public:
  // The live instance, or null.
  static T* Live() {
    auto held = live_.lock();
    return held && held->IsAlive() ? static_cast<T*>(held.get()) : nullptr;
  }

 protected:
  // Makes this object the instance unless another live one is; true when this is the instance.
  bool TryClaim() {
    T* live = Live();
    if (live && live != this) return false;
    live_ = this->weak_from_this();
    return true;
  }

 private:
  static inline std::weak_ptr<engine::Behaviour> live_;
};

}  // namespace Velmo::Utilities
