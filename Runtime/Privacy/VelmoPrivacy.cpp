/*
 * Runs a player's data deletion as one coroutine whose steps follow in a fixed order: back-end
 * request, pending mark, game hook, third-party erase, local wipe, second mark. A back-end request
 * that fails with a standard exception ends the run with false before anything local is touched,
 * while a failing or slow game hook is only logged and the wipe still follows. Callers meet in the
 * shared completion source `_running`, so overlapping requests wait for the same run. The request
 * factory, the erase function, the data root and the user id can each be replaced through statics.
 */
#include "Runtime/Privacy/VelmoPrivacy.h"

#include "Runtime/FirebaseService/VelmoFirebaseService.h"
#include "Runtime/Privacy/AppRestarter.h"
#include "Runtime/Privacy/LocalDataWiper.h"
#include "Runtime/Utilities/VelmoLogger.h"
#include "Runtime/VelmoApi.h"
#include "api/client/ClientErrors.h"
#include "api/facade/ApiUtil.h"
#include "api/game/GameClient.h"
#include "platform/analytics/FirebaseAnalytics.h"
#include "platform/android/ClipboardManager.h"
#include "platform/attribution/Adjust.h"
#include "platform/consent/ConsentInformation.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/WithTimeout.h"

namespace Velmo {
namespace {
// Built on first use, so a hook set during another file's static initialisation finds it ready.
// The reference lets the setter and the test reset write the same object that the getter copies.
VelmoPrivacy::GameDataDeletion& Hook() {
  static VelmoPrivacy::GameDataDeletion hook;
  return hook;
}

void Info(const std::string& text) { VelmoPrivacy::LogInfo(text); }

// Tells the hook's time-out apart from a time-out the hook itself may fail with.
struct GameHookTimedOut {};

// The hook's task may refer to the callable that made it (a coroutine lambda's captures), so
// the callable lives in this frame until the task ends, also after a time-out.
engine::Task<void> CallHook(VelmoPrivacy::GameDataDeletion hook) { co_await hook(); }
}  // namespace

VelmoPrivacy::DeletionRequestFactory VelmoPrivacy::CreateDeletionRequest = &VelmoPrivacy::CreateDeletionRequestOnBackend;
std::function<void()> VelmoPrivacy::EraseThirdPartyData = &VelmoPrivacy::EraseThirdPartyDataOnDevice;

VelmoPrivacy::GameDataDeletion VelmoPrivacy::DeleteGameDataAsync() { return Hook(); }
void VelmoPrivacy::SetDeleteGameDataAsync(GameDataDeletion hook) { Hook() = std::move(hook); }

// An override wins without asking for the session. An all-zero id counts as no user, and a
// standard exception from the lookup also ends as none.
std::optional<std::string> VelmoPrivacy::UserId() {
  if (UserIdOverride) return UserIdOverride;
  try {
    auto authentication = Api::ApiUtil::Authentication();
    if (!authentication || !authentication->HasUser()) return std::nullopt;
    auto id = authentication->User().Id;
    if (id.IsZero()) return std::nullopt;
    auto text = id.ToString();
    return text;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void VelmoPrivacy::CopyUserIdToClipboard() {
  if (auto id = UserId()) android::ClipboardManager::setText(*id);
}

engine::Task<bool> VelmoPrivacy::DeleteMyDataAsync(engine::CancellationToken token) {
  // The local copy keeps the source alive for the wait below, even when the run ends inside
  // SpawnWith and clears `_running`. For the same reason `_running` is set before the spawn: set
  // afterwards, a finished source would stay behind and answer later requests.
  auto running = _running;
  if (!running) {
    running = std::make_shared<engine::TaskCompletionSource<bool>>();
    _running = running;
    engine::SpawnWith<bool>(RunDeletionAsync(), [running](std::exception_ptr error, std::optional<bool> result) {
      // Cleared however the run ended, so a later request starts a new one.
      if (_running == running) _running.reset();
      // The result is read only without an error, as it may be empty otherwise.
      if (error)
        running->TrySetException(error);
      else
        running->TrySetResult(*result);
    });
  }
  return running->WaitAsync(std::move(token));
}

engine::Task<bool> VelmoPrivacy::RunDeletionAsync() {
  Client::Uuid requestId;
  try {
    requestId = co_await CreateDeletionRequest();
  } catch (const Client::ApiException<BGameApi::Client::Traits>& e) {
    Info("deletion request failed: httpCode=" + std::to_string(e.ErrorCode()) + " " + e.what());
    co_return false;
  } catch (const std::exception& e) {
    Info(std::string("deletion request failed: ") + e.what());
    co_return false;
  }
  Info("deletion request created id=" + requestId.ToString());
  // Marked before the first slow step, so a process that ends during the hook or the wipe leaves
  // the mark behind.
  LocalDataWiper::MarkPending();
  if (auto hook = DeleteGameDataAsync()) co_await RunGameHookAsync(std::move(hook));
  try {
    EraseThirdPartyData();
  } catch (const std::exception& e) {
    Info(std::string("third party erase step failed: ") + e.what());
  }
  LocalDataWiper::Wipe(DataRoot ? *DataRoot : engine::Engine::Current().data().Root());
  // Set again so that the mark stands even where the wipe removed the first one.
  LocalDataWiper::MarkPending();
  co_return true;
}

engine::Task<void> VelmoPrivacy::RunGameHookAsync(GameDataDeletion hook) {
  std::optional<std::string> failure;
  bool timedOut = false;
  try {
    engine::TimeoutOptions options;
    options.error = [] { return std::make_exception_ptr(GameHookTimedOut{}); };
    // On a time-out the hook runs on by itself; its late outcome is dropped.
    co_await engine::WithTimeout(CallHook(std::move(hook)), GameHookTimeout, options);
  } catch (const GameHookTimedOut&) {
    timedOut = true;
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
    // The hook is game code and may throw any type; one that escaped here would end the run before
    // the wipe.
    failure = "unknown exception";
  }
  // The cast drops fractions: the default logs "15s", and a limit of 1500 ms would log "1s".
  if (timedOut)
    Info("game data delete timed out after " +
         std::to_string(std::chrono::duration_cast<std::chrono::seconds>(GameHookTimeout).count()) + "s, continuing");
  else if (failure)
    Info("game data delete failed: " + *failure);
}

void VelmoPrivacy::LogInfo(const std::string& text) { Utilities::VelmoLogger::Log(LogPrefix + text); }

void VelmoPrivacy::RestartApp() { AppRestarter::Restart(); }

engine::Task<Client::Uuid> VelmoPrivacy::CreateDeletionRequestOnBackend() {
  if (!VelmoApi::AuthenticationService().IsAuthenticated()) throw Client::InvalidOperationError("not authenticated");
  auto api = Api::ApiUtil::DeletionRequestApi();
  auto response = co_await api->CreateDeletionRequestAsync();
  // The exception surfaces at the co_await in RunDeletionAsync, which logs it and returns false.
  if (!response) throw std::runtime_error("the deletion request was answered without a body");
  co_return response->Id;
}

// Confines a standard exception to its own step: when the Adjust call throws one, the Firebase and
// consent steps still run.
void VelmoPrivacy::Step(const std::string& name, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    Info("third party erase step failed: " + name + " " + e.what());
  }
}

void VelmoPrivacy::EraseThirdPartyDataOnDevice() {
  if (engine::Application::Facts().isDevelopmentBuild) {
    Info("third party erase step skipped: Adjust.GdprForgetMe (development build)");
    Info("third party erase step skipped: FirebaseAnalytics.ResetAnalyticsData (development build)");
  } else {
    Step("Adjust.GdprForgetMe", [] { attribution::Adjust::GdprForgetMe(); });
    Step("FirebaseAnalytics.ResetAnalyticsData", [] {
      if (VelmoFirebaseService::IsInitialized())
        firebase::FirebaseAnalytics::ResetAnalyticsData();
      else
        Info("third party erase step skipped: FirebaseAnalytics.ResetAnalyticsData (Firebase not initialized)");
    });
  }
  // Outside the branch, so development builds reset the consent state too.
  Step("ConsentInformation.Reset", [] { consent::ConsentInformation::Reset(); });
}

void VelmoPrivacy::ResetForTesting() {
  CreateDeletionRequest = &VelmoPrivacy::CreateDeletionRequestOnBackend;
  EraseThirdPartyData = &VelmoPrivacy::EraseThirdPartyDataOnDevice;
  DataRoot.reset();
  UserIdOverride.reset();
  GameHookTimeout = std::chrono::seconds(15);
  // A run still going keeps its own source and completes it, but the identity check in its
  // completion stops it from clearing a newer run's.
  _running.reset();
  Hook() = {};
}

}  // namespace Velmo
