/*
 * Ties two registrations to the component's enabled time: OnEnable makes them and OnDisable takes
 * them back. The demo calls run in sequence, so a failed progress record ends the task before the
 * tag is read or saved.
 */
#include "Runtime/Api/Core/Services/SampleVelmoApi.h"

#include <optional>
#include <string>

#include "Runtime/VelmoApi.h"
#include "platform/engine/EngineLog.h"

namespace Velmo::Api::Core::Services {

void SampleVelmoApi::OnEnable() {
  // Once logged in, the handler runs here at once and is not stored.
  authenticated_ =
      VelmoApi::AuthenticationService().AddAuthenticated([] { engine::EngineLog::Info("Player authenticated!"); });
  profileUpdated_ = VelmoApi::ProfileService().ProfileUpdated.Add(
      [](const BProfileApi::Model::Profile& profile) {
        engine::EngineLog::Info("Profile updated: " + profile.ToString());
      },
      "SampleVelmoApi.OnProfileUpdated");
}

void SampleVelmoApi::OnDisable() {
  // Zero means there is nothing to remove; clearing the id afterwards keeps a second disable from
  // removing it again.
  if (authenticated_ != 0) VelmoApi::AuthenticationService().RemoveAuthenticated(authenticated_);
  authenticated_ = 0;
  profileUpdated_.Reset();
}

engine::Task<void> SampleVelmoApi::SampleMethods() {
  co_await VelmoApi::ProgressService().SendLevelCompleteEventAsync(11);
  std::optional<BGameApi::Model::UserTag> tag = co_await VelmoApi::LoggerService().GetUserTag();
  engine::EngineLog::Info("User Tag is : " + (tag ? tag->ToString() : std::string()));
  VelmoApi::LoggerService().SetUserTag(std::string(DemoTag), std::string());
}

}  // namespace Velmo::Api::Core::Services
