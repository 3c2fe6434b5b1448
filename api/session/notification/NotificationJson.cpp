#include "api/session/notification/NotificationJson.h"

namespace Velmo::Api::Notification {

std::shared_ptr<const Client::JsonSettings> NotificationJson::Settings(const Options& options) {
  auto settings = std::make_shared<Client::JsonSettings>();
  settings->caseInsensitiveNames = options.PropertyNameCaseInsensitive;
  return settings;
}

}  // namespace Velmo::Api::Notification
