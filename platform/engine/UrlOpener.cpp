/*
 * Keeps opened addresses in one process-wide list behind a mutex. Readers get a copy, so later
 * calls from other threads cannot change what they hold.
 */
#include "platform/engine/UrlOpener.h"

#include <mutex>

namespace engine {
namespace {

struct OpenerState {
  std::mutex mutex;
  std::vector<std::string> opened;
};

OpenerState& State() {
  // Built on first use, so calls during static initialization also work.
  static OpenerState state;
  return state;
}

}  // namespace

void UrlOpener::OpenURL(std::string_view url) {
  std::lock_guard lock(State().mutex);
  State().opened.emplace_back(url);
}

std::vector<std::string> UrlOpener::Opened() {
  std::lock_guard lock(State().mutex);
  return State().opened;
}

void UrlOpener::Clear() {
  std::lock_guard lock(State().mutex);
  State().opened.clear();
}

}  // namespace engine
