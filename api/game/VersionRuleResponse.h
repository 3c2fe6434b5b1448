#pragma once
#include <string>

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_VERSION_RULE_RESPONSE_MEMBERS(X)                    \
  X(List<std::string>, ExactVersions, "exactVersions", Required)       \
  X(Text, RecommendedVersion, "recommendedVersion", Required)          \
  X(List<std::string>, ExcludedVersions, "excludedVersions", Required) \
  X(Text, MinVersion, "minVersion", Required)                          \
  X(Text, MaxVersion, "maxVersion", Required)

// One version rule of a library, mediation, adapter or property; every member is required.
class VersionRuleResponse : public Velmo::Client::ModelBase<VersionRuleResponse> {
 public:
  VELMO_MODEL(VersionRuleResponse, VELMO_GAME_VERSION_RULE_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
