#pragma once
#include <chrono>

#include "platform/engine/Clock.h"

namespace engine {

// The real steady clock of the machine.
class SteadyClock final : public Clock {
 public:
  SteadyClock();
  Duration Elapsed() const override;
  std::chrono::system_clock::time_point UtcNow() const override;
  std::chrono::seconds LocalOffset() const override;
  bool IsManual() const override { return false; }

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
