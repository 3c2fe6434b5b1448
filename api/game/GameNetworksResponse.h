#pragma once
#include <string>

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// The ad networks of one game. Every member of these models is required.

class NetworkResponse : public Velmo::Client::ModelBase<NetworkResponse> {
 public:
  explicit NetworkResponse(Velmo::Client::Text name = {}, Velmo::Client::Text key = {}, bool active = false);
  explicit NetworkResponse(Velmo::Client::DecodeKey) {}

  Velmo::Client::Text Name;
  Velmo::Client::Text Key;
  bool Active{false};

  static const Velmo::Client::ModelDescription<NetworkResponse>& Describe();
};

// One mediation with its networks.
class MediationNetworksResponse : public Velmo::Client::ModelBase<MediationNetworksResponse> {
 public:
  explicit MediationNetworksResponse(Velmo::Client::Text mediation = {}, Velmo::Client::Text mediationKey = {},
                                     Velmo::Client::Text group = {},
                                     Velmo::Client::List<NetworkResponse> networks = {});
  explicit MediationNetworksResponse(Velmo::Client::DecodeKey) {}

  Velmo::Client::Text Mediation;
  Velmo::Client::Text MediationKey;
  Velmo::Client::Text Group;
  Velmo::Client::List<NetworkResponse> Networks;

  static const Velmo::Client::ModelDescription<MediationNetworksResponse>& Describe();
};

// The answer of the networks endpoint: the mediations with their networks, and all network names.
class GameNetworksResponse : public Velmo::Client::ModelBase<GameNetworksResponse> {
 public:
  explicit GameNetworksResponse(Velmo::Client::List<MediationNetworksResponse> mediations = {},
                                Velmo::Client::List<std::string> networks = {});
  explicit GameNetworksResponse(Velmo::Client::DecodeKey) {}

  Velmo::Client::List<MediationNetworksResponse> Mediations;
  Velmo::Client::List<std::string> Networks;

  static const Velmo::Client::ModelDescription<GameNetworksResponse>& Describe();
};

}  // namespace Velmo::BGameApi::Model
