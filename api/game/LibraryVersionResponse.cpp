/*
 * Defines the library version model and the table that pairs its three platform values with their
 * text.
 */
#include "api/game/LibraryVersionResponse.h"

namespace Velmo::BGameApi::Model {

const Velmo::Client::EnumTable<LibraryVersionResponse::PlatformEnum>& DescribeEnum(
    LibraryVersionResponse::PlatformEnum) {
  using enum LibraryVersionResponse::PlatformEnum;
  // A function-local static, initialized once even when threads race on the first call.
  static const Velmo::Client::EnumTable<LibraryVersionResponse::PlatformEnum> table(
      "LibraryVersionResponse::PlatformEnum", {{BOTH, "BOTH"}, {ANDROID, "ANDROID"}, {IOS, "IOS"}});
  return table;
}

VELMO_MODEL_DEFINITION(LibraryVersionResponse, VELMO_GAME_LIBRARY_VERSION_RESPONSE_MEMBERS)

}  // namespace Velmo::BGameApi::Model
