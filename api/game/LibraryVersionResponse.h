/*
 * Models one library's entry in a library-versions answer, with its version rule held as a nested
 * object. The same type serves both the "libraries" and the "common" list.
 */
#pragma once
#include <memory>

#include "api/client/model/ModelBase.h"
#include "api/game/VersionRuleResponse.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_LIBRARY_VERSION_RESPONSE_MEMBERS(X)                    \
  X(Text, Key, "key", Required)                                           \
  X(Text, Name, "name", Required)                                         \
  X(PlatformEnum, Platform, "platform", Required)                         \
  X(std::shared_ptr<VersionRuleResponse>, Versions, "versions", Required) \
  X(bool, Deprecated, "deprecated", Required)

// The version rule of one library.
class LibraryVersionResponse : public Velmo::Client::ModelBase<LibraryVersionResponse> {
 public:
  // Numbers differ from AdapterVersionResponse's enum: ANDROID is 1 here and 0 there, so convert
  // by name, not by cast.
  enum class PlatformEnum { BOTH = 0, ANDROID = 1, IOS = 2 };
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);

  VELMO_MODEL(LibraryVersionResponse, VELMO_GAME_LIBRARY_VERSION_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
