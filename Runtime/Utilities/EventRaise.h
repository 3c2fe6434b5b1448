#pragma once
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/engine/SubscriberList.h"

namespace Velmo::Utilities {

// Runs every handler of the event; when one threw, the first failure is thrown afterwards (as
// a std::runtime_error naming the handler), so the raising operation fails with it.
template <class... Args>
void RaiseOrThrow(const engine::SubscriberList<Args...>& event, Args... args) {
  std::optional<std::string> failure;
  event.RaiseEach(
      [&failure](const std::string& label, const std::string& message) {
        if (!failure) failure = label + ": " + message;
      },
      args...);
  if (failure) throw std::runtime_error(*failure);
}

}  // namespace Velmo::Utilities
