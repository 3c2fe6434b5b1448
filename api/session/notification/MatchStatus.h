#pragma once
#include "api/client/model/EnumTable.h"

namespace Velmo::Api::Notification {

// Where a tournament match stands, as the notification messages carry it: by its number.
enum class MatchStatus { PENDING = 0, STARTED = 1, FINISHED = 2 };
const Client::EnumTable<MatchStatus>& DescribeEnum(MatchStatus);

}  // namespace Velmo::Api::Notification
