#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// The user's tag and company as the back end assigns them.
class UserTag : public Velmo::Client::ModelBase<UserTag> {
 public:
  explicit UserTag(Velmo::Client::Uuid id = {},
                   Velmo::Client::Text tag = {},
                   Velmo::Client::Text company = {});
  // Decoding starts from here: every member at its default, nothing checked.
  explicit UserTag(Velmo::Client::DecodeKey) {}

  Velmo::Client::Uuid Id;
  Velmo::Client::Text Tag;
  Velmo::Client::Text Company;

  static const Velmo::Client::ModelDescription<UserTag>& Describe();
};

}  // namespace Velmo::BGameApi::Model
