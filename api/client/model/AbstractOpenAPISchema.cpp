/*
 * Provides two shared decoder settings, each built on first use and then returned by reference;
 * they differ only in whether unknown members are rejected.
 */
#include "api/client/model/AbstractOpenAPISchema.h"

namespace Velmo::Client {

const JsonSettings& AbstractOpenAPISchema::SerializerSettings() {
  static const JsonSettings settings{.omitNullMembers = std::nullopt, .rejectUnknownMembers = true};
  return settings;
}

const JsonSettings& AbstractOpenAPISchema::AdditionalPropertiesSerializerSettings() {
  static const JsonSettings settings{.omitNullMembers = std::nullopt, .rejectUnknownMembers = false};
  return settings;
}

}  // namespace Velmo::Client
