// Moving an account made by an older install (signed in by device id) onto the custom id.
#include <charconv>

#include "online/ErrorTypeName.h"
#include "online/NakamaController.h"
#include "platform/engine/Engine.h"
#include "platform/gameserver/ApiResponseException.h"

namespace sudoku {
namespace {
engine::Preferences& Prefs() { return engine::Prefs(); }

// 0001-01-01 to 1970-01-01 in 100-nanosecond ticks.
constexpr int64_t kUnixEpochTicks = 621355968000000000;
constexpr int64_t kTicksPerDay = 864000000000;

// Rethrows the stored exception to learn its type, so error must not be null. An exception other
// than ApiResponseException gives an empty result, which compares unequal to 403, 404 and 409.
std::optional<int64_t> StatusOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const gameserver::ApiResponseException& e) {
    return e.StatusCode();
  } catch (...) {
  }
  return std::nullopt;
}

// Keeps cancellation apart from failure: RetryLegacyMoveAsync rethrows it from the sign-in and
// link steps, where other errors end in a null session.
bool IsCancellation(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const engine::OperationCanceledException&) {
    return true;
  } catch (...) {
  }
  return false;
}

void WarnUnlinkAnswered(int64_t status) {
  engine::EngineLog::Warning("Nakama: device id unlink answered " + std::to_string(status) + ", already unlinked.");
}
}  // namespace

// One second past 1970-01-01 gives 621355968010000000: the epoch offset plus 10000000 ticks.
int64_t NakamaController::UtcNowTicks() {
  auto now = engine::Engine::Current().clock().UtcNow().time_since_epoch();
  return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(now).count();
}

// Signs in by device id, links the custom id to that account and only then unlinks the device id,
// so the account keeps a way to sign in throughout. A null result means that no account was moved.
// Any other error, such as a status 500, escapes before ForgetLegacyDeviceId runs, so the stored
// device id stays.
engine::Task<gameserver::SessionPtr> NakamaController::MigrateLegacyAccountAsync(std::string deviceId,
                                                                                std::string customId,
                                                                                int32_t generation) {
  gameserver::SessionPtr legacy;
  std::optional<int64_t> refused;
  try {
    legacy = co_await Client->AuthenticateDeviceAsync(deviceId, std::nullopt, false, {});
  } catch (const gameserver::ApiResponseException& e) {
    if (e.StatusCode() != StatusNotFound && e.StatusCode() != StatusForbidden) throw;
    refused = e.StatusCode();
  }
  if (refused == StatusNotFound) {
    engine::EngineLog::Warning(
        "Nakama: no account to move for this device (404), starting on the custom id; looking again on later launches.");
    // The preference can go although later launches look again: RetryLegacyMoveAsync takes the
    // device id from the application facts instead.
    ForgetLegacyDeviceId();
    StartLegacyRetryWindow();
    co_return nullptr;
  }
  if (refused == StatusForbidden) {
    engine::EngineLog::Warning("Nakama: no account to move for this device (403), starting on the custom id.");
    ForgetLegacyDeviceId();
    co_return nullptr;
  }
  // Consent may have been withdrawn during the await, so this check comes before the link changes
  // the account.
  ThrowIfWithdrawn(generation);

  bool conflict = false;
  try {
    co_await Client->LinkCustomAsync(legacy, customId);
  } catch (const gameserver::ApiResponseException& e) {
    if (e.StatusCode() != StatusConflict) throw;
    conflict = true;
  }
  if (conflict) {
    engine::EngineLog::Warning("Nakama: the custom id belongs to another account, starting on the custom id.");
    ForgetLegacyDeviceId();
    co_return nullptr;
  }
  ThrowIfWithdrawn(generation);

  std::optional<int64_t> unlinkStatus;
  try {
    co_await Client->UnlinkDeviceAsync(legacy, deviceId);
  } catch (const gameserver::ApiResponseException& e) {
    // The link has already succeeded here, so 403 and 404 are only logged and the move still
    // completes.
    if (e.StatusCode() != StatusForbidden && e.StatusCode() != StatusNotFound) throw;
    unlinkStatus = e.StatusCode();
  }
  if (unlinkStatus) WarnUnlinkAnswered(*unlinkStatus);
  ForgetLegacyDeviceId();
  co_return legacy;
}

