/*
 * Exercises the profile client against the loopback server: reading the player's profile, reading
 * public profiles by id, and storing an update. The fixture builds one api object per test from
 * the session configuration; a test registers a reply, calls, and then inspects server_.Last() for
 * method, target, headers and body. Unlike the profanity client, this one has to send the game id
 * and the bearer token. Failure cases check the exception type, status and text, and that absent
 * arguments stop the call before a request leaves.
 */
#include <gtest/gtest.h>

#include <functional>

#include "api/client/JsonCodec.h"
#include "api/identity/auth/AuthServerClient.h"
#include "api/identity/profile/ProfileRestControllerApi.h"
#include "tests/api/identity/IdentityEndpointTest.h"

namespace Velmo::BProfileApi::Api {
namespace {

using testing_support::ErrorOf;
using identity_testing::kAccessToken;
using testing_support::Reply;
using Velmo::Client::Uuid;
using Client::ApiException;
using Client::Configuration;
using Model::Profile;
using Model::PublicProfile;

// Members stand in the order in which the codec writes them, because the text serves both as a
// reply to decode and as the exact body expected from Update. A change of order here breaks the
// update test.
constexpr const char* kProfileBody =
    R"({"gender":"FEMALE","region":"WORLD_WIDE","platform":"ANDROID","displayName":"Ann",)"
    R"("avatarIconUrl":"https://cdn.example/a.png","age":31,"avatarIconIndex":2,"backgroundIndex":3,"frameIndex":4,)"
    R"("data":{"Stats":{"Wins":3}}})";
constexpr const char* kFirst = "00000000-0000-0000-0000-0000000000a1";
// Lower case is the form in which an id goes into the path, so the expected targets can be built
// from these constants.
constexpr const char* kSecond = "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9";

class ProfileEndpointsTest : public identity_testing::IdentityEndpointTest {
 protected:
  // As the profile service builds its one object at start.
  ProfileEndpointsTest() : api_(SessionConfiguration<Configuration>()) {}

  // Holds the headers that the successful calls have in common. The game id goes out as the bare
  // value, with no prefix, while the token follows "Bearer ".
  static void ExpectIdentity(const testing_support::ReceivedRequest& request) {
    EXPECT_EQ(request.Header("Accept"), "application/json");
    EXPECT_EQ(request.Header("X-GAME-ID"), "game-1");
    EXPECT_EQ(request.Header("Authorization"), std::string("Bearer ") + kAccessToken);
  }

