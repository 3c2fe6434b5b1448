/*
 * Holds one user tag in memory, filled by the fetch that Init starts and replaced after a
 * successful save. Both paths store the tag first and raise UserTagUpdated afterwards, so a
 * handler that reads the service sees the new value.
 */
#include "Runtime/Api/Core/Services/UserTagService.h"

#include "Runtime/Utilities/EventRaise.h"
#include "Runtime/Utilities/VelmoLogger.h"
#include "api/client/ClientErrors.h"
#include "api/facade/ApiUtil.h"

namespace Velmo::Api::Core::Services {

void UserTagService::Init() {
  userTagApi_ = ApiUtil::UserTagApi();
  engine::Spawn(FetchUserTag(), "UserTagService.FetchUserTag");
}

engine::Task<void> UserTagService::FetchUserTag() {
  Utilities::VelmoLogger::Log("UserTagService → Setting tag and company...");
  try {
    auto api = userTagApi_;
    std::optional<UserTag> answer = co_await api->GetAsync();
    // No answer leaves the kept tag as it was and raises nothing.
    if (!answer) co_return;
    Utilities::VelmoLogger::Log("UserTagService → Set tag... " + answer->Tag.value_or(""));
    userTag_.emplace(std::move(*answer));
    Utilities::RaiseOrThrow<const UserTag&>(UserTagUpdated, *userTag_);
  } catch (const std::exception& error) {
    Utilities::VelmoLogger::LogError(error.what());
  }
}

engine::Task<void> UserTagService::UpdateUserTag(std::optional<std::string> tag, std::optional<std::string> company) {
  if (!tag) throw Client::ArgumentNullError("tag");
  auto api = userTagApi_;
  if (!api) throw Client::InvalidOperationError("UserTagService is not initialized.");
  // An empty company is treated like a missing one: it is not sent and does not clear the kept
  // company.
  const bool withCompany = company && !company->empty();
  std::optional<std::string> tagArgument = tag;
  std::optional<std::string> companyArgument;
  if (withCompany) companyArgument = company;
  std::string reply = co_await api->SaveAsync(std::move(tagArgument), std::move(companyArgument));
  // An empty reply ends the call without an error, but nothing is kept or announced.
  if (reply.empty()) co_return;
  // Read after the await, so a company fetched while the save was running is the one carried over.
  const std::string kept = withCompany ? *company : Company();
  userTag_.emplace(Velmo::Client::Uuid(), *tag, kept);
  Utilities::RaiseOrThrow<const UserTag&>(UserTagUpdated, *userTag_);
  Utilities::VelmoLogger::Log("UserTagService → Tag updated: " + *tag);
  if (withCompany) Utilities::VelmoLogger::Log("UserTagService → Company updated: " + *company);
}

std::string UserTagService::Tag() const { return userTag_ ? userTag_->Tag.value_or("") : ""; }
std::string UserTagService::Company() const { return userTag_ ? userTag_->Company.value_or("") : ""; }

}  // namespace Velmo::Api::Core::Services