// Looks once more for the old account under the current device id. A 403 on sign-in or a 409 on
// linking ends the retry window; a 404 or another failure leaves it open for a later launch. Up to
// the link, only cancellation and withdrawal escape as exceptions.
engine::Task<gameserver::SessionPtr> NakamaController::RetryLegacyMoveAsync(int32_t generation) {
  auto deviceId = engine::Application::Facts().deviceUniqueIdentifier;
  gameserver::SessionPtr legacy;
  std::exception_ptr failure;
  try {
    legacy = co_await Client->AuthenticateDeviceAsync(deviceId, std::nullopt, false, {});
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    if (IsCancellation(failure)) std::rethrow_exception(failure);
    auto status = StatusOf(failure);
    if (status == StatusNotFound) co_return nullptr;
    if (status == StatusForbidden) {
      EndLegacyRetry();
      co_return nullptr;
    }
    engine::EngineLog::Warning("Nakama: old account look-up failed (" + ErrorTypeName(failure) +
                               "), trying again next launch.");
    co_return nullptr;
  }
  ThrowIfWithdrawn(generation);

  // The stored custom id may have an account of its own by now, so the old account gets a fresh
  // one.
  auto movedId = NewCustomId();
  try {
    co_await Client->LinkCustomAsync(legacy, movedId);
  } catch (...) {
    failure = std::current_exception();
  }
  // Still null from the first step unless the link failed, since each earlier failure has left the
  // method.
  if (failure) {
    if (IsCancellation(failure)) std::rethrow_exception(failure);
    if (StatusOf(failure) == StatusConflict) {
      EndLegacyRetry();
      co_return nullptr;
    }
    engine::EngineLog::Warning("Nakama: old account found but not moved (" + ErrorTypeName(failure) +
                               "), trying again next launch.");
    co_return nullptr;
  }
  ThrowIfWithdrawn(generation);

  // Stored only after the link succeeded; sooner, a failed link would leave the preference naming
  // an id that was never linked to the old account.
  Prefs().SetString(CustomIdPrefName, movedId);
  // Its Save also writes out the custom id set just above.
  EndLegacyRetry();
  engine::EngineLog::Warning("Nakama: old account found on a later launch, moved onto a new custom id.");
  // The move is already saved, so an unlink error, cancellation included, is logged and the
  // session still returned.
  try {
    co_await Client->UnlinkDeviceAsync(legacy, deviceId);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    auto status = StatusOf(failure);
    if (status == StatusForbidden || status == StatusNotFound)
      WarnUnlinkAnswered(*status);
    else
      engine::EngineLog::Warning("Nakama: device id unlink failed (" + ErrorTypeName(failure) + ").");
  }
  co_return legacy;
}

// Grants at most one retry per launch, and only while the stored deadline has not passed. The flag
// is set here, before the attempt, so a failed attempt is not repeated in this launch.
bool NakamaController::TakeLegacyRetry() {
  if (legacyRetryDoneThisLaunch_ || !Prefs().HasKey(LegacyMoveRetryUntilPrefName)) return false;
  auto text = Prefs().GetString(LegacyMoveRetryUntilPrefName, "");
  int64_t until = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), until);
  // The whole text must be a number: "123x" stops at the x and counts as unreadable, which closes
  // the window just as a passed deadline does.
  bool isNumber = !text.empty() && error == std::errc() && end == text.data() + text.size();
  if (isNumber && until >= UtcNowTicks()) {
    legacyRetryDoneThisLaunch_ = true;
    return true;
  }
  EndLegacyRetry();
  return false;
}

void NakamaController::StartLegacyRetryWindow() {
  // The look-up has just answered 404, so this launch does not ask again.
  legacyRetryDoneThisLaunch_ = true;
  // A window already running keeps its deadline; otherwise each new 404 would push it back.
  if (Prefs().HasKey(LegacyMoveRetryUntilPrefName)) return;
  // 30 days add 25920000000000 ticks, computed in 64 bits because kTicksPerDay is int64_t.
  Prefs().SetString(LegacyMoveRetryUntilPrefName, std::to_string(UtcNowTicks() + LegacyMoveRetryDays * kTicksPerDay));
  Prefs().Save();
}

void NakamaController::EndLegacyRetry() {
  Prefs().DeleteKey(LegacyMoveRetryUntilPrefName);
  Prefs().SetInt(PostFixInstallPrefName, 1);
  Prefs().Save();
}

// Leaves the retry deadline alone, unlike EndLegacyRetry, so it can be followed by
// StartLegacyRetryWindow.
void NakamaController::ForgetLegacyDeviceId() {
  Prefs().DeleteKey(LegacyDeviceIdPrefName);
  Prefs().SetInt(PostFixInstallPrefName, 1);
  Prefs().Save();
}

void NakamaController::MarkPostFixInstall() {
  if (Prefs().HasKey(PostFixInstallPrefName)) return;
  Prefs().SetInt(PostFixInstallPrefName, 1);
  Prefs().Save();
}

}  // namespace sudoku
