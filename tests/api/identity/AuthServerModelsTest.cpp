/*
 * Checks the authorization server's models: registration and login requests, the user, and the
 * responses that carry tokens. Exact strings pin two separate outputs, the JSON that is sent and
 * the ToString text meant for reading, and the two differ in member order, enum spelling and the
 * treatment of tokens. None of the models here has required members, so default-constructed ones
 * are valid and unset members drop out of the JSON.
 */
#include <gtest/gtest.h>

#include "api/client/JsonCodec.h"
#include "api/identity/auth/SocialLoginRequest.h"
#include "api/identity/auth/TokenResponse.h"
#include "api/identity/auth/User.h"
#include "api/identity/auth/UserRegistrationRequest.h"
#include "api/identity/auth/UserRegistrationWithoutAdIdsRequest.h"
#include "api/identity/auth/UserResponse.h"
#include "tests/support/ClientTestSupport.h"

namespace Velmo::BAuthServer::Model {
namespace {

using Velmo::Client::CustomJsonCodec;
using Velmo::Client::JsonDecodeError;
using Velmo::Client::Uuid;

// Each test gets a new instance, with the JSON defaults set up before the codec exists.
class AuthServerModelsTest : public testing::Test {
 protected:
  testing_support::FacadeJsonDefaults jsonDefaults_;
  CustomJsonCodec codec_;
};

TEST_F(AuthServerModelsTest, RegistrationWritesPlatformFirstAndOnlyWhenSet) {
  // The platform is the sixth argument but the first member written, so constructor order and wire
  // order must not be confused.
  UserRegistrationRequest request("Pixel", "Pixel 8", "Android 14", "dev-1", "vendor-1",
                                  UserRegistrationRequest::PlatformEnum::IOS, "idfv-1");
  EXPECT_EQ(codec_.Serialize(request),
            R"({"platform":"IOS","brand":"Pixel","model":"Pixel 8","osVersion":"Android 14","deviceId":"dev-1",)"
            R"("vendorAdId":"vendor-1","idfv":"idfv-1"})");

  // The platform is optional here and can be cleared, and no default takes its place in the JSON.
  request.Platform.reset();
  // An empty idfv is written while the cleared vendorAdId is not: an empty string is a value, and
  // null means absent.
  request.Idfv = "";
  request.VendorAdId.reset();
  EXPECT_EQ(codec_.Serialize(request),
            R"({"brand":"Pixel","model":"Pixel 8","osVersion":"Android 14","deviceId":"dev-1","idfv":""})");

  UserRegistrationWithoutAdIdsRequest withoutAdIds("b", "m", "os", "dev",
                                                   UserRegistrationWithoutAdIdsRequest::PlatformEnum::ANDROID);
  EXPECT_EQ(codec_.Serialize(withoutAdIds),
            R"({"platform":"ANDROID","brand":"b","model":"m","osVersion":"os","deviceId":"dev"})");
}

TEST_F(AuthServerModelsTest, ZeroUserIdIsLeftOutAndReadsBackAsZero) {
  User user(Uuid{}, "anon", "dev-1");
  const std::string body = codec_.Serialize(user);
  EXPECT_EQ(body, R"({"username":"anon","deviceId":"dev-1"})");
  // Reads back the text just written: a missing id gives the zero id again, so the round trip
  // loses nothing.
  auto decoded = codec_.Deserialize<std::shared_ptr<User>>(body);
  ASSERT_NE(decoded, nullptr);
  EXPECT_TRUE(decoded->Id.IsZero());
  EXPECT_EQ(decoded->Username, "anon");

  // Parse returns an optional, dereferenced at once because the literal is a valid id. Its
  // upper-case digits are written in lower case, and an id alone is enough to build a user.
  const auto id = *Uuid::Parse("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");
  EXPECT_EQ(codec_.Serialize(User(id)), R"({"id":"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"})");
}

TEST_F(AuthServerModelsTest, UserResponseDecodesResultByWireTextAndShowsMemberName) {
  auto response = codec_.Deserialize<std::shared_ptr<UserResponse>>(
      R"({"result":"ALREADY_ATTACHED","user":{"id":"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9","username":"u1"}})");
  ASSERT_NE(response, nullptr);
  // The wire text has an underscore and the enumerator has none.
  EXPECT_EQ(response->Result, UserResponse::ResultEnum::ALREADYATTACHED);
  // A nested object that isn't in the body stays a null pointer, so callers have to test it before
  // use.
  EXPECT_EQ(response->Token, nullptr);
  // The text lists User, Token and Result in that order and keeps the null members with an empty
  // value. The blank line comes from the nested user text ending in a newline of its own.
  EXPECT_EQ(response->ToString(),
            "class UserResponse {\n"
            "  User: class User {\n"
            "  Id: 0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9\n"
            "  Username: u1\n"
            "  DeviceId: \n"
            "  VendorAdId: \n"
            "}\n"
            "\n"
            "  Token: \n"
            "  Result: ALREADYATTACHED\n"
            "}\n");

  // The JSON moves result to the front and drops the null token and device id, which gives exactly
  // the body that was decoded.
  EXPECT_EQ(codec_.Serialize(*response),
            R"({"result":"ALREADY_ATTACHED","user":{"id":"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9","username":"u1"}})");
}

TEST_F(AuthServerModelsTest, BodiesThatDoNotFitFailAsAWhole) {
  // Four kinds of mismatch: an unknown enum text, a malformed id, a number where a string belongs,
  // and an array where an object belongs. The last body also has a valid result, which does not
  // save it; no partly filled object is returned.
  for (const char* body : {R"({"result":"MERGED"})", R"({"user":{"id":"not-a-uuid"}})",
                           R"({"token":{"access_token":7}})", R"({"result":"CREATED","user":[]})"}) {
    EXPECT_THROW(codec_.Deserialize<std::shared_ptr<UserResponse>>(body), JsonDecodeError) << body;
  }
}

TEST_F(AuthServerModelsTest, TokenResponseIgnoresExtraMembersAndMasksTokensInText) {
  auto token = codec_.Deserialize<std::shared_ptr<TokenResponse>>(
      R"({"access_token":"acc.ess","expires_in":300,"refresh_token":"ref.resh","scope":"x"})");
  ASSERT_NE(token, nullptr);
  EXPECT_EQ(token->AccessToken, "acc.ess");
  EXPECT_EQ(token->RefreshToken, "ref.resh");

  const std::string text = token->ToString();
  EXPECT_EQ(text, "class TokenResponse {\n  AccessToken: ***\n  RefreshToken: ***\n}\n");
  // Masking applies to ToString alone. Serialize and ToJson write the real tokens, so their output
  // must not be used as log text.
  EXPECT_EQ(codec_.Serialize(*token), R"({"access_token":"acc.ess","refresh_token":"ref.resh"})");
  EXPECT_EQ(token->ToJson(), "{\n  \"access_token\": \"acc.ess\",\n  \"refresh_token\": \"ref.resh\"\n}");

  // A token nested in a response is masked too, and an absent one shows nothing.
  UserResponse response(nullptr, token);
  // The response prints its nested token through the same masked text, so the access token's value
  // does not appear.
  EXPECT_EQ(response.ToString().find("acc.ess"), std::string::npos);
  // A null refresh token prints as empty and not as ***, so the text still shows whether there was
  // one.
  EXPECT_EQ(TokenResponse("a").ToString(), "class TokenResponse {\n  AccessToken: ***\n  RefreshToken: \n}\n");
}

TEST_F(AuthServerModelsTest, SocialLoginRequestMasksTheProviderToken) {
  SocialLoginRequest request(SocialLoginRequest::ProviderEnum::APPLE, "provider-secret");
  // The provider is shown and the token is hidden, while the JSON below has to carry the real
  // token for the login to work.
  EXPECT_EQ(request.ToString(), "class SocialLoginRequest {\n  Provider: APPLE\n  Token: ***\n}\n");
  EXPECT_EQ(codec_.Serialize(request), R"({"provider":"APPLE","token":"provider-secret"})");
  // With neither member set the request is an empty object, and its text shows an empty token
  // instead of the mask.
  EXPECT_EQ(codec_.Serialize(SocialLoginRequest()), "{}");
  EXPECT_EQ(SocialLoginRequest().ToString(), "class SocialLoginRequest {\n  Provider: \n  Token: \n}\n");
}

TEST_F(AuthServerModelsTest, ModelsHaveNoValidationRules) {
  EXPECT_TRUE(UserRegistrationRequest().Validate().empty());
  EXPECT_TRUE(UserResponse().Validate().empty());
  EXPECT_TRUE(SocialLoginRequest().Validate().empty());
}

}  // namespace
}  // namespace Velmo::BAuthServer::Model
