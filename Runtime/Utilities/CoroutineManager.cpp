/*
 * Builds frame-stepped routines as C++ coroutines: yielding nullptr gives up one frame, and
 * yielding another routine waits for that one to end, so the delayed and periodic routines are put
 * together from simpler ones. Callbacks and time sources are taken by value because the coroutine
 * frame must own them after the creating call has returned. Interrupts are polled as a routine
 * steps, so a condition that is true only between two polls goes unnoticed.
 */
#include "Runtime/Utilities/CoroutineManager.h"

#include "platform/engine/EngineLog.h"

namespace Velmo::Utilities {
namespace {

// Returns a reference, not a copy, so both arguments must outlive its use; the callers pass a
// parameter kept in their coroutine frame and a static source.
const TimeSource& OrDefault(const TimeSource& source, const TimeSource& fallback) { return source ? source : fallback; }

bool Interrupted(const CoroutineManager::Condition& condition) { return condition && condition(); }

void CallIfSet(const CoroutineManager::Action& action) {
  if (action) action();
}

}  // namespace

engine::Routine CoroutineManager::WaitForSecondsCoroutine(float duration, TimeSource deltaTimeFunction,
                                                          Condition interruptCondition) {
  const TimeSource& deltaTime = OrDefault(deltaTimeFunction, TimeHelper::DeltaTimeFunc());
  float elapsed = 0;
  for (bool first = true;; first = false) {
    // Tested only after a resume, so a zero duration still waits one frame. With 0.25 s frames a
    // duration of 0.5 yields twice and ends on the third pass. An interrupt that already holds on
    // the first pass ends the wait without a yield.
    if (!first && elapsed >= duration) co_return;
    elapsed += deltaTime();
    if (Interrupted(interruptCondition)) co_return;
    co_yield nullptr;
  }
}

engine::Routine CoroutineManager::WaitForFramesCoroutine(int delayInFrames) {
  // Zero or a negative count yields nothing, so the routine ends in its first step.
  for (int frame = 0; frame < delayInFrames; ++frame) co_yield nullptr;
}

engine::Routine CoroutineManager::RunDelayedCoroutine(float delayInSeconds, Action action, Condition interruptCondition,
                                                      TimeSource deltaTimeFunction) {
  // The nested wait ends the same way whether it timed out or was interrupted, so the action below
  // follows in both cases.
  co_yield WaitForSecondsCoroutine(delayInSeconds, std::move(deltaTimeFunction), std::move(interruptCondition));
  CallIfSet(action);
}

engine::Routine CoroutineManager::RunDelayedInFramesCoroutine(Action action, int delayInFrames) {
  co_yield WaitForFramesCoroutine(delayInFrames);
  CallIfSet(action);
}

engine::Routine CoroutineManager::LerpCoroutine(LerpAction lerpAction, Action completedAction,
                                                Condition interruptCondition, TimeSource deltaTimeFunction,
                                                float durationInSeconds, bool useFixedUpdate) {
  if (!lerpAction) {
    engine::EngineLog::Error("LerpCoroutine --> lerpAction cannot be null!");
    co_return;
  }
  const TimeSource& deltaTime = OrDefault(
      deltaTimeFunction, useFixedUpdate ? TimeHelper::FixedDeltaTimeFunc() : TimeHelper::DeltaTimeFunc());
  // Handled apart because the progress step divides by the duration; the interrupt condition is
  // not consulted here.
  if (durationInSeconds <= 0) {
    lerpAction(1.0f);
    CallIfSet(completedAction);
    co_return;
  }
  float progress = 0;
  for (;;) {
    if (Interrupted(interruptCondition)) {
      CallIfSet(completedAction);
      co_return;
    }
    lerpAction(progress);
    progress += deltaTime() / durationInSeconds;
    if (useFixedUpdate)
      co_yield engine::WaitForFixedUpdate::Shared();
    else
      co_yield nullptr;
    // Comes before the next interrupt check, so a finished run still gets its final 1, and an
    // overshoot such as 1.1 is never passed on. With 0.25 s steps over 1 s, lerpAction sees 0,
    // 0.25, 0.5, 0.75 and 1.
    if (progress >= 1.0f) {
      lerpAction(1.0f);
      CallIfSet(completedAction);
      co_return;
    }
  }
}

engine::Routine CoroutineManager::RunInEveryUpdateForAWhileCoroutine(float duration, Action actionToRepeat,
                                                                     Action completedAction,
                                                                     Condition interruptCondition,
                                                                     TimeSource deltaTimeFunction) {
  const TimeSource& deltaTime = OrDefault(deltaTimeFunction, TimeHelper::DeltaTimeFunc());
  float elapsed = 0;
  for (bool first = true;; first = false) {
    if (!first && elapsed >= duration) {
      CallIfSet(completedAction);
      co_return;
    }
    elapsed += deltaTime();
    if (Interrupted(interruptCondition)) co_return;
    // Called without a null check, unlike completedAction: an empty std::function would throw
    // std::bad_function_call. A duration of 0.5 with 0.25 s frames calls it twice, and a zero
    // duration once.
    actionToRepeat();
    co_yield nullptr;
  }
}

engine::Routine CoroutineManager::RunPeriodicallyForAWhileCoroutine(float duration, float period,
                                                                    Action actionToRepeat, float firstTimeDelay,
                                                                    Action completedAction,
                                                                    Condition interruptCondition,
                                                                    TimeSource deltaTimeFunction) {
  const TimeSource& deltaTime = OrDefault(deltaTimeFunction, TimeHelper::DeltaTimeFunc());
  if (firstTimeDelay > 0) co_yield WaitForSecondsCoroutine(firstTimeDelay, deltaTime, interruptCondition);
  // The nested period routines below live inside this frame, so they may refer to its locals.
  float total = 0;
  for (;;) {
    actionToRepeat();
    // Polled after the action, so the action runs at least once even when the condition already
    // holds.
    if (Interrupted(interruptCondition)) co_return;
    // Waits one period while adding the frame times to total, and breaks off early once total
    // reaches the duration. With duration 1, period 0.5 and 0.25 s frames, the action runs at 0
    // and 0.5, then completedAction follows. The time source is read twice per step, so it must
    // report the current frame's time, not the time since its last call.
    co_yield RunInEveryUpdateForAWhileCoroutine(
        period, [&total, &deltaTime] { total += deltaTime(); }, {},
        [&] { return total >= duration || Interrupted(interruptCondition); }, deltaTime);
    if (total >= duration) {
      CallIfSet(completedAction);
      co_return;
    }
  }
}

engine::Routine CoroutineManager::RunForeverInEveryUpdateCoroutine(Action actionToRepeat, Action completedAction,
                                                                   Condition interruptCondition) {
  for (;;) {
    // Polled before the action, so a condition that holds from the start gives completedAction
    // alone. Without a condition the loop has no exit of its own and completedAction is not
    // reached.
    if (Interrupted(interruptCondition)) {
      CallIfSet(completedAction);
      co_return;
    }
    actionToRepeat();
    co_yield nullptr;
  }
}

}  // namespace Velmo::Utilities
