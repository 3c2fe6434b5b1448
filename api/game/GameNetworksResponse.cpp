#include "api/game/GameNetworksResponse.h"

namespace Velmo::BGameApi::Model {

using Velmo::Client::List;
using Velmo::Client::ModelDescription;
using Velmo::Client::Text;

NetworkResponse::NetworkResponse(Text name, Text key, bool active)
    : Name(std::move(name)), Key(std::move(key)), Active(active) {
  CheckRequired();
}

const ModelDescription<NetworkResponse>& NetworkResponse::Describe() {
  static const auto description = ModelDescription<NetworkResponse>("NetworkResponse")
      .Required("name", &NetworkResponse::Name)
      .Required("key", &NetworkResponse::Key)
      .Required("active", &NetworkResponse::Active);
  return description;
}

MediationNetworksResponse::MediationNetworksResponse(Text mediation, Text mediationKey, Text group,
                                                     List<NetworkResponse> networks)
    : Mediation(std::move(mediation)),
      MediationKey(std::move(mediationKey)),
      Group(std::move(group)),
      Networks(std::move(networks)) {
  CheckRequired();
}

const ModelDescription<MediationNetworksResponse>& MediationNetworksResponse::Describe() {
  static const auto description = ModelDescription<MediationNetworksResponse>("MediationNetworksResponse")
      .Required("mediation", &MediationNetworksResponse::Mediation)
      .Required("mediationKey", &MediationNetworksResponse::MediationKey)
      .Required("group", &MediationNetworksResponse::Group)
      .Required("networks", &MediationNetworksResponse::Networks);
  return description;
}

GameNetworksResponse::GameNetworksResponse(List<MediationNetworksResponse> mediations, List<std::string> networks)
    : Mediations(std::move(mediations)), Networks(std::move(networks)) {
  CheckRequired();
}

const ModelDescription<GameNetworksResponse>& GameNetworksResponse::Describe() {
  static const auto description = ModelDescription<GameNetworksResponse>("GameNetworksResponse")
      .Required("mediations", &GameNetworksResponse::Mediations)
      .Required("networks", &GameNetworksResponse::Networks);
  return description;
}

}  // namespace Velmo::BGameApi::Model
