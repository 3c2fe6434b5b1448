#include "api/session/notification/NotificationJson.h"

namespace Velmo::Api::Notification {

std::shared_ptr<const Client::JsonSettings> NotificationJson::Settings(const Options& options) {
  auto settings = std::make_shared<Client::JsonSettings>();
  settings->caseInsensitiveNames = options.PropertyNameCaseInsensitive;
  // Every member of a message may be missing, those of the tournament service's match included.
  settings->absentMembersKeepDefaults = true;
  return settings;
}

}  // namespace Velmo::Api::Notification
