#pragma once
#include <coroutine>

#include "platform/engine/MainLoop.h"

namespace engine {

// Resumes the awaiting coroutine in a later phase of the loop: the next frame, the end of this
// frame or the next fixed step.
struct FrameAwaiter {
  enum class Kind { NextFrame, EndOfFrame, FixedStep } kind;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const {
    auto& loop = MainLoop::Current();
    auto resume = [h] { h.resume(); };
    if (kind == Kind::NextFrame)
      loop.OnNextFrame(resume);
    else if (kind == Kind::EndOfFrame)
      loop.OnEndOfFrame(resume);
    else
      loop.OnNextFixedStep(resume);
  }
  void await_resume() const noexcept {}
};
inline FrameAwaiter NextFrame() { return {FrameAwaiter::Kind::NextFrame}; }
inline FrameAwaiter EndOfFrame() { return {FrameAwaiter::Kind::EndOfFrame}; }
inline FrameAwaiter NextFixedStep() { return {FrameAwaiter::Kind::FixedStep}; }

}  // namespace engine
