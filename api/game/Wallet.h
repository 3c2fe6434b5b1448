#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// The user's stored key-value data.
class Wallet : public Velmo::Client::ModelBase<Wallet> {
 public:
  explicit Wallet(Velmo::Client::Map data = {});
  // Decoding starts from here: every member at its default, nothing checked.
  explicit Wallet(Velmo::Client::DecodeKey) {}

  Velmo::Client::Map Data;

  static const Velmo::Client::ModelDescription<Wallet>& Describe();
};

}  // namespace Velmo::BGameApi::Model
