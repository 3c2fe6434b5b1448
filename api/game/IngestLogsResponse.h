/*
 * Models the log upload's result as two 32-bit counts and a flag, all required.
 */
#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// "duplicates" is a number and "duplicate" a bool; the names differ by one letter.
#define VELMO_GAME_INGEST_LOGS_RESPONSE_MEMBERS(X)    \
  X(std::int32_t, Accepted, "accepted", Required)     \
  X(std::int32_t, Duplicates, "duplicates", Required) \
  X(bool, Duplicate, "duplicate", Required)

// The answer to a log upload.
class IngestLogsResponse : public Velmo::Client::ModelBase<IngestLogsResponse> {
 public:
  VELMO_MODEL(IngestLogsResponse, VELMO_GAME_INGEST_LOGS_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
