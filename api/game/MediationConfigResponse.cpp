#include "api/game/MediationConfigResponse.h"

namespace Velmo::BGameApi::Model {

MediationConfigResponse::MediationConfigResponse(Velmo::Client::Uuid id, Velmo::Client::Text key,
                                                 Velmo::Client::Text name, Velmo::Client::List<std::string> providers)
    : Id(id), Key(std::move(key)), Name(std::move(name)), Providers(std::move(providers)) {
  CheckRequired();
}

const Velmo::Client::ModelDescription<MediationConfigResponse>& MediationConfigResponse::Describe() {
  static const auto description = Velmo::Client::ModelDescription<MediationConfigResponse>("MediationConfigResponse")
      .Optional("id", &MediationConfigResponse::Id)
      .Required("key", &MediationConfigResponse::Key)
      .Required("name", &MediationConfigResponse::Name)
      .Required("providers", &MediationConfigResponse::Providers);
  return description;
}

}  // namespace Velmo::BGameApi::Model
