/*
 * Gives this request's own platform enum its text forms and expands the model's definitions.
 */
#include "api/game/SessionCreateWithoutAdIdsRequest.h"

namespace Velmo::BGameApi::Model {

const Velmo::Client::EnumTable<SessionCreateWithoutAdIdsRequest::PlatformEnum>& DescribeEnum(
    SessionCreateWithoutAdIdsRequest::PlatformEnum) {
  using enum SessionCreateWithoutAdIdsRequest::PlatformEnum;
  // A separate table is needed because this PlatformEnum is a different type from
  // SessionCreateRequest's.
  static const Velmo::Client::EnumTable<SessionCreateWithoutAdIdsRequest::PlatformEnum> table(
      "PlatformEnum", {{IOS, "IOS"}, {ANDROID, "ANDROID"}});
  return table;
}

VELMO_MODEL_DEFINITION(SessionCreateWithoutAdIdsRequest, VELMO_GAME_SESSION_CREATE_WITHOUT_AD_IDS_REQUEST_MEMBERS)

}  // namespace Velmo::BGameApi::Model
