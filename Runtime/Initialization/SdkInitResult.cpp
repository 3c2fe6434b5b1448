/*
 * Builds a step's result and prints it, with the duration in a fixed text form that the run's
 * result also uses for its total.
 */
#include "Runtime/Initialization/SdkInitResult.h"

#include <cstdio>

#include "platform/engine/SubscriberList.h"

namespace Velmo::ThirdPartyInitiator {

// Works on whole ticks and puts the sign back in front. 1.5 s is 15000000 ticks, which split into
// 1 second and a fraction of 5000000 and print as "00:00:01.5000000". Days show only when above
// zero: 90061 s gives "1.01:01:01".
std::string FormatTimeSpan(engine::Duration span) {
  std::string sign = span < engine::Duration::zero() ? "-" : "";
  if (span < engine::Duration::zero()) span = -span;
  long long ticks = span.count() / 100;  // 100 ns units, the precision records print
  long long fraction = ticks % 10000000, seconds = ticks / 10000000;
  long long days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60;
  char text[64];
  std::string out = sign;
  if (days > 0) out += std::to_string(days) + ".";
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, seconds % 60);
  out += text;
  if (fraction > 0) {
    // Padded to seven digits, or 5 ticks would read as .5 and not .0000005.
    std::snprintf(text, sizeof text, ".%07lld", fraction);
    out += text;
  }
  return out;
}

SdkInitResult::SdkInitResult(std::string sdkId, SdkInitializationState state, engine::Duration initializationDuration,
                             std::exception_ptr exception)
    : sdkId_(std::move(sdkId)), state_(state), initializationDuration_(initializationDuration), exception_(std::move(exception)) {}

std::string SdkInitResult::ToString() const {
  return "SdkInitResult { SdkId = " + sdkId_ + ", State = " + ThirdPartyInitiator::ToString(state_) +
         ", InitializationDuration = " + FormatTimeSpan(initializationDuration_) +
         ", Exception = " + engine::ExceptionMessage(exception_) + " }";
}

}  // namespace Velmo::ThirdPartyInitiator
