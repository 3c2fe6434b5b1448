/*
 * Defines two level-progress records, one with and one without the vendor advertising id, together
 * with the tables that name their enums. One template builds both JSON descriptions, so a member
 * they share is named in a single place. Each record's Describe hands out its description, and the
 * DescribeEnum overloads hand out the tables. Descriptions and tables are built on first use and
 * then kept for the life of the program.
 */
#include "api/events/level/ProgressLogRequests.h"

#include <utility>

namespace Velmo::BLevelApi::Model {
namespace {

using Velmo::Client::EnumTable;
using Velmo::Client::ModelDescription;

// Both records carry enums of their own types with the same members.
template <class E>
const EnumTable<E>& LevelTypeTable() {
  // Each E gets a table of its own, built on the first call. The reference returned stays valid
  // until the program ends, and C++ guarantees that concurrent first calls build it only once.
  static const EnumTable<E> table("LevelTypeEnum", {{E::TYPE1, "TYPE_1"},
                                                     {E::TYPE2, "TYPE_2"},
                                                     {E::TYPE3, "TYPE_3"},
                                                     {E::TYPE4, "TYPE_4"},
                                                     {E::TYPE5, "TYPE_5"}});
  return table;
}

// Works as LevelTypeTable does: one lasting table for each enum type, pairing the enumerator with
// its text on the wire.
template <class E>
const EnumTable<E>& PlatformTable() {
  static const EnumTable<E> table("PlatformEnum", {{E::IOS, "IOS"}, {E::ANDROID, "ANDROID"}});
  return table;
}

// Members in text order; the enums are written to the body first, so the body reads
// levelType, platform, level, network, ...
template <class M>
ModelDescription<M> ProgressLogDescription(std::string_view className) {
  // Adds the four texts both records have in common. The description is taken as an rvalue and
  // moved through the chain, so the caller must use the returned value and not the one it passed
  // in.
  auto attribution = [](ModelDescription<M>&& description) {
    return std::move(description)
        .Optional("network", &M::Network)
        .Optional("campaign", &M::Campaign)
        .Optional("channel", &M::Channel)
        .Optional("deviceId", &M::DeviceId);
  };
  ModelDescription<M> description = attribution(ModelDescription<M>(className)
                                                    .Optional("level", &M::Level)
                                                    .Optional("levelType", &M::LevelType)
                                                    .Optional("platform", &M::Platform));
  // Chosen at compile time: the branch not taken is never instantiated, so a record without
  // VendorAdId still compiles. ProgressLogRequest ends up with 3 + 4 + 3 = 10 members and
  // ProgressLogWithoutAdIdsRequest with 3 + 4 + 2 = 9.
  if constexpr (requires { &M::VendorAdId; }) {
    return std::move(description)
        .Optional("vendorAdId", &M::VendorAdId)
        .Optional("appVersion", &M::AppVersion)
        .Optional("offerId", &M::OfferId);
  } else {
    return std::move(description).Optional("appVersion", &M::AppVersion).Optional("offerId", &M::OfferId);
  }
}

}  // namespace

// The argument's value is ignored; its type alone selects the overload.
const EnumTable<ProgressLogRequest::LevelTypeEnum>& DescribeEnum(ProgressLogRequest::LevelTypeEnum) {
  return LevelTypeTable<ProgressLogRequest::LevelTypeEnum>();
}
const EnumTable<ProgressLogRequest::PlatformEnum>& DescribeEnum(ProgressLogRequest::PlatformEnum) {
  return PlatformTable<ProgressLogRequest::PlatformEnum>();
}
const EnumTable<ProgressLogWithoutAdIdsRequest::LevelTypeEnum>& DescribeEnum(
    ProgressLogWithoutAdIdsRequest::LevelTypeEnum) {
  return LevelTypeTable<ProgressLogWithoutAdIdsRequest::LevelTypeEnum>();
}
const EnumTable<ProgressLogWithoutAdIdsRequest::PlatformEnum>& DescribeEnum(
    ProgressLogWithoutAdIdsRequest::PlatformEnum) {
  return PlatformTable<ProgressLogWithoutAdIdsRequest::PlatformEnum>();
}

// Texts are taken by value and moved into the members, so a caller passing a temporary pays for no
// copy of the string.
ProgressLogRequest::ProgressLogRequest(std::int32_t level, std::optional<LevelTypeEnum> levelType,
                                       std::optional<PlatformEnum> platform, Velmo::Client::Text network,
                                       Velmo::Client::Text campaign, Velmo::Client::Text channel,
                                       Velmo::Client::Text deviceId, Velmo::Client::Text vendorAdId,
                                       Velmo::Client::Text appVersion, Velmo::Client::Uuid offerId)
    : Level(level),
      LevelType(levelType),
      Platform(platform),
      Network(std::move(network)),
      Campaign(std::move(campaign)),
      Channel(std::move(channel)),
      DeviceId(std::move(deviceId)),
      VendorAdId(std::move(vendorAdId)),
      AppVersion(std::move(appVersion)),
      OfferId(offerId) {}

// The class name is passed as text because the template can't derive it from M.
const ModelDescription<ProgressLogRequest>& ProgressLogRequest::Describe() {
  static const auto description = ProgressLogDescription<ProgressLogRequest>("ProgressLogRequest");
  return description;
}

// The first seven parameters match those of ProgressLogRequest, but the eighth is appVersion here
// and vendorAdId there. Both are texts, so an argument list carried over from the other record
// needs its eighth entry removed.
ProgressLogWithoutAdIdsRequest::ProgressLogWithoutAdIdsRequest(std::int32_t level, std::optional<LevelTypeEnum> levelType,
                                                               std::optional<PlatformEnum> platform,
                                                               Velmo::Client::Text network,
                                                               Velmo::Client::Text campaign,
                                                               Velmo::Client::Text channel,
                                                               Velmo::Client::Text deviceId,
                                                               Velmo::Client::Text appVersion,
                                                               Velmo::Client::Uuid offerId)
    : Level(level),
      LevelType(levelType),
      Platform(platform),
      Network(std::move(network)),
      Campaign(std::move(campaign)),
      Channel(std::move(channel)),
      DeviceId(std::move(deviceId)),
      AppVersion(std::move(appVersion)),
      OfferId(offerId) {}

const ModelDescription<ProgressLogWithoutAdIdsRequest>& ProgressLogWithoutAdIdsRequest::Describe() {
  static const auto description =
      ProgressLogDescription<ProgressLogWithoutAdIdsRequest>("ProgressLogWithoutAdIdsRequest");
  return description;
}

}  // namespace Velmo::BLevelApi::Model
