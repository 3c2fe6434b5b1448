#include "api/game/DeletionRequestResponse.h"

namespace Velmo::BGameApi::Model {

DeletionRequestResponse::DeletionRequestResponse(Velmo::Client::Uuid id)
    : Id(id) {
}

const Velmo::Client::ModelDescription<DeletionRequestResponse>& DeletionRequestResponse::Describe() {
  static const auto description = Velmo::Client::ModelDescription<DeletionRequestResponse>("DeletionRequestResponse")
      .Required("id", &DeletionRequestResponse::Id);
  return description;
}

}  // namespace Velmo::BGameApi::Model
