/*
 * Serves the asset's public fields through the IVelmoConfig getters, returning strings as copies
 * that later field edits don't affect.
 */
#include "Runtime/Core/VelmoConfigAsset.h"

namespace Velmo::Core::Config {

std::string VelmoConfigAsset::GameId() const { return gameId; }
std::string VelmoConfigAsset::AdjustAppToken() const { return adjustAppToken; }
AdjustEnvironment VelmoConfigAsset::AdjustEnvironment() const { return adjustEnvironment; }

}  // namespace Velmo::Core::Config
