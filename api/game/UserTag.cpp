#include "api/game/UserTag.h"

namespace Velmo::BGameApi::Model {

UserTag::UserTag(Velmo::Client::Uuid id,
                 Velmo::Client::Text tag,
                 Velmo::Client::Text company)
    : Id(id),
      Tag(std::move(tag)),
      Company(std::move(company)) {
  CheckRequired();
}

const Velmo::Client::ModelDescription<UserTag>& UserTag::Describe() {
  static const auto description = Velmo::Client::ModelDescription<UserTag>("UserTag")
      .Optional("id", &UserTag::Id)
      .Required("tag", &UserTag::Tag)
      .Required("company", &UserTag::Company);
  return description;
}

}  // namespace Velmo::BGameApi::Model
