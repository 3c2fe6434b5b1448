/*
 * Turns a count of failed loads into a capped, doubling wait, and runs an action after such a wait
 * in a background coroutine.
 */
#include "Runtime/AdService/Adapters/AdLoadRetry.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Utilities/CoroutineManager.h"
#include "Runtime/Utilities/CoroutineManagerExtensions.h"
#include "Runtime/Utilities/TimeHelper.h"

namespace Velmo::AdService::Adapters {

float AdLoadRetry::DelaySeconds(int consecutiveFailures, int cap) {
  // With a cap of 6, one failure gives 2 s, three give 8 s, six or more 64 s.
  return std::pow(2.0f, static_cast<float>(std::min(consecutiveFailures, cap)));
}

void AdLoadRetry::Schedule(float delaySeconds, std::function<void()> action) {
  using Utilities::CoroutineManager;
  Utilities::CoroutineManagerExtensions::StartCoroutine(
      CoroutineManager::RunDelayedCoroutine(delaySeconds, std::move(action), {},
                                            Utilities::TimeHelper::UnscaledDeltaTimeFunc()),
      {}, engine::Activity::Background);
}

}  // namespace Velmo::AdService::Adapters
