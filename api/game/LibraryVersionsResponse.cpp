#include "api/game/LibraryVersionsResponse.h"

namespace Velmo::BGameApi::Model {

using Velmo::Client::EnumTable;
using Velmo::Client::List;
using Velmo::Client::ModelDescription;
using Velmo::Client::Text;

namespace {
// The three platform enums that also know "BOTH" share their table's shape.
template <class E>
EnumTable<E> PlatformTableWithBoth(std::string_view typeName) {
  return EnumTable<E>(typeName, {{E::BOTH, "BOTH"}, {E::ANDROID, "ANDROID"}, {E::IOS, "IOS"}});
}
}  // namespace

const EnumTable<LibraryVersionResponse::PlatformEnum>& DescribeEnum(LibraryVersionResponse::PlatformEnum) {
  static const auto table =
      PlatformTableWithBoth<LibraryVersionResponse::PlatformEnum>("LibraryVersionResponse::PlatformEnum");
  return table;
}

const EnumTable<MediationVersionResponse::PlatformEnum>& DescribeEnum(MediationVersionResponse::PlatformEnum) {
  static const auto table =
      PlatformTableWithBoth<MediationVersionResponse::PlatformEnum>("MediationVersionResponse::PlatformEnum");
  return table;
}

const EnumTable<PropertyVersionResponse::PlatformEnum>& DescribeEnum(PropertyVersionResponse::PlatformEnum) {
  static const auto table =
      PlatformTableWithBoth<PropertyVersionResponse::PlatformEnum>("PropertyVersionResponse::PlatformEnum");
  return table;
}

const EnumTable<AdapterVersionResponse::PlatformEnum>& DescribeEnum(AdapterVersionResponse::PlatformEnum) {
  using enum AdapterVersionResponse::PlatformEnum;
  static const EnumTable<AdapterVersionResponse::PlatformEnum> table("AdapterVersionResponse::PlatformEnum",
                                                                     {{ANDROID, "ANDROID"}, {IOS, "IOS"}});
  return table;
}

const EnumTable<PropertyVersionResponse::SupportedPlatformsEnum>& DescribeEnum(
    PropertyVersionResponse::SupportedPlatformsEnum) {
  using enum PropertyVersionResponse::SupportedPlatformsEnum;
  static const EnumTable<PropertyVersionResponse::SupportedPlatformsEnum> table(
      "PropertyVersionResponse::SupportedPlatformsEnum", {{ANDROID, "ANDROID"}, {IOS, "IOS"}});
  return table;
}

const EnumTable<PropertyVersionResponse::ValueTypeEnum>& DescribeEnum(PropertyVersionResponse::ValueTypeEnum) {
  using enum PropertyVersionResponse::ValueTypeEnum;
  static const EnumTable<PropertyVersionResponse::ValueTypeEnum> table(
      "PropertyVersionResponse::ValueTypeEnum",
      {{VERSION, "VERSION"}, {INTEGER, "INTEGER"}, {STRING, "STRING"}, {BOOLEAN, "BOOLEAN"}, {STRINGLIST, "STRING_LIST"}});
  return table;
}

VersionRuleResponse::VersionRuleResponse(List<std::string> exactVersions, Text recommendedVersion,
                                         List<std::string> excludedVersions, Text minVersion, Text maxVersion)
    : ExactVersions(std::move(exactVersions)),
      RecommendedVersion(std::move(recommendedVersion)),
      ExcludedVersions(std::move(excludedVersions)),
      MinVersion(std::move(minVersion)),
      MaxVersion(std::move(maxVersion)) {
  CheckRequired();
}

const ModelDescription<VersionRuleResponse>& VersionRuleResponse::Describe() {
  static const auto description = ModelDescription<VersionRuleResponse>("VersionRuleResponse")
      .Required("exactVersions", &VersionRuleResponse::ExactVersions)
      .Required("recommendedVersion", &VersionRuleResponse::RecommendedVersion)
      .Required("excludedVersions", &VersionRuleResponse::ExcludedVersions)
      .Required("minVersion", &VersionRuleResponse::MinVersion)
      .Required("maxVersion", &VersionRuleResponse::MaxVersion);
  return description;
}

LibraryVersionResponse::LibraryVersionResponse(Text key, Text name, PlatformEnum platform,
                                               std::shared_ptr<VersionRuleResponse> versions, bool deprecated)
    : Key(std::move(key)),
      Name(std::move(name)),
      Platform(platform),
      Versions(std::move(versions)),
      Deprecated(deprecated) {
  CheckRequired();
}

const ModelDescription<LibraryVersionResponse>& LibraryVersionResponse::Describe() {
  static const auto description = ModelDescription<LibraryVersionResponse>("LibraryVersionResponse")
      .Required("key", &LibraryVersionResponse::Key)
      .Required("name", &LibraryVersionResponse::Name)
      .Required("platform", &LibraryVersionResponse::Platform)
      .Required("versions", &LibraryVersionResponse::Versions)
      .Required("deprecated", &LibraryVersionResponse::Deprecated);
  return description;
}

MediationVersionResponse::MediationVersionResponse(Text key, Text name, PlatformEnum platform,
                                                   std::shared_ptr<VersionRuleResponse> versions)
    : Key(std::move(key)), Name(std::move(name)), Platform(platform), Versions(std::move(versions)) {
  CheckRequired();
}

const ModelDescription<MediationVersionResponse>& MediationVersionResponse::Describe() {
  static const auto description = ModelDescription<MediationVersionResponse>("MediationVersionResponse")
      .Required("key", &MediationVersionResponse::Key)
      .Required("name", &MediationVersionResponse::Name)
      .Required("platform", &MediationVersionResponse::Platform)
      .Required("versions", &MediationVersionResponse::Versions);
  return description;
}

AdapterVersionResponse::AdapterVersionResponse(Text mediation, Text mediationKey, Text network, Text key,
                                               PlatformEnum platform, std::shared_ptr<VersionRuleResponse> versions)
    : Mediation(std::move(mediation)),
      MediationKey(std::move(mediationKey)),
      Network(std::move(network)),
      Key(std::move(key)),
      Platform(platform),
      Versions(std::move(versions)) {
  CheckRequired();
}

const ModelDescription<AdapterVersionResponse>& AdapterVersionResponse::Describe() {
  static const auto description = ModelDescription<AdapterVersionResponse>("AdapterVersionResponse")
      .Required("mediation", &AdapterVersionResponse::Mediation)
      .Required("mediationKey", &AdapterVersionResponse::MediationKey)
      .Required("network", &AdapterVersionResponse::Network)
      .Required("key", &AdapterVersionResponse::Key)
      .Required("platform", &AdapterVersionResponse::Platform)
      .Required("versions", &AdapterVersionResponse::Versions);
  return description;
}

PropertyVersionResponse::PropertyVersionResponse(Text key, Text name, ValueTypeEnum valueType,
                                                 List<std::string> allowedValues,
                                                 List<SupportedPlatformsEnum> supportedPlatforms, PlatformEnum platform,
                                                 std::shared_ptr<VersionRuleResponse> versions, bool deprecated)
    : Key(std::move(key)),
      Name(std::move(name)),
      ValueType(valueType),
      AllowedValues(std::move(allowedValues)),
      SupportedPlatforms(std::move(supportedPlatforms)),
      Platform(platform),
      Versions(std::move(versions)),
      Deprecated(deprecated) {
  CheckRequired();
}

const ModelDescription<PropertyVersionResponse>& PropertyVersionResponse::Describe() {
  static const auto description = ModelDescription<PropertyVersionResponse>("PropertyVersionResponse")
      .Required("key", &PropertyVersionResponse::Key)
      .Required("name", &PropertyVersionResponse::Name)
      .Required("valueType", &PropertyVersionResponse::ValueType)
      .Required("allowedValues", &PropertyVersionResponse::AllowedValues)
      .Required("supportedPlatforms", &PropertyVersionResponse::SupportedPlatforms)
      .Required("platform", &PropertyVersionResponse::Platform)
      .Required("versions", &PropertyVersionResponse::Versions)
      .Required("deprecated", &PropertyVersionResponse::Deprecated);
  return description;
}

LibraryVersionsResponse::LibraryVersionsResponse(List<LibraryVersionResponse> libraries,
                                                 List<MediationVersionResponse> mediations,
                                                 List<AdapterVersionResponse> adapters,
                                                 List<PropertyVersionResponse> properties,
                                                 List<LibraryVersionResponse> common)
    : Libraries(std::move(libraries)),
      Mediations(std::move(mediations)),
      Adapters(std::move(adapters)),
      Properties(std::move(properties)),
      Common(std::move(common)) {
  CheckRequired();
}

const ModelDescription<LibraryVersionsResponse>& LibraryVersionsResponse::Describe() {
  static const auto description = ModelDescription<LibraryVersionsResponse>("LibraryVersionsResponse")
      .Required("libraries", &LibraryVersionsResponse::Libraries)
      .Required("mediations", &LibraryVersionsResponse::Mediations)
      .Required("adapters", &LibraryVersionsResponse::Adapters)
      .Required("properties", &LibraryVersionsResponse::Properties)
      .Required("common", &LibraryVersionsResponse::Common);
  return description;
}

}  // namespace Velmo::BGameApi::Model
