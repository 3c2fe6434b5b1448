#include "api/game/Wallet.h"

namespace Velmo::BGameApi::Model {

Wallet::Wallet(Velmo::Client::Map data)
    : Data(std::move(data)) {
  CheckRequired();
}

const Velmo::Client::ModelDescription<Wallet>& Wallet::Describe() {
  static const auto description = Velmo::Client::ModelDescription<Wallet>("Wallet")
      .Required("data", &Wallet::Data);
  return description;
}

}  // namespace Velmo::BGameApi::Model
