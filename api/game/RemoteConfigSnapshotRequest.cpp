#include "api/game/RemoteConfigSnapshotRequest.h"

namespace Velmo::BGameApi::Model {

RemoteConfigSnapshotRequest::RemoteConfigSnapshotRequest(Velmo::Client::Text sessionId,
                                                         Velmo::Client::Text fetchId,
                                                         Velmo::Client::DateTime timestamp,
                                                         Velmo::Client::Map beforeFetch,
                                                         Velmo::Client::Map afterFetch)
    : SessionId(std::move(sessionId)),
      FetchId(std::move(fetchId)),
      Timestamp(timestamp),
      BeforeFetch(std::move(beforeFetch)),
      AfterFetch(std::move(afterFetch)) {
  CheckRequired();
}

const Velmo::Client::ModelDescription<RemoteConfigSnapshotRequest>& RemoteConfigSnapshotRequest::Describe() {
  static const auto description = Velmo::Client::ModelDescription<RemoteConfigSnapshotRequest>("RemoteConfigSnapshotRequest")
      .Required("sessionId", &RemoteConfigSnapshotRequest::SessionId)
      .Required("fetchId", &RemoteConfigSnapshotRequest::FetchId)
      .Optional("timestamp", &RemoteConfigSnapshotRequest::Timestamp)
      .Required("beforeFetch", &RemoteConfigSnapshotRequest::BeforeFetch)
      .Required("afterFetch", &RemoteConfigSnapshotRequest::AfterFetch);
  return description;
}

}  // namespace Velmo::BGameApi::Model
