/*
 * Runs JSON documents for library versions, game networks, validation results and mediation
 * configs through the codec and checks the typed objects that come out. A test first decodes a
 * full fixture, then breaks one member of it with Without or With and expects JsonDecodeError, so
 * the full decode serves as the baseline for the failures. Decoding to a shared_ptr goes through
 * the Decode helper, and encoded text is compared as exact strings because member order is part of
 * what is checked. The constructor rules are tested apart from the codec, since code that builds a
 * model by hand meets them without any JSON.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/client/ClientErrors.h"
#include "api/client/JsonCodec.h"
#include "api/game/GameNetworksResponse.h"
#include "api/game/LibraryVersionsResponse.h"
#include "api/game/MediationConfigResponse.h"
#include "api/game/ValidationResponse.h"
#include "tests/api/game/SettingsFixtures.h"
#include "tests/support/ClientTestSupport.h"

namespace {

using namespace Velmo::BGameApi::Model;
using Velmo::Client::CustomJsonCodec;
using Velmo::Client::Json;
using Velmo::Client::JsonDecodeError;
using Velmo::Client::Uuid;
using game_fixtures::kFullGameNetworks;
using game_fixtures::kFullLibraryVersions;
using game_fixtures::kFullValidation;
using game_fixtures::Without;

// Builds a fresh codec for each call, so no codec state passes from one decode to the next. The
// body is a view, so the text behind it has to live until the call returns.
template <class T>
std::shared_ptr<T> Decode(std::string_view body) {
  return CustomJsonCodec().Deserialize<std::shared_ptr<T>>(body);
}

TEST(LibraryVersionModels, FullDocumentDecodesWithItsEnums) {
  auto response = Decode<LibraryVersionsResponse>(kFullLibraryVersions);
  // The fatal check stops the test here, because the lines below dereference the pointer.
  ASSERT_NE(response, nullptr);
  ASSERT_EQ(response->Libraries->size(), 2u);
  const LibraryVersionResponse& firebase = response->Libraries->at(1);
  // The enum belongs to this class: each model declares its own PlatformEnum, so values of two
  // models can't be compared by mistake.
  EXPECT_EQ(firebase.Platform, LibraryVersionResponse::PlatformEnum::ANDROID);
  EXPECT_TRUE(firebase.Deprecated);
  EXPECT_EQ(firebase.Versions->MinVersion, "11.0.0");
  // An empty array in the JSON is a present, empty list, which a required member accepts.
  EXPECT_EQ(firebase.Versions->ExactVersions, std::vector<std::string>{});
  EXPECT_EQ(response->Libraries->at(0).Versions->ExcludedVersions, std::vector<std::string>{"4.8.0"});
  EXPECT_EQ(response->Mediations->at(0).Platform, MediationVersionResponse::PlatformEnum::IOS);
  EXPECT_EQ(response->Adapters->at(1).Platform, AdapterVersionResponse::PlatformEnum::IOS);
  EXPECT_EQ(response->Adapters->at(0).MediationKey, "max");

  const PropertyVersionResponse& cap = response->Properties->at(0);
  EXPECT_EQ(cap.ValueType, PropertyVersionResponse::ValueTypeEnum::INTEGER);
  EXPECT_EQ(cap.SupportedPlatforms, (std::vector<PropertyVersionResponse::SupportedPlatformsEnum>{
                                        PropertyVersionResponse::SupportedPlatformsEnum::ANDROID,
                                        PropertyVersionResponse::SupportedPlatformsEnum::IOS}));
  // Pins the number behind ANDROID to 1, so an enum value left at zero is not taken for it.
  EXPECT_EQ(static_cast<int>(cap.SupportedPlatforms->at(0)), 1);
  EXPECT_EQ(cap.AllowedValues, (std::vector<std::string>{"30", "60", "90"}));
  // The enumerator has no underscore while its wire text is STRING_LIST, so the two spellings must
  // be mapped and can't be derived from each other.
  EXPECT_EQ(response->Properties->at(1).ValueType, PropertyVersionResponse::ValueTypeEnum::STRINGLIST);
  EXPECT_EQ(response->Common->at(0).Key, "velmo-sdk");
}

TEST(LibraryVersionModels, EncodingPutsEnumMembersFirstAndKeepsTheRestInSchemaOrder) {
  auto response = Decode<LibraryVersionsResponse>(kFullLibraryVersions);
  const std::string json = CustomJsonCodec().Serialize(response->Properties->at(1));
  // The prefix of 54 characters ends inside the key's value, after ad_, so it fixes valueType,
  // platform and key as the first three members without depending on the whole key.
  EXPECT_EQ(json.substr(0, 54), R"({"valueType":"STRING_LIST","platform":"IOS","key":"ad_)");
  // Positions stand for order here: a smaller one was written earlier. A left-hand member that is
  // missing gives npos, the largest value, and fails the check.
  EXPECT_LT(json.find("\"allowedValues\""), json.find("\"supportedPlatforms\":[\"IOS\"]"));
  EXPECT_LT(json.find("\"supportedPlatforms\""), json.find("\"versions\""));
  // ToString prints the enumerator's name, not the wire text that the JSON carries.
  EXPECT_NE(response->Properties->at(1).ToString().find("  ValueType: STRINGLIST\n"), std::string::npos);
}

TEST(LibraryVersionModels, OnlyTheAdapterPlatformRefusesBoth) {
  struct Case {
    const char* pointer;
    bool accepted;
  };
  // The last row aims at an element of supportedPlatforms. That list has its own enum without
  // BOTH, although the platform member of the same property accepts it.
  for (const Case& c : {Case{"/libraries/0/platform", true}, Case{"/mediations/0/platform", true},
                        Case{"/properties/0/platform", true}, Case{"/adapters/0/platform", false},
                        Case{"/properties/0/supportedPlatforms/0", false}}) {
    SCOPED_TRACE(c.pointer);
    // Each round starts again from the full fixture, so one value differs from a document known to
    // decode.
    const std::string body = game_fixtures::With(kFullLibraryVersions, c.pointer, "BOTH");
    if (c.accepted) {
      EXPECT_NO_THROW(Decode<LibraryVersionsResponse>(body));
    } else {
      EXPECT_THROW(Decode<LibraryVersionsResponse>(body), JsonDecodeError);
    }
  }
  // The enumerator's name is not accepted as wire text: STRING_LIST decodes, STRINGLIST does not.
  EXPECT_THROW(Decode<LibraryVersionsResponse>(game_fixtures::With(kFullLibraryVersions, "/properties/0/valueType",
                                                                  "STRINGLIST")),
               JsonDecodeError);
}

TEST(LibraryVersionModels, AMissingRequiredMemberAtAnyDepthRejectsTheDocument) {
  // The pointers reach from the root down to the version rules two levels below it. Among them is
  // the boolean deprecated, whose absence is an error and is not read as false.
  for (const char* pointer : {"/common", "/libraries", "/libraries/0/deprecated", "/mediations/0/versions",
                              "/adapters/1/network", "/properties/1/supportedPlatforms",
                              "/properties/0/versions/maxVersion", "/libraries/1/versions/exactVersions"}) {
    SCOPED_TRACE(pointer);
    EXPECT_THROW(Decode<LibraryVersionsResponse>(Without(kFullLibraryVersions, pointer)), JsonDecodeError);
  }
}

TEST(LibraryVersionModels, ConstructorChecksReferenceMembersInSchemaOrder) {
  // The rule is complete, so the last construction below can succeed. The failing rows pass
  // nullptr in its place.
  auto rule = std::make_shared<VersionRuleResponse>(std::vector<std::string>{}, "1", std::vector<std::string>{}, "1",
                                                    "2");
  using Value = PropertyVersionResponse::ValueTypeEnum;
  using Platform = PropertyVersionResponse::PlatformEnum;
  // Named empty lists are needed because a bare {} argument makes an empty optional, which counts
  // as null, while these count as present.
  std::vector<std::string> none;
  std::vector<PropertyVersionResponse::SupportedPlatformsEnum> platforms;
  struct Case {
    std::function<void()> build;
    const char* missing;
  };
  // Each row supplies one more reference argument than the row before and leaves the later ones
  // null. With key given and name, allowedValues, supportedPlatforms and versions null, the error
  // has to name name, which proves the order of the checks.
  const Case cases[] = {
      {[&] { PropertyVersionResponse({}, {}, Value::BOOLEAN, {}, {}, Platform::BOTH, nullptr); }, "key"},
      {[&] { PropertyVersionResponse("k", {}, Value::BOOLEAN, {}, {}, Platform::BOTH, nullptr); }, "name"},
      {[&] { PropertyVersionResponse("k", "n", Value::BOOLEAN, {}, {}, Platform::BOTH, nullptr); }, "allowedValues"},
      {[&] { PropertyVersionResponse("k", "n", Value::BOOLEAN, none, {}, Platform::BOTH, nullptr); },
       "supportedPlatforms"},
      {[&] { PropertyVersionResponse("k", "n", Value::BOOLEAN, none, platforms, Platform::BOTH, nullptr); },
       "versions"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    // An argument-null error (a std::invalid_argument) whose parameter name is the whole text.
    if (const auto error = testing_support::ErrorOf<Velmo::Client::ArgumentNullError>(c.build)) {
      const std::string text = std::string(c.missing) + " is a required property for PropertyVersionResponse and cannot be null";
      EXPECT_EQ(error->what(), text);
      EXPECT_EQ(error->ParamName(), text);
    }
  }
  // Empty lists satisfy the null check: the constructor asks for presence, not for content.
  EXPECT_NO_THROW(PropertyVersionResponse("k", "n", Value::BOOLEAN, none, platforms, Platform::BOTH, rule));
}

TEST(GameNetworkModels, FullDocumentDecodesAndAMissingMemberFails) {
  auto response = Decode<GameNetworksResponse>(kFullGameNetworks);
  ASSERT_NE(response, nullptr);
  EXPECT_EQ(response->Networks, (std::vector<std::string>{"Meta", "Unity Ads", "AdMob"}));
  const MediationNetworksResponse& max = response->Mediations->at(0);
  EXPECT_EQ(max.Group, "primary");
  EXPECT_TRUE(max.Networks->at(0).Active);
  EXPECT_FALSE(max.Networks->at(1).Active);
  // A mediation without networks is valid as long as the array itself is there.
  EXPECT_TRUE(response->Mediations->at(1).Networks->empty());
  // Encoding the decoded object must give back the fixture in compact form, which covers the
  // values and the member order of the whole document in one comparison.
  EXPECT_EQ(CustomJsonCodec().Serialize(*response), game_fixtures::Compact(kFullGameNetworks));

  for (const char* pointer : {"/networks", "/mediations/0/group", "/mediations/0/networks/1/active"}) {
    SCOPED_TRACE(pointer);
    EXPECT_THROW(Decode<GameNetworksResponse>(Without(kFullGameNetworks, pointer)), JsonDecodeError);
  }
}

TEST(ValidationModels, FullDocumentDecodesAndIssuesAreRequired) {
  auto response = Decode<ValidationResponse>(kFullValidation);
  ASSERT_NE(response, nullptr);
  EXPECT_FALSE(response->Valid);
  ASSERT_EQ(response->Issues->size(), 2u);
  EXPECT_EQ(response->Issues->at(1).Field, "appToken");
  EXPECT_EQ(response->Issues->at(0).Message, "must not be empty when enabled");

  // A positive result doesn't excuse the missing list: issues is required whatever valid says.
  EXPECT_THROW(Decode<ValidationResponse>(R"({"valid": true})"), JsonDecodeError);
  // The unknown member checkedAt is skipped and does not fail the decode.
  auto clean = Decode<ValidationResponse>(R"({"valid": true, "issues": [], "checkedAt": "2024-05-01"})");
  EXPECT_TRUE(clean->Valid);
  // Tells an empty list from a null one, which has_value alone or a size check alone would not do.
  EXPECT_TRUE(clean->Issues.has_value() && clean->Issues->empty());
  EXPECT_THROW(Decode<ValidationResponse>(Without(kFullValidation, "/issues/0/section")), JsonDecodeError);
  EXPECT_THROW(Decode<ValidationResponse>(Without(kFullValidation, "/valid")), JsonDecodeError);
}

TEST(MediationConfigModels, TheIdIsOptionalAndLeftOutWhenZero) {
  // The document is an array at its root, so it decodes to an optional vector and not through
  // Decode, which wraps its type in a shared_ptr.
  auto configs = CustomJsonCodec().Deserialize<std::optional<std::vector<MediationConfigResponse>>>(
      game_fixtures::kMediationConfigs);
  ASSERT_TRUE(configs.has_value());
  ASSERT_EQ(configs->size(), 2u);
  EXPECT_EQ(configs->at(0).Id.ToString(), "3f2a6c1e-8b4d-4e2a-9c3f-1a2b3c4d5e6f");
  EXPECT_EQ(configs->at(0).Providers, (std::vector<std::string>{"max", "admob"}));
  // A zero id stands for no id, and the encode below leaves the member out, while the empty
  // providers list is still written as [].
  EXPECT_TRUE(configs->at(1).Id.IsZero());
  EXPECT_EQ(CustomJsonCodec().Serialize(configs->at(1)), R"({"key":"admob-only","name":"AdMob only","providers":[]})");
  // One incomplete element, here without providers, rejects the whole array.
  EXPECT_THROW(CustomJsonCodec().Deserialize<std::optional<std::vector<MediationConfigResponse>>>(
                   R"([{"id": "3f2a6c1e-8b4d-4e2a-9c3f-1a2b3c4d5e6f", "key": "k", "name": "n"}])"),
               JsonDecodeError);
  // Leaving out the last argument makes providers null, which the constructor refuses just as the
  // decoder refuses its absence.
  EXPECT_THROW(MediationConfigResponse(Uuid{}, "k", "n"), std::invalid_argument);
}

}  // namespace
