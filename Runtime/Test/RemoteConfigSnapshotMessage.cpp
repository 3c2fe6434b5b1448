/*
 * Takes over the fetch id and both value maps and stamps the record with its event name, leaving
 * LogData as the base class set it.
 */
#include "Runtime/Test/RemoteConfigSnapshotMessage.h"

namespace Velmo::Test {

RemoteConfigSnapshotMessage::RemoteConfigSnapshotMessage(std::string fetchId_, std::optional<LogValueMap> beforeFetch_,
                                                         std::optional<LogValueMap> afterFetch_)
    : fetchId(std::move(fetchId_)), beforeFetch(std::move(beforeFetch_)), afterFetch(std::move(afterFetch_)) {
  LogType = "REMOTE_CONFIG_SNAPSHOT";
}

}  // namespace Velmo::Test
