/*
 * Expands the validation issue's member list into its definitions.
 */
#include "api/game/ValidationIssue.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(ValidationIssue, VELMO_GAME_VALIDATION_ISSUE_MEMBERS)

}  // namespace Velmo::BGameApi::Model
