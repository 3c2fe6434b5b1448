#pragma once
#include <cstdint>
#include <memory>

#include "platform/engine/CancellationState.h"

namespace engine {

// Ends one callback registered on a token; disposing it (or destroying it) unregisters.
class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(std::weak_ptr<detail::CancellationState> state, uint64_t id)
      : state_(std::move(state)), id_(id) {}
  CancellationRegistration(CancellationRegistration&& other) noexcept { *this = std::move(other); }
  CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
  ~CancellationRegistration() { Dispose(); }
  void Dispose();

 private:
  std::weak_ptr<detail::CancellationState> state_;
  uint64_t id_ = 0;
};

}  // namespace engine
