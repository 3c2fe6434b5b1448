#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// The answer to a remote-configuration snapshot.
class RemoteConfigSnapshotResponse : public Velmo::Client::ModelBase<RemoteConfigSnapshotResponse> {
 public:
  explicit RemoteConfigSnapshotResponse(std::int32_t keyCount = 0,
                                        std::int32_t changedCount = 0,
                                        bool duplicate = false,
                                        bool sessionFound = false);
  // Decoding starts from here: every member at its default, nothing checked.
  explicit RemoteConfigSnapshotResponse(Velmo::Client::DecodeKey) {}

  std::int32_t KeyCount{0};
  std::int32_t ChangedCount{0};
  bool Duplicate{false};
  bool SessionFound{false};

  static const Velmo::Client::ModelDescription<RemoteConfigSnapshotResponse>& Describe();
};

}  // namespace Velmo::BGameApi::Model
