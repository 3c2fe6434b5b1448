/*
 * Loads and saves the profile through one endpoint pointer. Init sets that pointer and then spawns
 * the fetch; UpdateProfile throws if it is still null. Both paths store the answer before raising
 * ProfileUpdated, so handlers already see the new Profile. The fetch logs its standard exceptions,
 * while the update lets them through.
 */
#include "Runtime/Api/Core/Services/ProfileService.h"

#include "Runtime/Utilities/ErrorText.h"
#include "Runtime/Utilities/EventRaise.h"
#include "Runtime/Utilities/VelmoLogger.h"
#include "api/client/ClientErrors.h"
#include "api/facade/ApiUtil.h"

namespace Velmo::Api::Core::Services {

std::shared_ptr<BProfileApi::Api::ProfileRestControllerApi> ProfileService::ProfileApi;

void ProfileService::Init() {
  ProfileApi = ApiUtil::ProfileApi();
  engine::Spawn(FetchProfile(), "ProfileService.FetchProfile");
}

engine::Task<void> ProfileService::FetchProfile() {
  Utilities::VelmoLogger::Log("ProfileService → Setting profile...");
  try {
    auto api = ProfileApi;
    std::optional<BProfileApi::Model::Profile> answer = co_await api->GetAsync();
    // An absent answer leaves the kept profile as it was and raises nothing.
    if (!answer) co_return;
    Utilities::VelmoLogger::Log("ProfileService → Set profile... " + answer->ToString());
    Profile.emplace(std::move(*answer));
    // Still inside the try block: a standard exception leaving the raise is logged like a failed
    // fetch, although Profile has already been replaced.
    Utilities::RaiseOrThrow<const BProfileApi::Model::Profile&>(ProfileUpdated, *Profile);
  } catch (const std::exception& error) {
    Utilities::VelmoLogger::LogError(error.what());
  }
}

engine::Task<void> ProfileService::UpdateProfile() {
  auto api = ProfileApi;
  if (!api) throw Client::InvalidOperationError("ProfileService is not initialized.");
  // The request gets a copy, so a failed update leaves the kept profile intact. Before any profile
  // is kept, the body is an empty optional.
  std::optional<BProfileApi::Model::Profile> body = Profile;
  std::optional<BProfileApi::Model::Profile> answer = co_await api->UpdateAsync(std::move(body));
  if (!answer) throw Client::InvalidOperationError("The profile service answered without a profile.");
  Profile.emplace(std::move(*answer));
  Utilities::RaiseOrThrow<const BProfileApi::Model::Profile&>(ProfileUpdated, *Profile);
}

}  // namespace Velmo::Api::Core::Services
