/*
 * Gives the session request's platform enum its text forms and expands the model's definitions.
 */
#include "api/game/SessionCreateRequest.h"

namespace Velmo::BGameApi::Model {

const Velmo::Client::EnumTable<SessionCreateRequest::PlatformEnum>& DescribeEnum(SessionCreateRequest::PlatformEnum) {
  using enum SessionCreateRequest::PlatformEnum;
  // Pairs enumerators with text explicitly, so the order of rows need not follow the numbering.
  static const Velmo::Client::EnumTable<SessionCreateRequest::PlatformEnum> table("PlatformEnum",
                                                                                  {{IOS, "IOS"}, {ANDROID, "ANDROID"}});
  return table;
}

VELMO_MODEL_DEFINITION(SessionCreateRequest, VELMO_GAME_SESSION_CREATE_REQUEST_MEMBERS)

}  // namespace Velmo::BGameApi::Model
