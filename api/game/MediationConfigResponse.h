#pragma once
#include <string>

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// One ad-mediation configuration of the game service.
class MediationConfigResponse : public Velmo::Client::ModelBase<MediationConfigResponse> {
 public:
  explicit MediationConfigResponse(Velmo::Client::Uuid id = {}, Velmo::Client::Text key = {},
                                   Velmo::Client::Text name = {}, Velmo::Client::List<std::string> providers = {});
  explicit MediationConfigResponse(Velmo::Client::DecodeKey) {}

  Velmo::Client::Uuid Id;
  Velmo::Client::Text Key;
  Velmo::Client::Text Name;
  Velmo::Client::List<std::string> Providers;

  static const Velmo::Client::ModelDescription<MediationConfigResponse>& Describe();
};

}  // namespace Velmo::BGameApi::Model
