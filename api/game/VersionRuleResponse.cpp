/*
 * Expands the version rule's member list into its definitions.
 */
#include "api/game/VersionRuleResponse.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(VersionRuleResponse, VELMO_GAME_VERSION_RULE_RESPONSE_MEMBERS)

}  // namespace Velmo::BGameApi::Model
