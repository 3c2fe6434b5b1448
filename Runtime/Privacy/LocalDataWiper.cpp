/*
 * Clears the preferences first and the folder second, so a folder that is refused or cannot be
 * listed still leaves the preferences erased. The start hook checks the pending mark and runs the
 * same wipe. That mark is itself a preference, so a wipe clears it too: a caller that wants
 * another wipe at the next start has to call MarkPending after Wipe, not before. Folder errors are
 * logged rather than thrown.
 */
#include "Runtime/Privacy/LocalDataWiper.h"

#include <system_error>
#include <vector>

#include "Runtime/Privacy/VelmoPrivacy.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LoadHooks.h"

namespace Velmo {
namespace fs = std::filesystem;

namespace {
void Info(const std::string& text) { VelmoPrivacy::LogInfo(text); }

// A folder whose wipe would reach outside the app's own data.
bool IsRefusedRoot(const fs::path& root) {
  if (root.empty()) return true;
  // Normalizing first lets the comparison catch disguised roots: "/data/.." becomes "/", which
  // equals its own root path.
  auto normal = fs::absolute(root).lexically_normal();
  if (normal == normal.root_path()) return true;
  std::error_code error;
  return fs::is_symlink(fs::symlink_status(root, error));
}
}  // namespace

bool LocalDataWiper::WipeIfPending(const fs::path& root) {
  if (engine::Prefs().GetInt(PendingKey, 0) != 1) return false;
  Wipe(root);
  return true;
}

void LocalDataWiper::Wipe(const fs::path& root) {
  auto& prefs = engine::Prefs();
  prefs.DeleteAll();
  prefs.Save();
  try {
    if (IsRefusedRoot(root)) throw std::invalid_argument("refusing to wipe this folder");
    std::error_code missing;
    // A folder that does not exist leaves nothing to delete, so this returns without the "wiped"
    // line.
    if (!fs::exists(fs::symlink_status(root, missing))) return;
    // Entries are collected before anything is deleted, so the directory does not change while it
    // is being iterated.
    std::vector<fs::path> files, folders;
    for (const auto& entry : fs::directory_iterator(root)) {
      // symlink_status: a link to a folder is a link, never the folder it points at.
      if (fs::is_directory(entry.symlink_status()))
        folders.push_back(entry.path());
      else
        files.push_back(entry.path());
    }
    for (const auto& file : files) {
      // Each entry gets its own error code, so one that cannot be deleted is logged and the rest
      // still go.
      std::error_code error;
      fs::remove(file, error);
      if (error) Info("could not delete " + file.filename().string() + ": " + error.message());
    }
    for (const auto& folder : folders) {
      // remove_all deletes links inside as links and does not follow them.
      std::error_code error;
      fs::remove_all(folder, error);
      if (error) Info("could not delete " + folder.filename().string() + ": " + error.message());
    }
    Info("local data wiped");
  } catch (const std::exception& e) {
    Info("could not wipe '" + root.string() + "': " + e.what());
  }
}

void LocalDataWiper::MarkPending() {
  auto& prefs = engine::Prefs();
  prefs.SetInt(PendingKey, 1);
  prefs.Save();
}

void LocalDataWiper::RegisterLoadHook() {
  engine::LoadHooks::Register(engine::LoadStage::BeforeSceneLoad, LoadHookName,
                              [] { WipeIfPending(engine::Engine::Current().data().Root()); });
}

}  // namespace Velmo
