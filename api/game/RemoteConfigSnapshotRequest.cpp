/*
 * Expands the snapshot request's member list into its definitions.
 */
#include "api/game/RemoteConfigSnapshotRequest.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(RemoteConfigSnapshotRequest, VELMO_GAME_REMOTE_CONFIG_SNAPSHOT_REQUEST_MEMBERS)

}  // namespace Velmo::BGameApi::Model
