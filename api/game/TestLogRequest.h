#pragma once
#include <memory>

#include "api/game/AdLogRequest.h"
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// One QA log line; the log endpoint takes a JSON array of them.
class TestLogRequest : public Velmo::Client::ModelBase<TestLogRequest> {
 public:
  explicit TestLogRequest(Velmo::Client::Text id = {},
                          Velmo::Client::DateTime timestamp = {},
                          Velmo::Client::Text sessionId = {},
                          Velmo::Client::Text deviceId = {},
                          Velmo::Client::Text appVersion = {},
                          Velmo::Client::Text buildNumber = {},
                          Velmo::Client::Text deviceAlias = {},
                          Velmo::Client::Text platform = {},
                          Velmo::Client::Text brand = {},
                          Velmo::Client::Text model = {},
                          Velmo::Client::Text osVersion = {},
                          Velmo::Client::Text severity = {},
                          Velmo::Client::Text category = {},
                          Velmo::Client::Text eventName = {},
                          Velmo::Client::Text message = {},
                          Velmo::Client::Map metadata = {},
                          std::shared_ptr<AdLogRequest> ad = {},
                          Velmo::Client::Text country = {},
                          Velmo::Client::Text acquisitionNetwork = {});
  // Decoding starts from here: every member at its default, nothing checked.
  explicit TestLogRequest(Velmo::Client::DecodeKey) {}

  Velmo::Client::Text Id;
  Velmo::Client::DateTime Timestamp;
  Velmo::Client::Text SessionId;
  Velmo::Client::Text DeviceId;
  Velmo::Client::Text AppVersion;
  Velmo::Client::Text BuildNumber;
  Velmo::Client::Text DeviceAlias;
  Velmo::Client::Text Platform;
  Velmo::Client::Text Brand;
  Velmo::Client::Text Model;
  Velmo::Client::Text OsVersion;
  Velmo::Client::Text Severity;
  Velmo::Client::Text Category;
  Velmo::Client::Text EventName;
  Velmo::Client::Text Message;
  Velmo::Client::Map Metadata;
  std::shared_ptr<AdLogRequest> Ad;
  Velmo::Client::Text Country;
  Velmo::Client::Text AcquisitionNetwork;

  static const Velmo::Client::ModelDescription<TestLogRequest>& Describe();
};

}  // namespace Velmo::BGameApi::Model
