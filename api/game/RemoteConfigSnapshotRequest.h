/*
 * Reports the configuration before and after a fetch as two separate maps, tied to a session and a
 * fetch id. Both maps are Required, so a first fetch still needs a BeforeFetch member; only
 * Timestamp is Optional.
 */
#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_REMOTE_CONFIG_SNAPSHOT_REQUEST_MEMBERS(X) \
  X(Text, SessionId, "sessionId", Required)                  \
  X(Text, FetchId, "fetchId", Required)                      \
  X(DateTime, Timestamp, "timestamp", Optional)              \
  X(Map, BeforeFetch, "beforeFetch", Required)               \
  X(Map, AfterFetch, "afterFetch", Required)

// The remote-configuration values around one fetch.
class RemoteConfigSnapshotRequest : public Velmo::Client::ModelBase<RemoteConfigSnapshotRequest> {
 public:
  VELMO_MODEL(RemoteConfigSnapshotRequest, VELMO_GAME_REMOTE_CONFIG_SNAPSHOT_REQUEST_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
