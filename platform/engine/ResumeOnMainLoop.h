#pragma once
#include <coroutine>

#include "platform/engine/MainLoop.h"

namespace engine {

// Resumes the awaiting coroutine on the main loop (a hop for work that arrived elsewhere).
struct ResumeOnMainLoop {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const {
    MainLoop::Current().Post([h] { h.resume(); });
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
