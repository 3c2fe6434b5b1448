/*
 * Builds routines that wait once, in scaled or in real time, and then run an action; the two
 * starters hand such a routine to CoroutineManagerExtensions together with its owner.
 */
#include "Runtime/Utilities/WaitAndDoUtil.h"

#include <stdexcept>

#include "Runtime/Utilities/CoroutineManagerExtensions.h"

namespace Velmo::Utilities {
namespace {

// A coroutine, so it takes its parameters by value: they live in its frame until the wait is over.
template <class Wait>
engine::Routine WaitThenRun(Wait wait, WaitAndDoUtil::Action action) {
  co_yield wait;
  action();
}

template <class Wait>
engine::Routine Checked(float waitTime, WaitAndDoUtil::Action action) {
  // Checked is no coroutine itself, so a missing action throws right at the call, not at the first
  // resume.
  if (!action) throw std::invalid_argument("action");
  return WaitThenRun(Wait{waitTime}, std::move(action));
}

}  // namespace

engine::Routine WaitAndDoUtil::WaitAndDoEnumerator(float waitTime, Action action) {
  return Checked<engine::WaitForSeconds>(waitTime, std::move(action));
}

engine::Routine WaitAndDoUtil::WaitAndDoRealtimeEnumerator(float waitTime, Action action) {
  return Checked<engine::WaitForSecondsRealtime>(waitTime, std::move(action));
}

engine::RoutineHandle WaitAndDoUtil::WaitAndDo(const Velmo::Utilities::RoutineOwner& owner, float waitTime, Action action) {
  return CoroutineManagerExtensions::StartCoroutine(WaitAndDoEnumerator(waitTime, std::move(action)), owner);
}

engine::RoutineHandle WaitAndDoUtil::WaitAndDoRealtime(const Velmo::Utilities::RoutineOwner& owner, float waitTime,
                                                       Action action) {
  return CoroutineManagerExtensions::StartCoroutine(WaitAndDoRealtimeEnumerator(waitTime, std::move(action)), owner);
}

}  // namespace Velmo::Utilities
