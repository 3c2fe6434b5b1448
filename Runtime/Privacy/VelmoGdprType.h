#pragma once

namespace Velmo {

// Whether the player needs the privacy-options entry point (Default) or not (None).
enum class VelmoGdprType { Default = 0, None = 1 };

inline const char* ToString(VelmoGdprType type) { return type == VelmoGdprType::Default ? "Default" : "None"; }

}  // namespace Velmo
