#include "platform/android/Process.h"

#include <unistd.h>

#include <atomic>
#include <mutex>

namespace android {
namespace {
std::atomic<bool> g_killed{false};
std::mutex g_mutex;
std::vector<Intent> g_started;
}  // namespace

int Process::myPid() { return static_cast<int>(getpid()); }

void Process::killProcess(int pid) {
  // Only the own process can be ended from here, as on a device.
  if (pid == myPid()) g_killed = true;
}

bool Process::Killed() { return g_killed; }

void Process::RecordStarted(const Intent& intent) {
  std::lock_guard lock(g_mutex);
  g_started.push_back(intent);
}

std::vector<Intent> Process::StartedActivities() {
  std::lock_guard lock(g_mutex);
  return g_started;
}

void Process::ResetForTesting() {
  g_killed = false;
  std::lock_guard lock(g_mutex);
  g_started.clear();
}

}  // namespace android
