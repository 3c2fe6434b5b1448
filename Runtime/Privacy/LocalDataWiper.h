#pragma once
#include <filesystem>

namespace Velmo {

// Wipes every preference and every file of the app's data folder, and keeps the mark that makes
// the next start wipe once more before its first scene. Main thread.
class LocalDataWiper {
 public:
  static constexpr char PendingKey[] = "com.velmo.privacy.pendingWipe";
  static constexpr char LoadHookName[] = "Velmo.Privacy.LocalDataWiper.WipeOnStart";

  // Wipes when the mark is set; returns whether it was.
  static bool WipeIfPending(const std::filesystem::path& root);
  // Deletes every preference, then everything inside the root (the root itself stays). It
  // refuses an empty root, the filesystem's root and a root that is a link, and never follows a
  // link: a link inside is deleted as a link.
  static void Wipe(const std::filesystem::path& root);
  static void MarkPending();
  // Installs the wipe of a pending mark on the data folder before the first scene loads.
  static void RegisterLoadHook();
};

}  // namespace Velmo
