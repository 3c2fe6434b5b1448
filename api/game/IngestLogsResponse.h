#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// The answer to a log upload.
class IngestLogsResponse : public Velmo::Client::ModelBase<IngestLogsResponse> {
 public:
  explicit IngestLogsResponse(std::int32_t accepted = 0,
                              std::int32_t duplicates = 0,
                              bool duplicate = false);
  // Decoding starts from here: every member at its default, nothing checked.
  explicit IngestLogsResponse(Velmo::Client::DecodeKey) {}

  std::int32_t Accepted{0};
  std::int32_t Duplicates{0};
  bool Duplicate{false};

  static const Velmo::Client::ModelDescription<IngestLogsResponse>& Describe();
};

}  // namespace Velmo::BGameApi::Model
