#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// The remote-configuration values around one fetch.
class RemoteConfigSnapshotRequest : public Velmo::Client::ModelBase<RemoteConfigSnapshotRequest> {
 public:
  explicit RemoteConfigSnapshotRequest(Velmo::Client::Text sessionId = {},
                                       Velmo::Client::Text fetchId = {},
                                       Velmo::Client::DateTime timestamp = {},
                                       Velmo::Client::Map beforeFetch = {},
                                       Velmo::Client::Map afterFetch = {});
  // Decoding starts from here: every member at its default, nothing checked.
  explicit RemoteConfigSnapshotRequest(Velmo::Client::DecodeKey) {}

  Velmo::Client::Text SessionId;
  Velmo::Client::Text FetchId;
  Velmo::Client::DateTime Timestamp;
  Velmo::Client::Map BeforeFetch;
  Velmo::Client::Map AfterFetch;

  static const Velmo::Client::ModelDescription<RemoteConfigSnapshotRequest>& Describe();
};

}  // namespace Velmo::BGameApi::Model
