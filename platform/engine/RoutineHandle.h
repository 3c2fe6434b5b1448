#pragma once
#include <cstdint>

namespace engine {

// Names one started routine; stale once it ends or is stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  uint64_t Id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  bool operator==(const RoutineHandle&) const = default;
  // True while the routine has not ended or been stopped.
  bool IsRunning() const;

 private:
  uint64_t id_ = 0;
};

}  // namespace engine
