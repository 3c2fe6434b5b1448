#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// The answer to a data-deletion request.
class DeletionRequestResponse : public Velmo::Client::ModelBase<DeletionRequestResponse> {
 public:
  explicit DeletionRequestResponse(Velmo::Client::Uuid id = {});
  // Decoding starts from here: every member at its default, nothing checked.
  explicit DeletionRequestResponse(Velmo::Client::DecodeKey) {}

  Velmo::Client::Uuid Id;

  static const Velmo::Client::ModelDescription<DeletionRequestResponse>& Describe();
};

}  // namespace Velmo::BGameApi::Model
