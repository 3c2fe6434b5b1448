/*
 * Defines the answer from five required lists, two sharing one element type.
 */
#include "api/game/LibraryVersionsResponse.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(LibraryVersionsResponse, VELMO_GAME_LIBRARY_VERSIONS_RESPONSE_MEMBERS)

}  // namespace Velmo::BGameApi::Model