  // Built after the base fixture, whose server has to exist before the configuration can take its
  // address.
  ProfileRestControllerApi api_;
};

TEST_F(ProfileEndpointsTest, GetAsTheProfileServiceReadsItAtStart) {
  server_.Route("GET", "/v1/profiles", Reply::Json(200, kProfileBody));

  std::optional<Profile> profile = Run(api_.GetAsync());

  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->DisplayName, "Ann");
  // The wire text WORLD_WIDE maps to the member WORLDWIDE, and ToString below prints the member
  // name, not the wire text.
  EXPECT_EQ(profile->Region, Profile::RegionEnum::WORLDWIDE);
  EXPECT_EQ(profile->Gender, Profile::GenderEnum::FEMALE);
  EXPECT_EQ(profile->Platform, Profile::PlatformEnum::ANDROID);
  EXPECT_EQ(profile->FrameIndex, 4);
  EXPECT_NE(profile->ToString().find("  Region: WORLDWIDE\n"), std::string::npos);
  const auto request = server_.Last();
  EXPECT_EQ(request.Method, "GET");
  EXPECT_EQ(request.Target, "/v1/profiles");
  EXPECT_EQ(request.Body, "");
  // With no body to describe, the GET must not announce a content type.
  EXPECT_FALSE(request.HasHeader("Content-Type"));
  ExpectIdentity(request);
}

TEST_F(ProfileEndpointsTest, FailuresOfTheReadAreTheProfileCopysErrors) {
  // A refusal by status keeps its own code, here 404. The two bodies sent with 200 fail while
  // decoding, which the client reports as 500.
  const struct {
    Reply reply;
    int status;
  } cases[] = {
      {Reply::Json(404, R"({"error":"no profile"})"), 404},
      // Outside the region list, and missing a required member: neither decodes.
      {Reply::Json(200, R"({"gender":"MALE","region":"MARS","platform":"IOS","displayName":"a","avatarIconUrl":"u",)"
                        R"("age":1,"avatarIconIndex":0,"backgroundIndex":0,"frameIndex":0,"data":{}})"),
       500},
      {Reply::Json(200, R"({"displayName":"a"})"), 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply.Body);
    server_.Route("GET", "/v1/profiles", c.reply);
    // The auth client and the profile client both have a type named ApiException. The inner
    // handler names the auth one, so the flag staying false shows that the types are unrelated and
    // that a handler for auth errors lets a profile error pass on to the outer one.
    bool caughtByAuthHandler = false;
    std::optional<ApiException> error;
    try {
      try {
        Run(api_.GetAsync());
      } catch (const Velmo::BAuthServer::Client::ApiException&) {
        caughtByAuthHandler = true;
      }
    } catch (const ApiException& thrown) {
      // Copied out, because the thrown object does not outlive its handler.
      error = thrown;
    }
    EXPECT_FALSE(caughtByAuthHandler);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ErrorCode(), c.status);
    // Holds for the decoding failures as well: the error comes without an underlying one attached.
    EXPECT_EQ(error->InnerException(), nullptr);
  }
  server_.Route("GET", "/v1/profiles", Reply::Json(404, "gone"));
  // The blocking form gets a body that is not valid JSON. The error takes it as it is, with the
  // operation name in front in what() and alone in ErrorContent().
  auto error = ErrorOf<ApiException>([&] { api_.Get(); });
  ASSERT_TRUE(error);
  EXPECT_STREQ(error->what(), "Error calling Get: gone");
  EXPECT_EQ(error->ErrorContent(), "gone");
}

TEST_F(ProfileEndpointsTest, PublicProfilesPutTheIdsIntoThePath) {
  // The reply is the same for each row, one element with the id kFirst, so the number of results
  // follows the body and not the number of ids asked for.
  const std::string element = R"({"userId":")" + std::string(kFirst) +
                              R"(","displayName":"A","avatarIconUrl":"u","avatarIconIndex":1,"backgroundIndex":2,)"
                              R"("frameIndex":3,"data":{}})";
  const auto first = *Uuid::Parse(kFirst);
  // The same id as kSecond in upper case. The target is expected in lower case, so the case of the
  // input must not reach the path.
  const auto second = *Uuid::Parse("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");
  // An empty list is sent, not refused, and leaves the path ending in a slash. Two ids are joined
  // by a comma that is escaped as %2C, which keeps them within one path segment.
  const struct {
    std::vector<Uuid> ids;
    std::string target;
  } cases[] = {
      {{}, "/v1/profiles/public/"},
      {{first}, std::string("/v1/profiles/public/") + kFirst},
      {{first, second}, std::string("/v1/profiles/public/") + kFirst + "%2C" + kSecond},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    std::string decoded = c.target;
    // The server matches routes on the decoded path but records the raw target, so the route needs
    // a plain comma where Target keeps %2C. One replacement is enough for two ids; a row with
    // three would need a loop.
    if (auto comma = decoded.find("%2C"); comma != std::string::npos) decoded.replace(comma, 3, ",");
    server_.Route("GET", decoded, Reply::Json(200, "[" + element + "]"));

    std::vector<PublicProfile> profiles = api_.PublicProfilesOf(c.ids);

    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].UserId.ToString(), kFirst);
    EXPECT_EQ(profiles[0].FrameIndex, 3);
    const auto request = server_.Last();
    EXPECT_EQ(request.Method, "GET");
    EXPECT_EQ(request.Target, c.target);
    EXPECT_FALSE(request.HasHeader("Content-Type"));
    ExpectIdentity(request);
  }

  // Takes over from the 200 reply that the loop registered for the same path.
  server_.Route("GET", "/v1/profiles/public/" + std::string(kFirst), Reply::Json(403, "private"));
  auto error = ErrorOf<ApiException>([&] { Run(api_.PublicProfilesOfAsync(std::vector<Uuid>{first})); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->ErrorCode(), 403);
  EXPECT_STREQ(error->what(), "Error calling PublicProfilesOf: private");
}

