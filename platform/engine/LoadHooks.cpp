/*
 * Keeps one process-wide list of start-up callbacks and runs those of a requested stage in
 * registration order.
 */
#include "platform/engine/LoadHooks.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {
struct Hook {
  LoadStage stage;
  std::string name;
  std::function<void()> run;
};
std::mutex g_hookMutex;
std::vector<Hook>& Hooks() {
  static std::vector<Hook> hooks;
  return hooks;
}
}  // namespace

void LoadHooks::Register(LoadStage stage, std::string name, std::function<void()> hook) {
  std::lock_guard lock(g_hookMutex);
  Hooks().push_back({stage, std::move(name), std::move(hook)});
}

void LoadHooks::Run(LoadStage stage) {
  // Hooks run from a copy with the lock released, so one may call Register without deadlock; a
  // hook added meanwhile misses this run.
  std::vector<Hook> hooks;
  {
    std::lock_guard lock(g_hookMutex);
    hooks = Hooks();
  }
  for (auto& hook : hooks)
    if (hook.stage == stage) hook.run();
}

void LoadHooks::Clear() {
  std::lock_guard lock(g_hookMutex);
  Hooks().clear();
}

}  // namespace engine
