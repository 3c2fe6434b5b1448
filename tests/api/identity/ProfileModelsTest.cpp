/*
 * Pins the JSON form and the construction rules of Profile and PublicProfile without a server. One
 * shared body is decoded, written again and then changed one member at a time to separate what
 * decodes from what is refused. The models are obtained in three ways: from the codec, from a full
 * constructor that throws on a null required member, and from MakeEmpty, which gets round that
 * check. Enum members carry a name and a wire text, and the tests hold both fixed along with the
 * numeric order of the regions.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "api/client/ClientErrors.h"
#include "api/client/JsonCodec.h"
#include "api/identity/profile/Profile.h"
#include "api/identity/profile/PublicProfile.h"
#include "tests/support/ClientTestSupport.h"

namespace Velmo::BProfileApi::Model {
namespace {

using Velmo::Client::CustomJsonCodec;
using Velmo::Client::Json;
using Velmo::Client::JsonDecodeError;

class ProfileModelsTest : public testing::Test {
 protected:
  testing_support::FacadeJsonDefaults jsonDefaults_;
  CustomJsonCodec codec_;
};

// The data map mixes a number, a text, a null and a list with an object inside, so the round trip
// reaches nested values. The null under "n" has to survive, unlike a null member of the model
// itself, which is left out when written.
constexpr const char* kProfileBody =
    R"({"gender":"FEMALE","region":"WORLD_WIDE","platform":"ANDROID","displayName":"Ann","avatarIconUrl":"https://a/x.png",)"
    R"("age":31,"avatarIconIndex":2,"backgroundIndex":3,"frameIndex":4,"data":{"Stats":{"Wins":3,"tag":"x","n":null,"l":[1,{"a":true}]}}})";

TEST_F(ProfileModelsTest, RoundTripKeepsWireOrderEnumTextsAndDataKeys) {
  auto profile = codec_.Deserialize<std::shared_ptr<Profile>>(kProfileBody);
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->Region, Profile::RegionEnum::WORLDWIDE);
  EXPECT_EQ(profile->Gender, Profile::GenderEnum::FEMALE);
  ASSERT_TRUE(profile->Data.has_value());
  EXPECT_EQ(profile->Data->at("Stats").at("Wins"), 3);
  // Equality with the input text shows that the member order, the wire text WORLD_WIDE and the
  // upper and lower case of the data keys all survive.
  EXPECT_EQ(codec_.Serialize(*profile), kProfileBody);
  // ToString follows its own order, starting with DisplayName, prints the enum's member name and
  // reduces Data to the word Map.
  EXPECT_EQ(profile->ToString(),
            "class Profile {\n  DisplayName: Ann\n  AvatarIconUrl: https://a/x.png\n  Gender: FEMALE\n  Age: 31\n"
            "  Region: WORLDWIDE\n  Platform: ANDROID\n  AvatarIconIndex: 2\n  BackgroundIndex: 3\n"
            "  FrameIndex: 4\n  Data: Map\n}\n");
}

TEST_F(ProfileModelsTest, DefaultsAreWrittenAndOnlyNullIsLeftOut) {
  // The full constructor would refuse the null members this test needs. Enums and numbers start at
  // MALE, AE, IOS and 0, which are not null and so are written; displayName and data are still
  // null and drop out of the text.
  Profile profile = Velmo::Client::ModelAccess::MakeEmpty<Profile>();
  profile.AvatarIconUrl = "";
  EXPECT_EQ(profile.Gender, Profile::GenderEnum::MALE);
  EXPECT_EQ(profile.Region, Profile::RegionEnum::AE);
  EXPECT_EQ(profile.Platform, Profile::PlatformEnum::IOS);
  EXPECT_EQ(codec_.Serialize(profile),
            R"({"gender":"MALE","region":"AE","platform":"IOS","avatarIconUrl":"","age":0,"avatarIconIndex":0,)"
            R"("backgroundIndex":0,"frameIndex":0})");
}

TEST_F(ProfileModelsTest, FullConstructorsRefuseNullRequiredMembersInSchemaOrder) {
  auto messageOf = [](auto build) { return testing_support::ThrownMessage<std::invalid_argument>(build); };
  // An empty map counts as present: the last PublicProfile below is accepted with it, while
  // leaving the argument out is refused.
  const ProfileData data = ProfileData::value_type{};
  // The first null member in order decides the message. With no arguments displayName is named
  // although avatarIconUrl and data are null as well; supplying "n" moves the refusal to
  // avatarIconUrl, and adding "u" moves it to data.
  EXPECT_EQ(messageOf([] { Profile(); }), "displayName is a required property for Profile and cannot be null");
  EXPECT_EQ(messageOf([&] { Profile("n", std::nullopt, Profile::GenderEnum::MALE, 0, Profile::RegionEnum::AE,
                                    Profile::PlatformEnum::IOS, 0, 0, 0, data); }),
            "avatarIconUrl is a required property for Profile and cannot be null");
  EXPECT_EQ(messageOf([] { Profile("n", "u"); }), "data is a required property for Profile and cannot be null");
  EXPECT_EQ(messageOf([] { PublicProfile(); }),
            "displayName is a required property for PublicProfile and cannot be null");
  EXPECT_EQ(messageOf([] { PublicProfile({}, "n"); }),
            "avatarIconUrl is a required property for PublicProfile and cannot be null");
  EXPECT_EQ(messageOf([] { PublicProfile({}, "n", "u"); }),
            "data is a required property for PublicProfile and cannot be null");
  // A default id and zero indexes are no obstacle. ThrownMessage answers "no error" when the
  // lambda does not throw.
  EXPECT_EQ(messageOf([&] { PublicProfile({}, "n", "u", 0, 0, 0, data); }), "no error");
  // The refusal is an argument-null error whose parameter name is the whole text.
  const auto error = testing_support::ErrorOf<Velmo::Client::ArgumentNullError>([] { Profile("n", "u"); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->ParamName(), "data is a required property for Profile and cannot be null");
}

TEST_F(ProfileModelsTest, RegionListKeepsItsOrderAndDistinctMembers) {
  const auto& members = Velmo::Client::EnumTableOf<Profile::RegionEnum>().Members();
  ASSERT_EQ(members.size(), 49u);
  // The list is not quite alphabetical: BE comes before BD and PL before PK. Sorting it would swap
  // the values 4 with 5 and 33 with 34, and inserting a region would shift the ones behind it.
  EXPECT_EQ(static_cast<int>(Profile::RegionEnum::BE), 4);
  EXPECT_EQ(static_cast<int>(Profile::RegionEnum::BD), 5);
  EXPECT_EQ(static_cast<int>(Profile::RegionEnum::PL), 33);
  EXPECT_EQ(static_cast<int>(Profile::RegionEnum::PK), 34);
  EXPECT_EQ(static_cast<int>(Profile::RegionEnum::UK), 42);
  EXPECT_EQ(static_cast<int>(Profile::RegionEnum::OTHER), 48);
  for (std::size_t i = 0; i < members.size(); ++i) {
    // A member's value equals its position in the table, so the two have to be changed together.
    EXPECT_EQ(static_cast<std::size_t>(members[i].value), i);
    // WORLD_WIDE is the one entry whose member name differs from its wire text.
    EXPECT_EQ(members[i].name, members[i].wireText == "WORLD_WIDE" ? "WORLDWIDE" : members[i].wireText);
  }
  // GB and UK are separate entries, and neither may be folded into the other.
  EXPECT_EQ(members[16].wireText, "GB");
  EXPECT_EQ(members[42].wireText, "UK");
}

TEST_F(ProfileModelsTest, BodiesOutsideTheSchemaDoNotDecode) {
  // Parsed once and copied before each change, so that a body has one fault and the failure can be
  // traced to it.
  Json body = Json::parse(kProfileBody);
  for (const char* member : {"region", "gender", "platform"}) {
    Json broken = body;
    broken[member] = "MARS";
    EXPECT_THROW(codec_.Deserialize<std::shared_ptr<Profile>>(broken.dump()), JsonDecodeError) << member;
  }
  // Covers a text, two numbers and a map. A missing number is refused on decoding and not read as
  // 0, although 0 is what an empty model holds.
  for (const char* member : {"displayName", "age", "frameIndex", "data"}) {
    Json broken = body;
    broken.erase(member);
    EXPECT_THROW(codec_.Deserialize<std::shared_ptr<Profile>>(broken.dump()), JsonDecodeError) << member;
  }
  Json region = body;
  region["region"] = "WORLDWIDE";  // the member name is not a wire text
  EXPECT_THROW(codec_.Deserialize<std::shared_ptr<Profile>>(region.dump()), JsonDecodeError);
}

TEST_F(ProfileModelsTest, PublicProfilesDecodeAsAListInSchemaOrder) {
  const std::string body =
      R"([{"userId":"00000000-0000-0000-0000-000000000001","displayName":"A","avatarIconUrl":"u",)"
      R"("avatarIconIndex":1,"backgroundIndex":2,"frameIndex":3,"data":{}}])";
  auto profiles = codec_.Deserialize<std::optional<std::vector<PublicProfile>>>(body);
  ASSERT_TRUE(profiles.has_value());
  ASSERT_EQ(profiles->size(), 1u);
  EXPECT_EQ((*profiles)[0].UserId.ToString(), "00000000-0000-0000-0000-000000000001");
  // Dropping the first and last characters removes the list brackets and leaves the single object,
  // which the element must reproduce exactly.
  EXPECT_EQ(codec_.Serialize((*profiles)[0]), body.substr(1, body.size() - 2));
  EXPECT_TRUE((*profiles)[0].Validate().empty());
}

}  // namespace
}  // namespace Velmo::BProfileApi::Model
