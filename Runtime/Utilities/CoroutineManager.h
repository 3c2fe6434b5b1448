#pragma once
#include <functional>

#include "Runtime/Utilities/TimeHelper.h"
#include "platform/engine/Routine.h"
#include "Runtime/Utilities/RoutineHost.h"

namespace Velmo::Utilities {

// The runtime's persistent host of frame-stepped routines ("CoroutineManager", made on demand
// by Instance()) and its library of ready-made routines. Each factory returns a routine that has
// not started; start it with CoroutineManagerExtensions::StartCoroutine. A missing time source
// means the scaled frame time. A throwing action or condition ends its routine, logged.
// Main thread only.
class CoroutineManager final : public Velmo::Utilities::RoutineHost<CoroutineManager> {
 public:
  static constexpr const char* kObjectName = "CoroutineManager";

  using Action = std::function<void()>;
  using Condition = std::function<bool()>;
  using LerpAction = std::function<void(float)>;

  // Waits until the time source has summed to `duration`; always at least one frame.
  static engine::Routine WaitForSecondsCoroutine(float duration, TimeSource deltaTimeFunction = {},
                                                 Condition interruptCondition = {});
  static engine::Routine WaitForFramesCoroutine(int delayInFrames = 1);
  // The action runs when the wait ends, an interrupted wait included.
  static engine::Routine RunDelayedCoroutine(float delayInSeconds, Action action, Condition interruptCondition = {},
                                             TimeSource deltaTimeFunction = {});
  static engine::Routine RunDelayedInFramesCoroutine(Action action, int delayInFrames = 1);
  // Calls lerpAction with the progress from 0 up to exactly 1 over the duration, then
  // completedAction. Interrupted, it calls completedAction without the final 1. With
  // useFixedUpdate it steps on the fixed physics step (and its time source defaults to it).
  static engine::Routine LerpCoroutine(LerpAction lerpAction, Action completedAction = {},
                                       Condition interruptCondition = {}, TimeSource deltaTimeFunction = {},
                                       float durationInSeconds = 1.0f, bool useFixedUpdate = false);
  // Runs the action every frame for the duration, then completedAction (not when interrupted).
  static engine::Routine RunInEveryUpdateForAWhileCoroutine(float duration, Action actionToRepeat,
                                                            Action completedAction = {},
                                                            Condition interruptCondition = {},
                                                            TimeSource deltaTimeFunction = {});
  // Runs the action at once and then every period until the duration has passed, then
  // completedAction (not when interrupted). A positive firstTimeDelay waits that long first.
  static engine::Routine RunPeriodicallyForAWhileCoroutine(float duration, float period, Action actionToRepeat,
                                                           float firstTimeDelay = 0, Action completedAction = {},
                                                           Condition interruptCondition = {},
                                                           TimeSource deltaTimeFunction = {});
  // Runs the action every frame until interrupted, then completedAction.
  static engine::Routine RunForeverInEveryUpdateCoroutine(Action actionToRepeat, Action completedAction = {},
                                                          Condition interruptCondition = {});
};

}  // namespace Velmo::Utilities
