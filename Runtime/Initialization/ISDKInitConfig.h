#pragma once
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "platform/engine/Task.h"

namespace Velmo::ThirdPartyInitiator {

// One start-up step as the scheduler sees it: who it is, what it waits for, and its work.
class ISDKInitConfig {
 public:
  virtual ~ISDKInitConfig() = default;

  // Unique within a run; other steps name it in their dependencies.
  virtual const std::string& SdkId() const = 0;
  // Among steps that become ready together, the higher starts first.
  virtual int32_t Priority() const = 0;
  // Each must have completed successfully before this step starts (empty: none).
  virtual const std::vector<std::string>& HardDependencies() const = 0;
  // Each must have finished in any way before this step starts (empty: none).
  virtual const std::vector<std::string>& SoftDependencies() const = 0;
  virtual int32_t DelayBeforeInitMs() const = 0;
  virtual int32_t DelayAfterInitMs() const = 0;
  // False: the step is skipped.
  virtual bool ShouldInitialize() const = 0;
  // Greater than 0: the work gets at most this long; otherwise no limit.
  virtual int32_t TimeoutMs() const = 0;
  // The step's work; true means success.
  virtual engine::Task<bool> InitializeAsync() = 0;
  virtual void OnInitializationCompleted() = 0;
  virtual void OnInitializationFailed(std::exception_ptr error) = 0;
};

}  // namespace Velmo::ThirdPartyInitiator
