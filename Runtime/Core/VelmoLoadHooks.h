#pragma once

namespace Velmo::Core {

// The runtime's engine load hooks. The engine finds no hooks by itself, so the app registers
// these once at start, before the engine starts its first scene.
class VelmoLoadHooks {
 public:
  // Before the first scene loads: a pending local-data wipe is finished, then QA log delivery
  // reads its switch. After the first scene has loaded, before its objects start: the runtime's
  // ThreadDispatcher host is created.
  static void Register();
};

}  // namespace Velmo::Core
