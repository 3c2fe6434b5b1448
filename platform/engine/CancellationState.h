#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace engine {

namespace detail {
// What a cancellation source and its tokens and registrations share.
struct CancellationState {
  std::mutex mutex;
  bool canceled = false;
  std::string reason;  // set by the cancel
  std::map<uint64_t, std::function<void()>> callbacks;
  uint64_t nextId = 1;
};
}  // namespace detail

}  // namespace engine
