/*
 * Carries one log event together with the session, device and build it came from, so each element
 * of an uploaded batch repeats that context and stands alone. The member list drives both the
 * class here and the definitions in the source file, so a field is added in one place.
 */
#pragma once
#include <memory>

#include "api/client/model/ModelBase.h"
#include "api/game/AdLogRequest.h"

namespace Velmo::BGameApi::Model {

// Platform, Severity and Category are plain Text, so the compiler does not limit their values. Ad
// is a pointer and Optional: check it for null before use.
#define VELMO_GAME_TEST_LOG_REQUEST_MEMBERS(X)                \
  X(Text, Id, "id", Required)                                 \
  X(DateTime, Timestamp, "timestamp", Optional)               \
  X(Text, SessionId, "sessionId", Required)                   \
  X(Text, DeviceId, "deviceId", Required)                     \
  X(Text, AppVersion, "appVersion", Required)                 \
  X(Text, BuildNumber, "buildNumber", Required)               \
  X(Text, DeviceAlias, "deviceAlias", Required)               \
  X(Text, Platform, "platform", Required)                     \
  X(Text, Brand, "brand", Required)                           \
  X(Text, Model, "model", Required)                           \
  X(Text, OsVersion, "osVersion", Required)                   \
  X(Text, Severity, "severity", Required)                     \
  X(Text, Category, "category", Required)                     \
  X(Text, EventName, "eventName", Required)                   \
  X(Text, Message, "message", Required)                       \
  X(Map, Metadata, "metadata", Required)                      \
  X(std::shared_ptr<AdLogRequest>, Ad, "ad", Optional)        \
  X(Text, Country, "country", Optional)                       \
  X(Text, AcquisitionNetwork, "acquisitionNetwork", Optional)

// One QA log line; the log endpoint takes a JSON array of them.
class TestLogRequest : public Velmo::Client::ModelBase<TestLogRequest> {
 public:
  VELMO_MODEL(TestLogRequest, VELMO_GAME_TEST_LOG_REQUEST_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
