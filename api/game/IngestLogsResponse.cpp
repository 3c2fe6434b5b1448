#include "api/game/IngestLogsResponse.h"

namespace Velmo::BGameApi::Model {

IngestLogsResponse::IngestLogsResponse(std::int32_t accepted,
                                       std::int32_t duplicates,
                                       bool duplicate)
    : Accepted(accepted),
      Duplicates(duplicates),
      Duplicate(duplicate) {
}

const Velmo::Client::ModelDescription<IngestLogsResponse>& IngestLogsResponse::Describe() {
  static const auto description = Velmo::Client::ModelDescription<IngestLogsResponse>("IngestLogsResponse")
      .Required("accepted", &IngestLogsResponse::Accepted)
      .Required("duplicates", &IngestLogsResponse::Duplicates)
      .Required("duplicate", &IngestLogsResponse::Duplicate);
  return description;
}

}  // namespace Velmo::BGameApi::Model
