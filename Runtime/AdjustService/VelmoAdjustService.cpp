#include "Runtime/AdjustService/VelmoAdjustService.h"

#include "Runtime/AdjustService/VelmoUserSegmentationConfig.h"
#include "Runtime/AdjustService/VelmoUserSegmentationService.h"
#include "Runtime/Utilities/VelmoLogger.h"

namespace Velmo {

engine::Task<bool> VelmoAdjustService::AdjustPart1StepAsync() {
  // Init acts once per process and its signals are not replayed: a second run would wait for ever.
  if (AdjustAdapter::InitCalled()) {
    Utilities::VelmoLogger::LogError("[VelmoSdkCheck] AdjustService --> AdjustPart1 --> Init() already ran in this process");
    co_return false;
  }
  engine::TaskCompletionSource<bool> started;
  // Ready signals are raised once per process; the handlers stay for its life.
  (void)OnInitialized().Add([started]() mutable { started.TrySetResult(true); }, "AdjustPart1.OnInitialized").Release();
  (void)OnInitializationFailed()
      .Add([started]() mutable { started.TrySetResult(false); }, "AdjustPart1.OnInitializationFailed")
      .Release();
  VelmoUserSegmentationService::Init(VelmoUserSegmentationConfig::CreateInstance());
  AdjustAdapter::Init();
  auto result = started.GetTask();
  co_return co_await result;
}

engine::Task<bool> VelmoAdjustService::AdjustPart2StepAsync() {
  AdjustAdapter::EndFirstSessionDelay(false);
  co_return true;
}

}  // namespace Velmo
