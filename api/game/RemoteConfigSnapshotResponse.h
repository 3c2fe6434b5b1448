/*
 * Returns the key counts for a submitted snapshot with two flags about how it was matched. All
 * four members are Required, and Duplicate and SessionFound are separate flags, so read each one
 * by itself.
 */
#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_REMOTE_CONFIG_SNAPSHOT_RESPONSE_MEMBERS(X) \
  X(std::int32_t, KeyCount, "keyCount", Required)             \
  X(std::int32_t, ChangedCount, "changedCount", Required)     \
  X(bool, Duplicate, "duplicate", Required)                   \
  X(bool, SessionFound, "sessionFound", Required)

// The answer to a remote-configuration snapshot.
class RemoteConfigSnapshotResponse : public Velmo::Client::ModelBase<RemoteConfigSnapshotResponse> {
 public:
  VELMO_MODEL(RemoteConfigSnapshotResponse, VELMO_GAME_REMOTE_CONFIG_SNAPSHOT_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
