#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Runtime/VelmoApi.h"
#include "api/client/ClientErrors.h"
#include "tests/Runtime/Api/BackendFixture.h"

namespace {

using nlohmann::json;
using testing_support::Reply;
using Velmo::VelmoApi;
using Velmo::Api::Core::Services::PerformanceLogFile;


class AccountServicesTest : public runtime_api_testing::BackendFixture {
 protected:
  AccountServicesTest() {
    server_.Route("PUT", "/v1/profiles", [](const testing_support::ReceivedRequest& request) {
      auto body = json::parse(request.Body);
      body["displayName"] = "Bea";
      return Reply::Json(200, body.dump());
    });
  }

  // Starts the facade and waits for both first fetches.
  void StartWithFetches() {
    StartAndWait();
    Loop().RunUntil([] { return VelmoApi::UserTagService().HasTag() && VelmoApi::ProfileService().Profile; },
                    std::chrono::minutes(1));
  }

  std::vector<testing_support::ReceivedRequest> Received(const std::string& method, const std::string& path) const {
    std::vector<testing_support::ReceivedRequest> found;
    for (const auto& request : server_.Received())
      if (request.Method == method && request.Path == path) found.push_back(request);
    return found;
  }

  static PerformanceLogFile Recording(const std::string& version) {
    PerformanceLogFile file;
    file.VersionName = version;
    file.VersionCode = 12;
    file.Platform = "whatever";
    file.DeviceModel = "Pixel 8";
    file.DeviceRAM = 8192;
    return file;
  }
};

TEST_F(AccountServicesTest, TheFirstFetchesKeepAndAnnounceProfileAndTag) {
  EXPECT_FALSE(VelmoApi::UserTagService().HasTag());
  EXPECT_EQ(VelmoApi::UserTagService().Tag(), "");
  EXPECT_EQ(VelmoApi::UserTagService().Company(), "");
  EXPECT_FALSE(VelmoApi::ProfileService().Profile);
  std::vector<std::string> seen;
  auto a = VelmoApi::ProfileService().ProfileUpdated.Add([&](const auto& p) { seen.push_back(*p.DisplayName); });
  auto b = VelmoApi::UserTagService().UserTagUpdated.Add([&](const auto& t) { seen.push_back(*t.Tag); });
  StartWithFetches();
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::string>{"Ann", "gold"}));
  EXPECT_EQ(VelmoApi::UserTagService().Company(), "acme");
  EXPECT_TRUE(log_.Contains("ProfileService → Setting profile..."));
  EXPECT_TRUE(log_.Contains("ProfileService → Set profile... "));
  EXPECT_TRUE(log_.Contains("UserTagService → Setting tag and company..."));
  EXPECT_TRUE(log_.Contains("UserTagService → Set tag... gold"));
  const auto tagRequest = Received("GET", "/v1/user-tags").at(0);
  EXPECT_EQ(tagRequest.Header("Authorization"), std::string("Bearer ") + runtime_api_testing::kAccessToken);
  EXPECT_EQ(tagRequest.Header("X-GAME-ID"), "game-1");

  // A late handler sees only the next change.
  int late = 0;
  auto c = VelmoApi::ProfileService().ProfileUpdated.Add([&](const auto&) { ++late; });
  EXPECT_EQ(late, 0);
  engine::RunToCompletion(VelmoApi::ProfileService().UpdateProfile());
  EXPECT_EQ(late, 1);
  EXPECT_EQ(*VelmoApi::ProfileService().Profile->DisplayName, "Bea");
  EXPECT_EQ(json::parse(Received("PUT", "/v1/profiles").at(0).Body).at("displayName"), "Ann");
}

