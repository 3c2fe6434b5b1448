/*
 * Sends profiler recordings and the user tag to two back-end endpoints that Init takes from
 * ApiUtil. Both writing paths ask the auth service first and refuse before the login, while
 * reading the tag does not ask. The tag save runs detached; the upload awaits its records one by
 * one and reduces the outcome to a single boolean for the completion. Without Init the tag methods
 * throw once past the login check, whereas the upload logs the error and completes with false.
 */
#include "Runtime/Api/Core/Services/LoggerService.h"

#include <exception>

#include "Runtime/Utilities/ErrorText.h"
#include "api/client/ClientErrors.h"
#include "api/facade/ApiUtil.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"

namespace Velmo::Api::Core::Services {

namespace {
using BConfigApi::Model::ProfilerLog;

void Console(engine::LogType type, const std::string& text) { engine::EngineLog::Write(type, text); }

// Calls the completion once and logs a failure of it; a completion must not end the upload.
void Complete(const std::function<void(bool)>& onComplete, bool success) {
  // An empty completion is allowed and means the caller does not want the result.
  if (!onComplete) return;
  // The upload calls this outside its own try block, so an exception let through here would fail
  // its task.
  try {
    onComplete(success);
  } catch (...) {
    Console(engine::LogType::Error,
            "SendProfilerRecorderDataToServerAsync --> " + Utilities::ErrorText::Full(std::current_exception()));
  }
}
}  // namespace

void LoggerService::Init() {
  profilerApi_ = ApiUtil::ProfilerApi();
  userTagApi_ = ApiUtil::UserTagApi();
}

void LoggerService::SetUserTag(const std::optional<std::string>& tag, const std::optional<std::string>& company) {
  // Tested before the endpoint, so before the login even an uninitialized service only warns and
  // does not throw.
  if (!authentication_.IsAuthenticated()) {
    Console(engine::LogType::Warning, "Cannot run SetUserTag. Authentication is not completed.");
    return;
  }
  if (!userTagApi_) throw Client::InvalidOperationError("LoggerService is not initialized.");
  // The outcome of the save is not observed (the task layer logs a failure).
  engine::Spawn([](std::shared_ptr<BGameApi::Api::UserTagRestControllerApi> api, std::optional<std::string> t,
                   std::optional<std::string> c) -> engine::Task<void> {
    // The endpoint and texts arrive as coroutine parameters and so live in its frame. Captures
    // would live in the temporary lambda, which is gone while the request may still be running.
    std::string reply = co_await api->SaveAsync(std::move(t), std::move(c));
    (void)reply;
  }(userTagApi_, tag, company),
                "LoggerService.SetUserTag");
  Console(engine::LogType::Info, "User Tag Saved : " + tag.value_or(""));
}

engine::Task<std::optional<BGameApi::Model::UserTag>> LoggerService::GetUserTag() {
  // The local copy keeps this endpoint alive during the await, even if Init replaces the member.
  auto api = userTagApi_;
  if (!api) throw Client::InvalidOperationError("LoggerService is not initialized.");
  std::optional<BGameApi::Model::UserTag> answer = co_await api->GetAsync();
  if (answer) Console(engine::LogType::Info, "User Tag is : " + answer->ToString());
  co_return answer;
}

engine::Task<void> LoggerService::SendProfilerRecorderDataToServerAsync(LogFiles logfiles,
                                                                        std::function<void(bool)> onComplete) {
  if (!authentication_.IsAuthenticated()) {
    Console(engine::LogType::Warning,
            "Cannot run SendProfilerRecorderDataToServerAsync. Authentication is not completed.");
    Complete(onComplete, false);
    co_return;
  }
  bool sent = false;
  try {
    // The two checks below throw inside the try block, so a missing endpoint or an absent list
    // ends as a logged error and a false completion.
    auto api = profilerApi_;
    if (!api) throw Client::InvalidOperationError("LoggerService is not initialized.");
    if (!logfiles) throw Client::ArgumentNullError("logfiles");
    // Any platform name other than exactly "Android" is sent as IOS.
    const auto platform = engine::Application::Facts().platform == "Android" ? ProfilerLog::PlatformEnum::ANDROID
                                                                              : ProfilerLog::PlatformEnum::IOS;
    // An absent entry ends the upload where it stands: of A, absent, B only A is sent and the
    // completion gets false. An empty list sends nothing and still counts as success.
    bool absentEntry = false;
    for (const auto& file : *logfiles) {
      if (!file) {
        absentEntry = true;
        break;
      }
      // A 32-bit integer fits a double exactly, so the RAM figure loses nothing in the cast.
      ProfilerLog record(file->VersionName, file->VersionCode, platform, file->DeviceModel,
                         static_cast<double>(file->DeviceRAM), file->Created_At, file->ProfilerDatas,
                         file->EventDatas);
      std::optional<ProfilerLog> argument(std::move(record));
      std::string answer = co_await api->SaveAsync(std::move(argument));
      (void)answer;
    }
    if (absentEntry) {
      Console(engine::LogType::Error, "Profiler Recorder log returned null or empty!");
    } else {
      Console(engine::LogType::Info, "Profiler log data has been sent successfully!");
      sent = true;
    }
  } catch (...) {
    Console(engine::LogType::Error,
            "SendProfilerRecorderDataToServerAsync --> " + Utilities::ErrorText::Full(std::current_exception()));
  }
  Complete(onComplete, sent);
}

}  // namespace Velmo::Api::Core::Services
