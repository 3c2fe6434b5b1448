/*
 * Defines the mediation version model and the table that pairs its three platform values with
 * their text.
 */
#include "api/game/MediationVersionResponse.h"

namespace Velmo::BGameApi::Model {

const Velmo::Client::EnumTable<MediationVersionResponse::PlatformEnum>& DescribeEnum(
    MediationVersionResponse::PlatformEnum) {
  using enum MediationVersionResponse::PlatformEnum;
  // Enumerators are usable unqualified here because of the using enum declaration above.
  static const Velmo::Client::EnumTable<MediationVersionResponse::PlatformEnum> table(
      "MediationVersionResponse::PlatformEnum", {{BOTH, "BOTH"}, {ANDROID, "ANDROID"}, {IOS, "IOS"}});
  return table;
}

VELMO_MODEL_DEFINITION(MediationVersionResponse, VELMO_GAME_MEDIATION_VERSION_RESPONSE_MEMBERS)

}  // namespace Velmo::BGameApi::Model
