#pragma once
#include "Runtime/Utilities/PersistentSingleton.h"

namespace Velmo::Utilities {

// Base of the runtime's single persistent scene objects: the first object of type T becomes
// `instance()` and survives scene loads; a later one destroys its whole scene object, silently.
// A subclass that overrides Awake calls this one first.
template <class T>
class SingletonBehaviour : public Velmo::Utilities::PersistentSingleton<T> {
 public:
  // The one live object of type T, or null.
  static T* instance() { return Velmo::Utilities::SingleInstance<T>::Live(); }
};

}  // namespace Velmo::Utilities
