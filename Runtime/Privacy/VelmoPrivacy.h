#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "api/client/model/Uuid.h"
#include "platform/engine/Cancellation.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Task.h"
#include "platform/engine/TaskCompletionSource.h"

namespace Velmo {

// The player's data-deletion request: the back-end request, the game's own deletion (the hook
// the online layer plugs in), the SDKs' device data, a wipe of every preference and file, and a
// mark so that the next start wipes again before its first scene. Also the player's back-end id
// for the privacy screen, and the restart. Main thread.
class VelmoPrivacy {
 public:
  using GameDataDeletion = std::function<engine::Task<void>()>;
  using DeletionRequestFactory = std::function<engine::Task<Client::Uuid>()>;

  static constexpr char LogPrefix[] = "[VelmoSdkCheck] Privacy: ";

  // Settable; nothing in the app changes them.
  static DeletionRequestFactory CreateDeletionRequest;
  static std::function<void()> EraseThirdPartyData;
  // None: the app's persistent data folder.
  static inline std::optional<std::filesystem::path> DataRoot;
  static inline std::optional<std::string> UserIdOverride;
  static inline engine::Duration GameHookTimeout = std::chrono::seconds(15);

  // The game's deletion hook, or an empty function when the game set none.
  static GameDataDeletion DeleteGameDataAsync();
  // Replaces any earlier hook.
  static void SetDeleteGameDataAsync(GameDataDeletion hook);

  // The back-end user id in its 36-character form; none without a session or a user.
  static std::optional<std::string> UserId();
  static void CopyUserIdToClipboard();
  // True when the local wipe ran, false when the back-end request failed. Callers while a run
  // is going on share it; cancelling a caller's token ends only that caller's wait.
  static engine::Task<bool> DeleteMyDataAsync(engine::CancellationToken token = {});
  static void RestartApp();

  static engine::Task<Client::Uuid> CreateDeletionRequestOnBackend();
  static void EraseThirdPartyDataOnDevice();

  // An info line of the runtime logger behind LogPrefix.
  static void LogInfo(const std::string& text);

  // Back to a fresh process (tests).
  static void ResetForTesting();

 private:
  static engine::Task<bool> RunDeletionAsync();
  static engine::Task<void> RunGameHookAsync(GameDataDeletion hook);
  static void Step(const std::string& name, const std::function<void()>& action);

  static inline std::shared_ptr<engine::TaskCompletionSource<bool>> _running;
};

}  // namespace Velmo
