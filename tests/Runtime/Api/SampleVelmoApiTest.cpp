/*
 * Runs the sample component against a scripted backend and judges it by the log lines it writes
 * and the requests the server receives. The component is added either after the facade has started
 * or before, because its login handling has to work in both orders. Profile updates go through the
 * profile service, and the component answers with a "Profile updated" line while it is enabled.
 * The counts depend on start-up traffic being over, or being subtracted, before a test acts.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Runtime/Api/Core/Services/SampleVelmoApi.h"
#include "Runtime/VelmoApi.h"
#include "platform/engine/GameObject.h"
#include "tests/Runtime/Api/BackendFixture.h"

namespace {

using nlohmann::json;
using testing_support::Reply;
using Velmo::VelmoApi;
using Velmo::Api::Core::Services::SampleVelmoApi;

class SampleVelmoApiTest : public runtime_api_testing::BackendFixture {
 protected:
  SampleVelmoApiTest() {
    // Echoes the body, so an update succeeds with the very profile that was sent and no fixed
    // reply has to match it.
    server_.Route("PUT", "/v1/profiles",
                  [](const testing_support::ReceivedRequest& request) { return Reply::Json(200, request.Body); });
  }

  // Starts the facade and lets both first fetches finish, so their lines and events are over.
  void StartWithFetches() {
    StartAndWait();
    // Both values must be there before the loop is drained; lines and requests still in flight
    // would otherwise land after a test has cleared the log or taken its count.
    Loop().RunUntil([] { return VelmoApi::UserTagService().HasTag() && VelmoApi::ProfileService().Profile; },
                    std::chrono::minutes(1));
    (void)RunUntilIdle();
  }

  SampleVelmoApi& Make() { return engine::GameObject::Create("SampleVelmoApi")->AddComponent<SampleVelmoApi>(); }
  void UpdateProfile() { engine::RunToCompletion(VelmoApi::ProfileService().UpdateProfile()); }
};

TEST_F(SampleVelmoApiTest, EnablingAfterTheLoginLogsAtOnceAndProfilesWhileEnabled) {
  StartWithFetches();
  log_.Clear();
  auto& sample = Make();
  EXPECT_EQ(log_.Texts(), (std::vector<std::string>{"Player authenticated!"})) << "without a frame";

  UpdateProfile();
  EXPECT_EQ(log_.Count("Profile updated: class Profile {"), 1u);
  EXPECT_TRUE(log_.Contains("DisplayName: Ann"));

  // Each enabling after the login runs the login handler again; a disabled one hears nothing.
  sample.SetEnabled(false);
  UpdateProfile();
  EXPECT_EQ(log_.Count("Profile updated: "), 1u);
  sample.SetEnabled(true);
  EXPECT_EQ(log_.Count("Player authenticated!"), 2u);
  UpdateProfile();
  EXPECT_EQ(log_.Count("Profile updated: "), 2u);
}

TEST_F(SampleVelmoApiTest, DisablingAndEnablingBeforeTheLoginRegistersEachHandlerOnce) {
  auto& sample = Make();
  sample.SetEnabled(false);
  sample.SetEnabled(true);
  sample.SetEnabled(false);
  sample.SetEnabled(true);
  // Before the login the four switches stay silent. A handler added on each enabling but not
  // removed on disabling would show up as a count of two after the start.
  EXPECT_FALSE(log_.Contains("Player authenticated!"));
  StartAndWait();
  Loop().RunUntil([&] { return log_.Contains("Profile updated: "); }, std::chrono::minutes(1));
  EXPECT_EQ(log_.Count("Player authenticated!"), 1u);
  EXPECT_EQ(log_.Count("Profile updated: "), 1u);
  UpdateProfile();
  EXPECT_EQ(log_.Count("Profile updated: "), 2u);

  // Gone with the object: nothing is left subscribed.
  engine::GameObject::Destroy(sample.gameObject());
  // A frame runs between the destruction and the update, so a removal carried out at the frame's
  // end has happened too.
  Frame();
  UpdateProfile();
  EXPECT_EQ(log_.Count("Profile updated: "), 2u);
}

TEST_F(SampleVelmoApiTest, SampleMethodsSendsAProgressRecordThenReadsAndSavesTheUserTag) {
  StartWithFetches();
  auto& sample = Make();
  log_.Clear();
  // The server's list still holds the start-up requests, so this many entries are cut from the
  // front below and three new ones are awaited.
  const auto before = server_.Count();
  engine::RunToCompletion(sample.SampleMethods());
  ASSERT_TRUE(RunUntilRequests(before + 3));
  std::vector<std::string> targets;
  std::string progress;
  for (const auto& request : server_.Received()) {
    if (request.Path == "/v2/progress") progress = request.Body;
    targets.push_back(request.Method + " " + request.Target);
  }
  targets.erase(targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(before));
  // Sorting makes the comparison independent of the order in which the three requests arrive.
  std::sort(targets.begin(), targets.end());
  EXPECT_EQ(targets, (std::vector<std::string>{"GET /v1/user-tags",
                                               "POST /v1/user-tags?tag=sample_tag&company=", "POST /v2/progress"}));
  EXPECT_EQ(json::parse(progress).at("level"), 11);
  EXPECT_EQ(json::parse(progress).at("levelType"), "TYPE_1");
  // The logger service's line, then the component's own.
  EXPECT_EQ(log_.Count("User Tag is : class UserTag {"), 2u);
  EXPECT_TRUE(log_.Contains("Tag: gold"));
  EXPECT_TRUE(log_.Contains("User Tag Saved : sample_tag"));
}

TEST_F(SampleVelmoApiTest, AFailedUserTagReadFailsTheTaskBeforeTheSave) {
  StartWithFetches();
  auto& sample = Make();
  // Replaced only now, because StartWithFetches() cannot finish without a successful tag fetch.
  server_.Route("GET", "/v1/user-tags", Reply::Json(500, R"({"message":"down"})"));
  EXPECT_ANY_THROW(engine::RunToCompletion(sample.SampleMethods()));
  (void)RunUntilIdle();
  EXPECT_EQ(CountRequests("/v2/progress"), 1u) << "the record went out first";
  EXPECT_FALSE(log_.Contains("User Tag Saved : "));
  for (const auto& request : server_.Received())
    EXPECT_FALSE(request.Method == "POST" && request.Path == "/v1/user-tags");
}

}  // namespace
