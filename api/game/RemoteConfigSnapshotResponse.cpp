/*
 * Expands the snapshot response's member list into the model's definitions.
 */
#include "api/game/RemoteConfigSnapshotResponse.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(RemoteConfigSnapshotResponse, VELMO_GAME_REMOTE_CONFIG_SNAPSHOT_RESPONSE_MEMBERS)

}  // namespace Velmo::BGameApi::Model
