#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Api/Core/Services/AuthService.h"
#include "Runtime/Api/Core/Services/PerformanceLogFile.h"
#include "api/config/configservice/ProfilerLogRestControllerApi.h"
#include "api/game/UserTagRestControllerApi.h"
#include "platform/engine/Task.h"

namespace Velmo::Api::Core::Services {

// Uploads profiler recordings to the configuration service and offers a plain way to save and
// read the user tag.
class LoggerService {
 public:
  using LogFiles = std::optional<std::vector<std::optional<PerformanceLogFile>>>;

  explicit LoggerService(const AuthService& authentication) : authentication_(authentication) {}

  // Takes a new profiler-log endpoint and a user-tag endpoint of its own.
  void Init();
  // Refused with a warning before the login; otherwise starts the save without waiting.
  void SetUserTag(const std::optional<std::string>& tag, const std::optional<std::string>& company);
  engine::Task<std::optional<BGameApi::Model::UserTag>> GetUserTag();
  // Sends the recordings one after another. onComplete is called exactly once: true after the
  // last one, false on any refusal or failure (earlier recordings stay sent). Never fails.
  engine::Task<void> SendProfilerRecorderDataToServerAsync(LogFiles logfiles, std::function<void(bool)> onComplete);

 private:
  const AuthService& authentication_;
  std::shared_ptr<BConfigApi::Api::ProfilerLogRestControllerApi> profilerApi_;
  std::shared_ptr<BGameApi::Api::UserTagRestControllerApi> userTagApi_;
};

}  // namespace Velmo::Api::Core::Services
