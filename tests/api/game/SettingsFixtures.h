#pragma once
#include <string>
#include <string_view>

#include "api/client/model/Json.h"

namespace game_fixtures {

// Realistic answers of the game-settings endpoint family, every member filled in, written in
// the members' wire order.
extern const std::string_view kFullGameSettings;
extern const std::string_view kFullLibraryVersions;
extern const std::string_view kFullGameNetworks;
extern const std::string_view kFullValidation;
extern const std::string_view kMediationConfigs;

// The document with the member at the JSON pointer removed.
std::string Without(std::string_view document, const std::string& pointer);
// The document with the member at the JSON pointer replaced.
std::string With(std::string_view document, const std::string& pointer, const Velmo::Client::Json& value);
// The document in compact form, to compare with what an encode writes.
std::string Compact(std::string_view document);

}  // namespace game_fixtures
