/*
 * Reads the start-up settings from JSON text into AppInitializerSettings. Load fetches the text by
 * asset name and FromJson checks that it is an object, then reads each member through small
 * helpers that share one rule: an absent or null member leaves its value empty, and a member of
 * another type throws an error naming the key. Scene objects stay as names here, while the ad
 * settings are loaded at once.
 */
#include "Runtime/Utilities/AppInitializerSettings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/engine/Engine.h"

namespace Velmo::Utilities {

namespace {
using nlohmann::json;

std::runtime_error WrongType(const std::string& key) {
  return std::runtime_error("The start-up settings field " + key + " has the wrong type.");
}

// The member under its current name, else under its earlier one; null counts as absent.
const json* Member(const json& asset, const char* key, const char* earlierKey = nullptr) {
  // A null under the current name falls through to the earlier one: {"velmoAdSettings": null,
  // "adManagerSettings": "X"} yields "X". The returned pointer refers into the asset, so it is
  // valid only while that lives.
  for (const char* name : {key, earlierKey}) {
    if (!name) continue;
    auto found = asset.find(name);
    if (found != asset.end() && !found->is_null()) return &*found;
  }
  return nullptr;
}

std::optional<std::string> Text(const json& asset, const char* key, const char* earlierKey = nullptr) {
  const json* value = Member(asset, key, earlierKey);
  if (!value) return std::nullopt;
  // The error names the current key even when the value was found under the earlier one.
  if (!value->is_string()) throw WrongType(key);
  return value->get<std::string>();
}

// Returns null when the member is absent. Inside a present object, each missing field keeps the
// default of VelmoConfigAsset.
std::shared_ptr<const Core::Config::VelmoConfigAsset> ReadConfig(const json& asset) {
  const json* value = Member(asset, "velmoConfigAsset");
  if (!value) return nullptr;
  if (!value->is_object()) throw WrongType("velmoConfigAsset");
  auto config = std::make_shared<Core::Config::VelmoConfigAsset>();
  if (auto id = Text(*value, "gameId")) config->gameId = *id;
  if (auto token = Text(*value, "adjustAppToken")) config->adjustAppToken = *token;
  if (auto environment = Text(*value, "adjustEnvironment")) {
    // The match is exact, so "production" in lower case is rejected with the same error as a
    // number.
    if (*environment == "Sandbox")
      config->adjustEnvironment = Core::Config::AdjustEnvironment::Sandbox;
    else if (*environment == "Production")
      config->adjustEnvironment = Core::Config::AdjustEnvironment::Production;
    else
      throw WrongType("adjustEnvironment");
  }
  return config;
}

std::vector<std::optional<std::string>> ReadList(const json& asset, const char* key) {
  const json* value = Member(asset, key);
  if (!value) return {};
  if (!value->is_array()) throw WrongType(key);
  std::vector<std::optional<std::string>> entries;
  for (const auto& entry : *value) {
    // A null becomes an empty entry and is not dropped, so ["A", null] gives two entries and later
    // positions do not shift.
    if (entry.is_null()) {
      entries.emplace_back();
    } else if (entry.is_string()) {
      entries.emplace_back(entry.get<std::string>());
    } else {
      throw WrongType(key);
    }
  }
  return entries;
}
}  // namespace

AppInitializerSettings AppInitializerSettings::FromJson(const std::string& text) {
  // With exceptions turned off, malformed text parses to a discarded value, which is not an
  // object, so the check below reports both cases.
  auto asset = json::parse(text, nullptr, false);
  if (!asset.is_object()) throw std::runtime_error("The start-up settings asset is not a JSON object.");
  AppInitializerSettings settings;
  settings.velmoConfigAsset = ReadConfig(asset);
  settings.velmoAdServiceConfigBehaviour = Text(asset, "velmoAdServiceConfigBehaviour", "adManagerConfigBehaviour");
  settings.velmoUserSegmentationConfigBehaviour = Text(asset, "velmoUserSegmentationConfigBehaviour");
  if (auto adSettings = Text(asset, "velmoAdSettings", "adManagerSettings"))
    settings.velmoAdSettings = AdService::Core::VelmoAdSettings::Load(*adSettings);
  settings.preInitializers = ReadList(asset, "preInitializers");
  return settings;
}

std::optional<AppInitializerSettings> AppInitializerSettings::Load(const std::string& assetName) {
  auto text = engine::Engine::Current().resources().LoadText(assetName);
  // Only a missing asset gives an empty result. One that exists but cannot be read as settings
  // throws from FromJson.
  if (!text) return std::nullopt;
  return FromJson(*text);
}

}  // namespace Velmo::Utilities
