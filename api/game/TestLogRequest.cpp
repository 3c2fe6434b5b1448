#include "api/game/TestLogRequest.h"

namespace Velmo::BGameApi::Model {

TestLogRequest::TestLogRequest(Velmo::Client::Text id,
                               Velmo::Client::DateTime timestamp,
                               Velmo::Client::Text sessionId,
                               Velmo::Client::Text deviceId,
                               Velmo::Client::Text appVersion,
                               Velmo::Client::Text buildNumber,
                               Velmo::Client::Text deviceAlias,
                               Velmo::Client::Text platform,
                               Velmo::Client::Text brand,
                               Velmo::Client::Text model,
                               Velmo::Client::Text osVersion,
                               Velmo::Client::Text severity,
                               Velmo::Client::Text category,
                               Velmo::Client::Text eventName,
                               Velmo::Client::Text message,
                               Velmo::Client::Map metadata,
                               std::shared_ptr<AdLogRequest> ad,
                               Velmo::Client::Text country,
                               Velmo::Client::Text acquisitionNetwork)
    : Id(std::move(id)),
      Timestamp(timestamp),
      SessionId(std::move(sessionId)),
      DeviceId(std::move(deviceId)),
      AppVersion(std::move(appVersion)),
      BuildNumber(std::move(buildNumber)),
      DeviceAlias(std::move(deviceAlias)),
      Platform(std::move(platform)),
      Brand(std::move(brand)),
      Model(std::move(model)),
      OsVersion(std::move(osVersion)),
      Severity(std::move(severity)),
      Category(std::move(category)),
      EventName(std::move(eventName)),
      Message(std::move(message)),
      Metadata(std::move(metadata)),
      Ad(std::move(ad)),
      Country(std::move(country)),
      AcquisitionNetwork(std::move(acquisitionNetwork)) {
  CheckRequired();
}

const Velmo::Client::ModelDescription<TestLogRequest>& TestLogRequest::Describe() {
  static const auto description = Velmo::Client::ModelDescription<TestLogRequest>("TestLogRequest")
      .Required("id", &TestLogRequest::Id)
      .Optional("timestamp", &TestLogRequest::Timestamp)
      .Required("sessionId", &TestLogRequest::SessionId)
      .Required("deviceId", &TestLogRequest::DeviceId)
      .Required("appVersion", &TestLogRequest::AppVersion)
      .Required("buildNumber", &TestLogRequest::BuildNumber)
      .Required("deviceAlias", &TestLogRequest::DeviceAlias)
      .Required("platform", &TestLogRequest::Platform)
      .Required("brand", &TestLogRequest::Brand)
      .Required("model", &TestLogRequest::Model)
      .Required("osVersion", &TestLogRequest::OsVersion)
      .Required("severity", &TestLogRequest::Severity)
      .Required("category", &TestLogRequest::Category)
      .Required("eventName", &TestLogRequest::EventName)
      .Required("message", &TestLogRequest::Message)
      .Required("metadata", &TestLogRequest::Metadata)
      .Optional("ad", &TestLogRequest::Ad)
      .Optional("country", &TestLogRequest::Country)
      .Optional("acquisitionNetwork", &TestLogRequest::AcquisitionNetwork);
  return description;
}

}  // namespace Velmo::BGameApi::Model
