/*
 * Keeps one text for the whole process behind a mutex; each set replaces it.
 */
#include "platform/android/ClipboardManager.h"

#include <mutex>

namespace android {
namespace {
struct State {
  std::mutex mutex;
  std::string text;
};
State& Shared() {
  static State state;
  return state;
}
}  // namespace

void ClipboardManager::setText(const std::string& text) {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  state.text = text;
}

std::string ClipboardManager::getText() {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  // The copy is made while the lock is held, so a concurrent setText can't tear it.
  return state.text;
}

void ClipboardManager::ResetForTesting() {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  state.text.clear();
}

}  // namespace android
