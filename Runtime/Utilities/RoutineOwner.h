#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/engine/GameObject.h"

namespace Velmo::Utilities {

// The owner a routine is started on: a component, possibly missing or already destroyed. A
// weak form lets callers name an owner that may have been freed since.
class RoutineOwner {
 public:
  RoutineOwner() = default;
  RoutineOwner(std::nullptr_t) {}
  RoutineOwner(engine::Behaviour* owner) : raw_(owner) {}
  RoutineOwner(std::weak_ptr<engine::Behaviour> owner) : weak_(std::move(owner)), isWeak_(true) {}
  template <class B, class = std::enable_if_t<std::is_base_of_v<engine::Behaviour, B>>>
  RoutineOwner(const std::shared_ptr<B>& owner) : RoutineOwner(std::weak_ptr<engine::Behaviour>(owner)) {}

  // The owner while it is alive, else null.
  engine::Behaviour* Alive() const;

 private:
  engine::Behaviour* raw_ = nullptr;
  std::weak_ptr<engine::Behaviour> weak_;
  bool isWeak_ = false;
};

}  // namespace Velmo::Utilities
