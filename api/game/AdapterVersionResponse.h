/*
 * Models one adapter's entry in a library-versions answer, where every member is required. One
 * member list serves both the class body here and the definitions in the source file, so a new
 * field is added in a single place.
 */
#pragma once
#include <memory>

#include "api/client/model/ModelBase.h"
#include "api/game/VersionRuleResponse.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_ADAPTER_VERSION_RESPONSE_MEMBERS(X)                    \
  X(Text, Mediation, "mediation", Required)                               \
  X(Text, MediationKey, "mediationKey", Required)                         \
  X(Text, Network, "network", Required)                                   \
  X(Text, Key, "key", Required)                                           \
  X(PlatformEnum, Platform, "platform", Required)                         \
  X(std::shared_ptr<VersionRuleResponse>, Versions, "versions", Required)

// The version rule of one mediation adapter of one network; adapters exist per platform only.
class AdapterVersionResponse : public Velmo::Client::ModelBase<AdapterVersionResponse> {
 public:
  enum class PlatformEnum { ANDROID = 0, IOS = 1 };
  // The unnamed parameter only selects the overload by type; its value is unused.
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);

  // Stays below PlatformEnum, because the list names that type unqualified.
  VELMO_MODEL(AdapterVersionResponse, VELMO_GAME_ADAPTER_VERSION_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
