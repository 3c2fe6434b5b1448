#pragma once
#include <optional>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Task.h"

namespace firebase {

// The answer of the dependency check: whether the SDK can run on this device.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther
};

// The status's name, as the SDK prints it ("Available", "UnavailableMissing", ...).
const char* ToString(DependencyStatus status);

// The SDK's app: the dependency check-and-fix and the default app handle.
class FirebaseApp {
 public:
  // Completes on the main loop after the scripted delay with the scripted status (Available
  // unless told otherwise), or throws FirebaseException when told to.
  static engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();
  // The default app; the same object for the process.
  static FirebaseApp* DefaultInstance();

  const std::string& Name() const { return name_; }

  // Scripting of the stand-in.
  static void SetDependencyStatus(DependencyStatus status);
  static void SetCheckDelay(engine::Duration delay);
  // While set, the check throws FirebaseException with this message.
  static void SetCheckFailure(std::optional<std::string> message);
  // Never answers the check (a device whose services hang).
  static void SetCheckUnanswered(bool unanswered);
  static int CheckCount();
  static void ResetForTesting();

 private:
  std::string name_ = "[DEFAULT]";
};

}  // namespace firebase
