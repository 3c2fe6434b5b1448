#include "api/game/RemoteConfigSnapshotResponse.h"

namespace Velmo::BGameApi::Model {

RemoteConfigSnapshotResponse::RemoteConfigSnapshotResponse(std::int32_t keyCount,
                                                           std::int32_t changedCount,
                                                           bool duplicate,
                                                           bool sessionFound)
    : KeyCount(keyCount),
      ChangedCount(changedCount),
      Duplicate(duplicate),
      SessionFound(sessionFound) {
}

const Velmo::Client::ModelDescription<RemoteConfigSnapshotResponse>& RemoteConfigSnapshotResponse::Describe() {
  static const auto description = Velmo::Client::ModelDescription<RemoteConfigSnapshotResponse>("RemoteConfigSnapshotResponse")
      .Required("keyCount", &RemoteConfigSnapshotResponse::KeyCount)
      .Required("changedCount", &RemoteConfigSnapshotResponse::ChangedCount)
      .Required("duplicate", &RemoteConfigSnapshotResponse::Duplicate)
      .Required("sessionFound", &RemoteConfigSnapshotResponse::SessionFound);
  return description;
}

}  // namespace Velmo::BGameApi::Model
