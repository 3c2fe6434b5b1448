#pragma once
#include <exception>
#include <string>

#include "Runtime/Initialization/SdkInitializationState.h"
#include "platform/engine/Clock.h"

namespace Velmo::ThirdPartyInitiator {

// A time span as records print it: [d.]hh:mm:ss[.fffffff].
std::string FormatTimeSpan(engine::Duration span);

// The outcome of one start-up step; equal when every member is equal (the same exception object).
class SdkInitResult {
 public:
  SdkInitResult(std::string sdkId, SdkInitializationState state, engine::Duration initializationDuration = {},
                std::exception_ptr exception = nullptr);

  const std::string& SdkId() const { return sdkId_; }
  SdkInitializationState State() const { return state_; }
  engine::Duration InitializationDuration() const { return initializationDuration_; }
  // The failure, or null.
  const std::exception_ptr& Exception() const { return exception_; }

  void SetState(SdkInitializationState state) { state_ = state; }
  void SetInitializationDuration(engine::Duration duration) { initializationDuration_ = duration; }
  void SetException(std::exception_ptr exception) { exception_ = std::move(exception); }

  bool operator==(const SdkInitResult&) const = default;
  // SdkInitResult { SdkId = ..., State = ..., InitializationDuration = ..., Exception = ... }
  std::string ToString() const;

 private:
  std::string sdkId_;
  SdkInitializationState state_;
  engine::Duration initializationDuration_;
  std::exception_ptr exception_;
};

}  // namespace Velmo::ThirdPartyInitiator
