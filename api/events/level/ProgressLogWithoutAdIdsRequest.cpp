/*
 * Supplies the enum name tables and the model code of the progress report that carries no vendor
 * advertising id. Its tables are separate instances of the shared templates.
 */
#include "api/events/level/ProgressLogWithoutAdIdsRequest.h"

#include "api/events/level/ProgressLogEnumTables.h"

namespace Velmo::BLevelApi::Model {

// The parameter is unnamed because only its type matters, to pick the overload.
const Velmo::Client::EnumTable<ProgressLogWithoutAdIdsRequest::LevelTypeEnum>& DescribeEnum(
    ProgressLogWithoutAdIdsRequest::LevelTypeEnum) {
  return LevelTypeTable<ProgressLogWithoutAdIdsRequest::LevelTypeEnum>();
}
const Velmo::Client::EnumTable<ProgressLogWithoutAdIdsRequest::PlatformEnum>& DescribeEnum(
    ProgressLogWithoutAdIdsRequest::PlatformEnum) {
  return PlatformTable<ProgressLogWithoutAdIdsRequest::PlatformEnum>();
}

VELMO_MODEL_DEFINITION(ProgressLogWithoutAdIdsRequest, VELMO_LEVEL_PROGRESS_LOG_WITHOUT_AD_IDS_REQUEST_MEMBERS)

}  // namespace Velmo::BLevelApi::Model
