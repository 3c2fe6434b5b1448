#pragma once
#include <string>

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// The version rules set for one game: its libraries, mediations, mediation adapters and
// configurable properties. Every member of these models is required.

// One version rule.
class VersionRuleResponse : public Velmo::Client::ModelBase<VersionRuleResponse> {
 public:
  explicit VersionRuleResponse(Velmo::Client::List<std::string> exactVersions = {},
                               Velmo::Client::Text recommendedVersion = {},
                               Velmo::Client::List<std::string> excludedVersions = {},
                               Velmo::Client::Text minVersion = {}, Velmo::Client::Text maxVersion = {});
  explicit VersionRuleResponse(Velmo::Client::DecodeKey) {}

  Velmo::Client::List<std::string> ExactVersions;
  Velmo::Client::Text RecommendedVersion;
  Velmo::Client::List<std::string> ExcludedVersions;
  Velmo::Client::Text MinVersion;
  Velmo::Client::Text MaxVersion;

  static const Velmo::Client::ModelDescription<VersionRuleResponse>& Describe();
};

class LibraryVersionResponse : public Velmo::Client::ModelBase<LibraryVersionResponse> {
 public:
  enum class PlatformEnum { BOTH = 0, ANDROID = 1, IOS = 2 };
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);

  explicit LibraryVersionResponse(Velmo::Client::Text key = {}, Velmo::Client::Text name = {},
                                  PlatformEnum platform = PlatformEnum::BOTH,
                                  std::shared_ptr<VersionRuleResponse> versions = nullptr, bool deprecated = false);
  explicit LibraryVersionResponse(Velmo::Client::DecodeKey) {}

  Velmo::Client::Text Key;
  Velmo::Client::Text Name;
  PlatformEnum Platform{PlatformEnum::BOTH};
  std::shared_ptr<VersionRuleResponse> Versions;
  bool Deprecated{false};

  static const Velmo::Client::ModelDescription<LibraryVersionResponse>& Describe();
};

class MediationVersionResponse : public Velmo::Client::ModelBase<MediationVersionResponse> {
 public:
  enum class PlatformEnum { BOTH = 0, ANDROID = 1, IOS = 2 };
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);

  explicit MediationVersionResponse(Velmo::Client::Text key = {}, Velmo::Client::Text name = {},
                                    PlatformEnum platform = PlatformEnum::BOTH,
                                    std::shared_ptr<VersionRuleResponse> versions = nullptr);
  explicit MediationVersionResponse(Velmo::Client::DecodeKey) {}

  Velmo::Client::Text Key;
  Velmo::Client::Text Name;
  PlatformEnum Platform{PlatformEnum::BOTH};
  std::shared_ptr<VersionRuleResponse> Versions;

  static const Velmo::Client::ModelDescription<MediationVersionResponse>& Describe();
};

// The version rule of one mediation adapter of one network; adapters exist per platform only.
class AdapterVersionResponse : public Velmo::Client::ModelBase<AdapterVersionResponse> {
 public:
  enum class PlatformEnum { ANDROID = 0, IOS = 1 };
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);

  explicit AdapterVersionResponse(Velmo::Client::Text mediation = {}, Velmo::Client::Text mediationKey = {},
                                  Velmo::Client::Text network = {}, Velmo::Client::Text key = {},
                                  PlatformEnum platform = PlatformEnum::ANDROID,
                                  std::shared_ptr<VersionRuleResponse> versions = nullptr);
  explicit AdapterVersionResponse(Velmo::Client::DecodeKey) {}

  Velmo::Client::Text Mediation;
  Velmo::Client::Text MediationKey;
  Velmo::Client::Text Network;
  Velmo::Client::Text Key;
  PlatformEnum Platform{PlatformEnum::ANDROID};
  std::shared_ptr<VersionRuleResponse> Versions;

  static const Velmo::Client::ModelDescription<AdapterVersionResponse>& Describe();
};

// The rule of one configurable property.
class PropertyVersionResponse : public Velmo::Client::ModelBase<PropertyVersionResponse> {
 public:
  enum class ValueTypeEnum { VERSION = 0, INTEGER = 1, STRING = 2, BOOLEAN = 3, STRINGLIST = 4 };
  friend const Velmo::Client::EnumTable<ValueTypeEnum>& DescribeEnum(ValueTypeEnum);
  // Numbered from 1: no member is 0.
  enum class SupportedPlatformsEnum { ANDROID = 1, IOS = 2 };
  friend const Velmo::Client::EnumTable<SupportedPlatformsEnum>& DescribeEnum(SupportedPlatformsEnum);
  enum class PlatformEnum { BOTH = 0, ANDROID = 1, IOS = 2 };
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);

  explicit PropertyVersionResponse(Velmo::Client::Text key = {}, Velmo::Client::Text name = {},
                                   ValueTypeEnum valueType = ValueTypeEnum::VERSION,
                                   Velmo::Client::List<std::string> allowedValues = {},
                                   Velmo::Client::List<SupportedPlatformsEnum> supportedPlatforms = {},
                                   PlatformEnum platform = PlatformEnum::BOTH,
                                   std::shared_ptr<VersionRuleResponse> versions = nullptr, bool deprecated = false);
  explicit PropertyVersionResponse(Velmo::Client::DecodeKey) {}

  Velmo::Client::Text Key;
  Velmo::Client::Text Name;
  ValueTypeEnum ValueType{ValueTypeEnum::VERSION};
  Velmo::Client::List<std::string> AllowedValues;
  Velmo::Client::List<SupportedPlatformsEnum> SupportedPlatforms;
  PlatformEnum Platform{PlatformEnum::BOTH};
  std::shared_ptr<VersionRuleResponse> Versions;
  bool Deprecated{false};

  static const Velmo::Client::ModelDescription<PropertyVersionResponse>& Describe();
};

// The answer of the library-versions endpoint.
class LibraryVersionsResponse : public Velmo::Client::ModelBase<LibraryVersionsResponse> {
 public:
  explicit LibraryVersionsResponse(Velmo::Client::List<LibraryVersionResponse> libraries = {},
                                   Velmo::Client::List<MediationVersionResponse> mediations = {},
                                   Velmo::Client::List<AdapterVersionResponse> adapters = {},
                                   Velmo::Client::List<PropertyVersionResponse> properties = {},
                                   Velmo::Client::List<LibraryVersionResponse> common = {});
  explicit LibraryVersionsResponse(Velmo::Client::DecodeKey) {}

  Velmo::Client::List<LibraryVersionResponse> Libraries;
  Velmo::Client::List<MediationVersionResponse> Mediations;
  Velmo::Client::List<AdapterVersionResponse> Adapters;
  Velmo::Client::List<PropertyVersionResponse> Properties;
  Velmo::Client::List<LibraryVersionResponse> Common;

  static const Velmo::Client::ModelDescription<LibraryVersionsResponse>& Describe();
};

}  // namespace Velmo::BGameApi::Model