TEST_F(ProfileEndpointsTest, UpdateSendsTheProfileAsJsonAndReadsTheStoredOne) {
  // A handler in place of a fixed reply: echoing the body makes the result pass through both
  // writing and decoding.
  server_.Route("PUT", "/v1/profiles", [](const testing_support::ReceivedRequest& request) {
    return Reply::Json(200, request.Body);  // the service answers with what it stored
  });
  Velmo::Client::JsonMap stats;
  stats["Wins"] = 3;
  // The constructor takes displayName first while the JSON begins with gender, so comparing the
  // body with kProfileBody checks the written order independently. The indexes 2, 3 and 4 differ
  // so that swapped avatar, background and frame values would show.
  Profile profile("Ann", "https://cdn.example/a.png", Profile::GenderEnum::FEMALE, 31, Profile::RegionEnum::WORLDWIDE,
                  Profile::PlatformEnum::ANDROID, 2, 3, 4, Model::ProfileData::value_type{{"Stats", stats}});

  std::optional<Profile> stored = Run(api_.UpdateAsync(profile));

  const auto request = server_.Last();
  EXPECT_EQ(request.Method, "PUT");
  EXPECT_EQ(request.Target, "/v1/profiles");
  EXPECT_EQ(request.Header("Content-Type"), "application/json; charset=utf-8");
  ExpectIdentity(request);
  EXPECT_EQ(request.Body, kProfileBody);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Region, Profile::RegionEnum::WORLDWIDE);
  EXPECT_TRUE(Velmo::Client::SameMembers(*stored, profile));

  server_.Route("PUT", "/v1/profiles", Reply::Json(409, "stale"));
  auto error = ErrorOf<ApiException>([&] { api_.Update(profile); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->ErrorCode(), 409);
  EXPECT_STREQ(error->what(), "Error calling Update: stale");
}

TEST_F(ProfileEndpointsTest, MissingArgumentsFailBeforeAnythingIsSent) {
  // An absent id list is refused, whereas an empty one is sent, as the public profile test shows.
  // The message names the plain operation for the asynchronous and WithHttpInfo forms too.
  testing_support::ExpectRefusedBeforeSending<ApiException>(
      {
          {[&] { api_.PublicProfilesOf(std::nullopt); },
           "Missing required parameter 'userIds' when calling ProfileRestControllerApi->PublicProfilesOf"},
          {[&] { Run(api_.PublicProfilesOfWithHttpInfoAsync(std::nullopt)); },
           "Missing required parameter 'userIds' when calling ProfileRestControllerApi->PublicProfilesOf"},
          {[&] { api_.Update(std::nullopt); },
           "Missing required parameter 'profile' when calling ProfileRestControllerApi->Update"},
          {[&] { Run(api_.UpdateAsync(std::nullopt)); },
           "Missing required parameter 'profile' when calling ProfileRestControllerApi->Update"},
      },
      server_);
}

TEST_F(ProfileEndpointsTest, AnEmptyAccessTokenSendsTheGameIdAlone) {
  server_.Route("GET", "/v1/profiles", Reply::Json(200, kProfileBody));
  // A local object is needed, since the fixture's api_ was built with the default token and would
  // send it. Without a token the Authorization header has to be missing altogether, not present
  // with a bare "Bearer ".
  ProfileRestControllerApi api(SessionConfiguration<Configuration>(""));
  api.Get();
  EXPECT_EQ(server_.Last().Header("X-GAME-ID"), "game-1");
  EXPECT_FALSE(server_.Last().HasHeader("Authorization"));
}

}  // namespace
}  // namespace Velmo::BProfileApi::Api
