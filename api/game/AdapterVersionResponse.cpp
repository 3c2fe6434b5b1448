/*
 * Defines the adapter version model and the table that pairs its two platform values with their
 * text.
 */
#include "api/game/AdapterVersionResponse.h"

namespace Velmo::BGameApi::Model {

const Velmo::Client::EnumTable<AdapterVersionResponse::PlatformEnum>& DescribeEnum(
    AdapterVersionResponse::PlatformEnum) {
  using enum AdapterVersionResponse::PlatformEnum;
  // Built once, on the first call, so the returned reference stays valid.
  static const Velmo::Client::EnumTable<AdapterVersionResponse::PlatformEnum> table(
      "AdapterVersionResponse::PlatformEnum", {{ANDROID, "ANDROID"}, {IOS, "IOS"}});
  return table;
}

VELMO_MODEL_DEFINITION(AdapterVersionResponse, VELMO_GAME_ADAPTER_VERSION_RESPONSE_MEMBERS)

}  // namespace Velmo::BGameApi::Model
