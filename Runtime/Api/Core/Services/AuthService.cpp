/*
 * Runs the device login as one coroutine and passes its success on to waiting handlers.
 * AuthenticateAsync collects identifiers from the attribution fetcher, builds one of two request
 * forms depending on whether ad ids are allowed, and gives the session a callback that leads to
 * OnAuthenticated. That sets the flag AddAuthenticated tests, so handlers added earlier wait in
 * the list and later ones run on the spot. The session and the fetcher must both exist before the
 * login starts, otherwise it throws.
 */
#include "Runtime/Api/Core/Services/AuthService.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "Runtime/AdjustService/IAttributionFetcher.h"
#include "Runtime/Utilities/VelmoLogger.h"
#include "api/facade/ApiUtil.h"
#include "api/client/ClientErrors.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"

namespace Velmo::Api::Core::Services {

namespace {
// Only the presence of this key matters; its stored value is not read.
constexpr const char* kMigrationKey = "migrate_authentication_fix";
constexpr int kAttempts = 5;
constexpr int kFirstDelayMs = 1000;
}  // namespace

engine::Task<void> AuthService::AuthenticateAsync() {
  auto session = ApiUtil::Authentication();
  if (!session) throw Client::InvalidOperationError("The back-end session is not initialized.");
  auto& prefs = engine::Prefs();
  // The key is deleted and saved before the logout, so one stored key forces one logout, even if
  // the process ends during the pause that follows.
  if (prefs.HasKey(kMigrationKey)) {
    prefs.DeleteKey(kMigrationKey);
    prefs.Save();
    session->Logout();
    co_await engine::DelayRealtime(std::chrono::milliseconds(100));
  }

  // The member refers to the owner's pointer, so this copy keeps the same fetcher alive across the
  // awaits even if the owner replaces it.
  auto fetcher = attributionFetcher_;
  if (!fetcher) throw Client::InvalidOperationError("No attribution fetcher was given.");
  std::string deviceId = co_await fetcher->GetAdjustIdAsync();

  // Sampled before the session call, which may change the answer. It only steers the log lines;
  // the request is built and handed over either way.
  const bool hadUser = session->HasUser();
  if (hadUser) Utilities::VelmoLogger::Log("[VelmoSdkCheck] Backend request: name=registration skipped reason=user_exists");

  const auto& facts = engine::Application::Facts();
  // The registration carries the device model as its brand too.
  const std::string model = facts.deviceModel;
  // Captures the bare this pointer, so the service must outlive the session's use of the callback.
  Session::Authentication::Callback onAuthenticated = [this] { OnAuthenticated(); };
  if (fetcher->AreAdIdsAllowed()) {
    std::optional<std::string> vendorAdId = co_await fetcher->GetVendorIdAsync();
    std::string idfv = co_await fetcher->GetAdjustIdfvAsync();
    Session::Authentication::RegistrationRequest request(
        model, model, facts.operatingSystem, deviceId, vendorAdId,
        Session::Authentication::RegistrationRequest::PlatformEnum::ANDROID, idfv);
    if (!hadUser) Utilities::VelmoLogger::Log("[VelmoSdkCheck] Backend request: name=registration adIds=included");
    std::optional<Session::Authentication::RegistrationRequest> argument(std::move(request));
    co_await session->EnsureAuthenticatedWithRetry(std::move(argument), kAttempts, kFirstDelayMs, onAuthenticated);
  } else {
    Session::Authentication::RegistrationWithoutAdIdsRequest request(
        model, model, facts.operatingSystem, deviceId,
        Session::Authentication::RegistrationWithoutAdIdsRequest::PlatformEnum::ANDROID);
    if (!hadUser) Utilities::VelmoLogger::Log("[VelmoSdkCheck] Backend request: name=registration adIds=excluded");
    std::optional<Session::Authentication::RegistrationWithoutAdIdsRequest> argument(std::move(request));
    co_await session->EnsureAuthenticatedWithRetry(std::move(argument), kAttempts, kFirstDelayMs, onAuthenticated);
  }
  engine::EngineLog::Write(engine::LogType::Info, std::string("Authenticated : ") + (session->Authenticated() ? "True" : "False"));
}

uint64_t AuthService::AddAuthenticated(std::function<void()> handler) {
  if (!handler) return 0;
  if (isAuthenticated_) {
    handler();
    return 0;
  }
  // Ids start at 1, which leaves 0 free to mean that nothing was stored; removing 0 is therefore
  // harmless.
  const uint64_t id = nextId_++;
  authenticated_.emplace_back(id, std::move(handler));
  return id;
}

void AuthService::RemoveAuthenticated(uint64_t id) {
  std::erase_if(authenticated_, [id](const auto& entry) { return entry.first == id; });
}

void AuthService::OnAuthenticated() {
  engine::EngineLog::Write(engine::LogType::Info, "AuthService → Raising Authenticated event...");
  // Set before the handlers run, so a handler that calls AddAuthenticated has its new handler run
  // at once instead of being stored after the copy was taken.
  isAuthenticated_ = true;
  // A copy: a handler may add or remove handlers.
  const auto handlers = authenticated_;
  // With handlers 1 and 2 stored, 1 removing 2 does not stop 2 from running in this pass. An
  // exception from 1 does, because it leaves the loop.
  for (const auto& entry : handlers) entry.second();
}

}  // namespace Velmo::Api::Core::Services
