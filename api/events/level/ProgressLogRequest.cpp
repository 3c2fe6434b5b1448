/*
 * Supplies the enum name tables and the model code of the full progress report. The tables come
 * from templates shared with the other progress record, which keeps their wire names equal.
 */
#include "api/events/level/ProgressLogRequest.h"

#include "api/events/level/ProgressLogEnumTables.h"

namespace Velmo::BLevelApi::Model {

const Velmo::Client::EnumTable<ProgressLogRequest::LevelTypeEnum>& DescribeEnum(ProgressLogRequest::LevelTypeEnum) {
  return LevelTypeTable<ProgressLogRequest::LevelTypeEnum>();
}
const Velmo::Client::EnumTable<ProgressLogRequest::PlatformEnum>& DescribeEnum(ProgressLogRequest::PlatformEnum) {
  return PlatformTable<ProgressLogRequest::PlatformEnum>();
}

VELMO_MODEL_DEFINITION(ProgressLogRequest, VELMO_LEVEL_PROGRESS_LOG_REQUEST_MEMBERS)

}  // namespace Velmo::BLevelApi::Model
