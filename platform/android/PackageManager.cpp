/*
 * Finds a launch intent by comparing names with the manager's own package, unless a process-wide
 * failure is set.
 */
#include "platform/android/PackageManager.h"

#include <mutex>
#include <stdexcept>

namespace android {
namespace {
std::mutex g_mutex;
std::optional<std::string> g_failure;
}  // namespace

std::optional<Intent> PackageManager::getLaunchIntentForPackage(const std::string& packageName) const {
  {
    std::lock_guard lock(g_mutex);
    // Comes before the name test, so a set failure also hits packages that aren't installed.
    if (g_failure) throw std::runtime_error(*g_failure);
  }
  if (packageName != ownPackage_) return std::nullopt;
  return Intent(packageName);
}

void PackageManager::SetFailure(std::optional<std::string> message) {
  std::lock_guard lock(g_mutex);
  g_failure = std::move(message);
}

}  // namespace android
