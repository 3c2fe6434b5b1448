#pragma once
#include <optional>
#include <string>

#include "Runtime/AdjustService/AdjustAdapter.h"
#include "platform/engine/Task.h"

namespace Velmo {

// The rest of the runtime reaches the attribution adapter through here; every member forwards.
// It also holds the work of the start-up steps "AdjustPart1" and "AdjustPart2".
class VelmoAdjustService {
 public:
  static constexpr char AdjustAdIdPpKey[] = "AdjustAdId";

  static std::string AdjustAdId() { return AdjustAdapter::AdjustAdId(); }
  static std::string AdjustIdfv() { return AdjustAdapter::AdjustIdfv(); }
  static std::string NetworkInfo() { return AdjustAdapter::NetworkInfo(); }
  static std::string CampaignInfo() { return AdjustAdapter::CampaignInfo(); }
  static std::string TrackerNameInfo() { return AdjustAdapter::TrackerNameInfo(); }
  static std::string OfferIdInfo() { return AdjustAdapter::OfferIdInfo(); }
  static std::string GetNetworkInfo() { return NetworkInfo(); }
  static std::string GetCampaignInfo() { return CampaignInfo(); }
  static std::string GetTrackerNameInfo() { return TrackerNameInfo(); }
  static AdjustAdapter::OfferIdHook& OfferIdFallback() { return AdjustAdapter::OfferIdFallback; }

  static AdjustAdapter::Event& OnInitialized() { return AdjustAdapter::OnInitialized(); }
  static AdjustAdapter::Event& OnInitializationFailed() { return AdjustAdapter::OnInitializationFailed(); }
  static AdjustAdapter::AttributionEvent& AdjustAttributionChangedDelegate() {
    return AdjustAdapter::AdjustAttributionChangedDelegate();
  }
  static AdjustAdapter::AttributionEvent& OnAttributionInfoFetched() { return AdjustAdapter::AttributionInfoFetched(); }

  static void Init() { AdjustAdapter::Init(); }
  static void EndFirstSessionDelay() { AdjustAdapter::EndFirstSessionDelay(false); }
  static void SetTestAttribution() { AdjustAdapter::SetTestAttribution(); }
  static engine::Task<std::string> GetAdjustIdAsync() { return AdjustAdapter::GetCachedOrFetchAdjustIdAsync(); }
  static engine::Task<std::optional<std::string>> GetVendorIdAsync() { return AdjustAdapter::GetVendorIdAsync(); }
  static engine::Task<std::string> GetAdjustIdfvAsync() { return AdjustAdapter::GetCachedOrFetchAdjustIdfvAsync(); }

  // "AdjustPart1": starts the user segmentation and the adapter; true once the adapter raised
  // OnInitialized, false at once when its start gave up or had already run in this process.
  static engine::Task<bool> AdjustPart1StepAsync();
  // "AdjustPart2": ends the first-session delay without waiting for it; always true.
  static engine::Task<bool> AdjustPart2StepAsync();
};

}  // namespace Velmo
