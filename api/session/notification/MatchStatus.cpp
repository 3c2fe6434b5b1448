/*
 * Pairs each match state with its name in one shared table, made with AsNumbers because messages
 * carry the number.
 */
#include "api/session/notification/MatchStatus.h"

namespace Velmo::Api::Notification {

const Client::EnumTable<MatchStatus>& DescribeEnum(MatchStatus) {
  using enum MatchStatus;
  static const auto table = Client::EnumTable<MatchStatus>::AsNumbers(
      "MatchStatus", {{PENDING, "PENDING"}, {STARTED, "STARTED"}, {FINISHED, "FINISHED"}});
  return table;
}

}  // namespace Velmo::Api::Notification
