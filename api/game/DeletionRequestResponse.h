#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_DELETION_REQUEST_RESPONSE_MEMBERS(X) \
  X(Uuid, Id, "id", Required)

// The answer to a data-deletion request.
class DeletionRequestResponse : public Velmo::Client::ModelBase<DeletionRequestResponse> {
 public:
  VELMO_MODEL(DeletionRequestResponse, VELMO_GAME_DELETION_REQUEST_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
