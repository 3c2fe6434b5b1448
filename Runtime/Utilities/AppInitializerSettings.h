#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/AdService/Core/VelmoAdSettings.h"
#include "Runtime/Core/VelmoConfigAsset.h"

namespace Velmo::Utilities {

// The start-up object's values as the first scene stores them: a JSON object in the built-in
// resources. The configuration is written in place; the ad settings name another built-in asset;
// the two settings appliers and the pre-initializers name objects of the first scene (a null
// entry of the list is an empty slot). Scenes saved before the members were renamed store the
// ad applier and the ad settings under "adManagerConfigBehaviour" and "adManagerSettings"; the
// current name wins when both are present.
struct AppInitializerSettings {
  static constexpr const char* DefaultAsset = "Settings/AppInitializer";

  std::shared_ptr<const Core::Config::VelmoConfigAsset> velmoConfigAsset;
  std::optional<std::string> velmoAdServiceConfigBehaviour;
  std::optional<std::string> velmoUserSegmentationConfigBehaviour;
  std::shared_ptr<const AdService::Core::VelmoAdSettings> velmoAdSettings;
  std::vector<std::optional<std::string>> preInitializers;

  // A member of the wrong type, or text that is not a JSON object, fails with what is wrong.
  static AppInitializerSettings FromJson(const std::string& text);
  // The built-in asset of that name; none when there is no such asset.
  static std::optional<AppInitializerSettings> Load(const std::string& assetName = DefaultAsset);
};

}  // namespace Velmo::Utilities
