/*
 * Keeps the fields of an ad log block in one macro list, from which the model class is generated.
 */
#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// The columns are member type, C++ name, wire key and presence. The class and its .cpp both expand
// this list, so a new row reaches both. A // comment between rows would swallow the rows after it,
// because the backslashes join the lines first.
#define VELMO_GAME_AD_LOG_REQUEST_MEMBERS(X)        \
  X(Text, Type, "type", Optional)                   \
  X(Text, Mediation, "mediation", Optional)         \
  X(Text, AdType, "adType", Optional)               \
  X(Text, AdUnit, "adUnit", Optional)               \
  X(Text, Network, "network", Optional)             \
  X(double, Revenue, "revenue", Optional)           \
  X(Text, Currency, "currency", Optional)           \
  X(Text, Placement, "placement", Optional)         \
  X(Text, ErrorCode, "errorCode", Optional)         \
  X(Text, ErrorMessage, "errorMessage", Optional)   \
  X(std::int64_t, LatencyMs, "latencyMs", Optional)

// The ad block of a QA log line.
class AdLogRequest : public Velmo::Client::ModelBase<AdLogRequest> {
 public:
  VELMO_MODEL(AdLogRequest, VELMO_GAME_AD_LOG_REQUEST_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
