/*
 * Converts an unsigned default to the signed 64-bit form, refusing values that would not fit.
 */
#include "Runtime/FirebaseService/RemoteConfig/Core/FirebaseDefaultValue.h"

#include <limits>
#include <stdexcept>

namespace Velmo::FirebaseService::RemoteConfig::Core {

FirebaseDefaultValue FirebaseDefaultValue::FromUnsigned(std::uint64_t value, std::string_view key) {
  // 9223372036854775807 passes and 9223372036854775808 throws; without this check the cast would
  // turn the latter negative. An empty key only selects the message that names no parameter.
  if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    const std::string number = std::to_string(value);
    throw std::invalid_argument(
        key.empty() ? "The Remote Config default value " + number + " is above the largest signed 64-bit integer."
                    : "Remote Config parameter '" + std::string(key) + "' has the default value " + number +
                          ", above the largest signed 64-bit integer.");
  }
  return static_cast<std::int64_t>(value);
}

}  // namespace Velmo::FirebaseService::RemoteConfig::Core
