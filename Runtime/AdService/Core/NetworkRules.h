#pragma once
#include <optional>
#include <string_view>

#include "Runtime/AdService/Core/AdConstants.h"
#include "Runtime/AdService/Core/DeviceModels.h"
#include "Runtime/AdService/Core/RamLimits.h"

namespace Velmo::AdService::Core {

// One block-list document: the rules of each of the nine networks, each optional.
template <class Rules>
struct NetworkRules {
  std::optional<Rules> Admob, Applovin, AmazonAps, Odeeo, ImmersiveAds, AppOpen, AudioMob, AdInMo, PlayGap;

  // The member of a network key in lower case; null for a key outside the nine.
  std::optional<Rules>* Find(std::string_view key) {
    if (key == AdConstants::Admob) return &Admob;
    if (key == AdConstants::Applovin) return &Applovin;
    if (key == AdConstants::AmazonAPS) return &AmazonAps;
    if (key == AdConstants::Odeeo) return &Odeeo;
    if (key == AdConstants::ImmersiveAds) return &ImmersiveAds;
    if (key == AdConstants::AppOpen) return &AppOpen;
    if (key == AdConstants::AudioMob) return &AudioMob;
    if (key == AdConstants::AdInMo) return &AdInMo;
    if (key == AdConstants::PlayGap) return &PlayGap;
    return nullptr;
  }
  const std::optional<Rules>* Find(std::string_view key) const { return const_cast<NetworkRules*>(this)->Find(key); }
};

// The device-model document.
using DeviceBlocked = NetworkRules<DeviceModels>;
// The memory document.
using RamBlocked = NetworkRules<RamLimits>;

}  // namespace Velmo::AdService::Core
