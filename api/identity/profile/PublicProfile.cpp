/*
 * Expands the out-of-line model code of PublicProfile from its header's list.
 */
#include "api/identity/profile/PublicProfile.h"

namespace Velmo::BProfileApi::Model {

VELMO_MODEL_DEFINITION(PublicProfile, VELMO_PROFILE_PUBLIC_PROFILE_MEMBERS)

}  // namespace Velmo::BProfileApi::Model
