#pragma once
#include <optional>
#include <string>

#include "platform/android/Intent.h"

namespace android {

// The package manager: the launch intent of an installed package. Only the app's own package is
// installed here.
class PackageManager {
 public:
  explicit PackageManager(std::string ownPackage) : ownPackage_(std::move(ownPackage)) {}
  // None for a package that is not installed; throws std::runtime_error while a failure is set.
  std::optional<Intent> getLaunchIntentForPackage(const std::string& packageName) const;

  // Scripting: while set, getLaunchIntentForPackage throws with this message.
  static void SetFailure(std::optional<std::string> message);

 private:
  std::string ownPackage_;
};

}  // namespace android
