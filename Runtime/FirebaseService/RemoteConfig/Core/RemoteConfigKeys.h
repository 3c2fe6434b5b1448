#pragma once

namespace Velmo::FirebaseService::RemoteConfig::Core {

// Keys of parameters that the game and the ad service declare.
struct RemoteConfigKeys {
  static constexpr char IsCloudXActive[] = "rc_is_cloudx_active";
  static constexpr char NeftaConfigJson[] = "rc_nefta_config_json";
};

}  // namespace Velmo::FirebaseService::RemoteConfig::Core