TEST_F(AccountServicesTest, FailedFirstFetchesAreLoggedAndKeepNothing) {
  server_.Route("GET", "/v1/profiles", Reply::Json(500, R"({"error":"down"})"));
  server_.Route("GET", "/v1/user-tags", Reply::Json(200, R"({"id":"3f2504e0-4f89-11d3-9a0c-0305e82c3301"})"));
  StartAndWait();
  Loop().RunUntil([&] { return log_.Texts(engine::LogType::Error).size() >= 2; }, std::chrono::minutes(1));
  EXPECT_FALSE(VelmoApi::ProfileService().Profile);
  EXPECT_FALSE(VelmoApi::UserTagService().HasTag());
  EXPECT_EQ(log_.Texts(engine::LogType::Error).size(), 2u);
  // Without a profile the update is refused and nothing is kept.
  EXPECT_ANY_THROW(engine::RunToCompletion(VelmoApi::ProfileService().UpdateProfile()));
  EXPECT_FALSE(VelmoApi::ProfileService().Profile);
}

TEST_F(AccountServicesTest, UpdateUserTagKeepsTheCompanyRule) {
  StartWithFetches();
  auto& tags = VelmoApi::UserTagService();
  struct Case {
    const char* name;
    std::optional<std::string> company;
    const char* query;
    const char* keptCompany;
    bool companyLine;
  };
  const std::vector<Case> cases = {
      {"empty company keeps the old one", std::string(""), "/v1/user-tags?tag=silver", "acme", false},
      {"absent company keeps the old one", std::nullopt, "/v1/user-tags?tag=silver", "acme", false},
      {"a new company", std::string("globex"), "/v1/user-tags?tag=silver&company=globex", "globex", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    int events = 0;
    auto handle = tags.UserTagUpdated.Add([&](const auto&) { ++events; });
    engine::RunToCompletion(tags.UpdateUserTag(std::string("silver"), c.company));
    EXPECT_EQ(server_.Last().Target, c.query);
    EXPECT_EQ(tags.Tag(), "silver");
    EXPECT_EQ(tags.Company(), c.keptCompany);
    EXPECT_TRUE(tags.KeptUserTag()->Id.IsZero());
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(log_.Contains("UserTagService → Tag updated: silver"));
    EXPECT_EQ(log_.Contains("UserTagService → Company updated: "), c.companyLine);
    if (std::string(c.keptCompany) == "globex") {
      // Back to the first company for the next case.
      engine::RunToCompletion(tags.UpdateUserTag(std::string("silver"), std::string("acme")));
    }
  }
}

TEST_F(AccountServicesTest, UpdateUserTagRefusalsAndFailuresKeepTheOldTag) {
  StartWithFetches();
  auto& tags = VelmoApi::UserTagService();
  const auto before = server_.Count();
  EXPECT_THROW(engine::RunToCompletion(tags.UpdateUserTag(std::nullopt, std::string("x"))),
               Velmo::Client::ArgumentNullError);
  EXPECT_EQ(server_.Count(), before);
  server_.Route("POST", "/v1/user-tags", Reply::Json(500, "{}"));
  EXPECT_ANY_THROW(engine::RunToCompletion(tags.UpdateUserTag(std::string("silver"), std::string("x"))));
  EXPECT_EQ(tags.Tag(), "gold");
  EXPECT_EQ(tags.Company(), "acme");
  // No reply text: nothing is kept.
  server_.Route("POST", "/v1/user-tags", Reply::Text(200, ""));
  engine::RunToCompletion(tags.UpdateUserTag(std::string("silver"), std::string("x")));
  EXPECT_EQ(tags.Tag(), "gold");
}

TEST_F(AccountServicesTest, LoggerServiceSavesAndReadsTheTagOnlyWhenLoggedIn) {
  VelmoApi::LoggerService().SetUserTag(std::string("gold"), std::string("acme"));
  EXPECT_TRUE(log_.Contains("Cannot run SetUserTag. Authentication is not completed."));
  EXPECT_EQ(server_.Count(), 0u);

  StartWithFetches();
  Reply held;
  held.Never = true;
  server_.Route("POST", "/v1/user-tags", held);
  const auto before = server_.Count();
  VelmoApi::LoggerService().SetUserTag(std::string("platinum"), std::string("acme"));
  // Written when the save starts, before any answer.
  EXPECT_TRUE(log_.Contains("User Tag Saved : platinum"));
  EXPECT_TRUE(RunUntilRequests(before + 1));
  EXPECT_EQ(server_.Last().Target, "/v1/user-tags?tag=platinum&company=acme");
  server_.Release();

  const auto tag = engine::RunToCompletion(VelmoApi::LoggerService().GetUserTag());
  ASSERT_TRUE(tag);
  EXPECT_EQ(*tag->Tag, "gold");
  EXPECT_TRUE(log_.Contains("User Tag is : "));
}

TEST_F(AccountServicesTest, TheProfilerUploadSendsInOrderAndCompletesOnce) {
  using Files = Velmo::Api::Core::Services::LoggerService::LogFiles;
  std::vector<bool> completions;
  auto record = [&](bool ok) { completions.push_back(ok); };
  auto& logger = VelmoApi::LoggerService();

  // Before the login: refused.
  engine::RunToCompletion(logger.SendProfilerRecorderDataToServerAsync(Files(std::in_place), record));
  EXPECT_TRUE(log_.Contains("Cannot run SendProfilerRecorderDataToServerAsync. Authentication is not completed."));
  EXPECT_EQ(completions, std::vector<bool>{false});

  StartWithFetches();
  struct Case {
    const char* name;
    Files files;
    std::vector<std::string> sentVersions;
    bool completion;
    const char* line;
  };
  PerformanceLogFile noModel = Recording("3.0");
  noModel.DeviceModel.reset();
  const std::vector<Case> cases = {
      {"empty list", Files(std::in_place), {}, true, "Profiler log data has been sent successfully!"},
      {"two entries", Files(std::vector<std::optional<PerformanceLogFile>>{Recording("1.0"), Recording("2.0")}),
       {"1.0", "2.0"}, true, "Profiler log data has been sent successfully!"},
      {"absent second entry", Files(std::vector<std::optional<PerformanceLogFile>>{Recording("1.0"), std::nullopt}),
       {"1.0"}, false, "Profiler Recorder log returned null or empty!"},
      {"no device model", Files(std::vector<std::optional<PerformanceLogFile>>{noModel}), {}, false,
       "SendProfilerRecorderDataToServerAsync --> "},
      {"no list", Files(), {}, false, "SendProfilerRecorderDataToServerAsync --> "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    completions.clear();
    log_.Clear();
    const auto before = Received("POST", "/v1/profiler-log").size();
    engine::RunToCompletion(logger.SendProfilerRecorderDataToServerAsync(c.files, record));
    const auto sent = Received("POST", "/v1/profiler-log");
    ASSERT_EQ(sent.size() - before, c.sentVersions.size());
    for (size_t i = 0; i < c.sentVersions.size(); ++i) {
      const auto body = json::parse(sent[before + i].Body);
      EXPECT_EQ(body.at("versionName"), c.sentVersions[i]);
      EXPECT_EQ(body.at("platform"), "ANDROID");
      EXPECT_EQ(body.at("device"), "Pixel 8");
      EXPECT_EQ(body.at("ram"), 8192.0);
    }
    EXPECT_EQ(completions, std::vector<bool>{c.completion});
    EXPECT_TRUE(log_.Contains(c.line));
  }

  // A completion that throws on success is logged and not called again.
  completions.clear();
  log_.Clear();
  engine::RunToCompletion(logger.SendProfilerRecorderDataToServerAsync(Files(std::in_place), [&](bool ok) {
    completions.push_back(ok);
    throw std::runtime_error("handler broke");
  }));
  EXPECT_EQ(completions, std::vector<bool>{true});
  EXPECT_TRUE(log_.Contains("SendProfilerRecorderDataToServerAsync --> std::runtime_error: handler broke"));
}

}  // namespace
