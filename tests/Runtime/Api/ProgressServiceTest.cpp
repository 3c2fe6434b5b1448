#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Runtime/VelmoApi.h"
#include "platform/engine/Application.h"
#include "tests/Runtime/Api/BackendFixture.h"

namespace {

using nlohmann::json;
using testing_support::Reply;
using Velmo::VelmoApi;
using Velmo::Api::Core::Services::ProgressService;

class ProgressServiceTest : public runtime_api_testing::BackendFixture {
 protected:
  ProgressServiceTest() { engine::Application::Facts().version = "2.3.4"; }

  // Sends with the given sender and gives the record as the server received it.
  testing_support::ReceivedRequest SendAndReceive(const std::function<engine::Task<void>()>& send) {
    const auto before = server_.Count();
    engine::RunToCompletion(send());
    EXPECT_TRUE(RunUntilRequests(before + 1));
    return server_.Last();
  }
};

TEST_F(ProgressServiceTest, AWonGameSendsItsRecordWithTheTokenGameIdAndAttribution) {
  struct Case {
    bool allowed;
    const char* path;
    const char* adIds;
  };
  for (const auto& c : {Case{true, "/v2/progress", "included"}, Case{false, "/v2/progress/without-ad-ids", "excluded"}}) {
    SCOPED_TRACE(c.path);
    fetcher_->adIdsAllowed = c.allowed;
    if (!VelmoApi::IsServicesCreated()) StartAndWait();
    log_.Clear();
    const auto request =
        SendAndReceive([] { return VelmoApi::ProgressService().SendLevelCompleteEventAsync(7); });
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.Path, c.path);
    EXPECT_EQ(request.Header("X-GAME-ID"), "game-1");
    EXPECT_EQ(request.Header("Authorization"), std::string("Bearer ") + runtime_api_testing::kAccessToken);
    json expected = {{"level", 7},           {"levelType", "TYPE_1"},       {"platform", "ANDROID"},
                     {"network", "Organic"}, {"campaign", "campaign-1"},   {"channel", "tracker-1"},
                     {"deviceId", "adjust-1"}, {"appVersion", "2.3.4"}};
    if (c.allowed) expected["vendorAdId"] = "gaid-1";
    EXPECT_EQ(json::parse(request.Body), expected);
    EXPECT_TRUE(log_.Contains(std::string("[VelmoSdkCheck] Backend request: name=progress adIds=") + c.adIds +
                              " offerId=none"));
    EXPECT_TRUE(log_.Texts(engine::LogType::Error).empty());
  }
}

TEST_F(ProgressServiceTest, LevelTypesLevelZeroAndOfferIdsShapeTheBody) {
  StartAndWait();
  struct Case {
    const char* name;
    std::function<engine::Task<void>()> send;
    std::string offerId;
    const char* levelType;
    std::optional<int> level;
    std::optional<std::string> sentOffer;
    const char* logValue;
  };
  const std::string offer = "3F2504E0-4F89-11D3-9A0C-0305E82C3301";
  const std::vector<Case> cases = {
      {"extra level", [] { return VelmoApi::ProgressService().SendExtraLevelCompleteEventAsync(2); }, "", "TYPE_2", 2,
       std::nullopt, "none"},
      {"rewarded", [] { return VelmoApi::ProgressService().SendRewardedWatchedInfoEventAsync(4); }, "not-a-uuid",
       "TYPE_5", 4, std::nullopt, "invalid"},
      {"level 0, zero offer", [] { return VelmoApi::ProgressService().SendLevelCompleteEventAsync(0); },
       "00000000-0000-0000-0000-000000000000", "TYPE_1", std::nullopt, std::nullopt, "invalid"},
      {"offer sent", [] { return VelmoApi::ProgressService().SendLevelCompleteEventAsync(1); }, offer, "TYPE_1", 1,
       "3f2504e0-4f89-11d3-9a0c-0305e82c3301", "sent"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fetcher_->offerId = c.offerId;
    log_.Clear();
    const auto body = json::parse(SendAndReceive(c.send).Body);
    EXPECT_EQ(body.at("levelType"), c.levelType);
    EXPECT_EQ(body.contains("level"), c.level.has_value());
    if (c.level) {
      EXPECT_EQ(body.at("level"), *c.level);
    }
    EXPECT_EQ(body.contains("offerId"), c.sentOffer.has_value());
    if (c.sentOffer) {
      EXPECT_EQ(body.at("offerId"), *c.sentOffer);
    }
    EXPECT_TRUE(log_.Contains(std::string("adIds=included offerId=") + c.logValue));
  }
}

TEST_F(ProgressServiceTest, AServerErrorIsLoggedInTwoLinesAndOtherFailuresInOne) {
  StartAndWait();
  server_.Route("POST", "/v2/progress", Reply::Json(500, R"({"error":"down"})"));
  (void)SendAndReceive([] { return VelmoApi::ProgressService().SendLevelCompleteEventAsync(3); });
  Loop().RunUntil([&] { return log_.Texts(engine::LogType::Error).size() >= 2; }, std::chrono::minutes(1));
  auto errors = log_.Texts(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].rfind("[VelmoAPI] Exception ProgressLog send failed (type=TYPE1, value=3): ", 0), 0u) << errors[0];
  EXPECT_EQ(errors[1], R"([VelmoAPI] ProgressLogException : 500 - {"error":"down"})");

  log_.Clear();
  fetcher_->failure = "no attribution";
  engine::RunToCompletion(VelmoApi::ProgressService().SendRewardedWatchedInfoEventAsync(2));
  (void)RunUntilIdle();
  errors = log_.Texts(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "[VelmoAPI] ProgressLog send failed (type=TYPE5, value=2): std::runtime_error: no attribution");
  EXPECT_EQ(CountRequests("/v2/progress"), 1u);
}

TEST_F(ProgressServiceTest, BeforeTheLoginOnlyTheWarningIsWritten) {
  engine::RunToCompletion(VelmoApi::ProgressService().SendLevelCompleteEventAsync(1));
  engine::RunToCompletion(VelmoApi::ProgressService().SendExtraLevelCompleteEventAsync(1));
  engine::RunToCompletion(VelmoApi::ProgressService().SendRewardedWatchedInfoEventAsync(1));
  (void)RunUntilIdle();
  EXPECT_EQ(log_.Texts(engine::LogType::Warning),
            (std::vector<std::string>{"Cannot run SendLevelCompleteEventAsync. Authentication is not completed.",
                                      "Cannot run SendExtraLevelCompleteEventAsync. Authentication is not completed.",
                                      "Cannot run SendRewardedWatchedInfoEventAsync. Authentication is not completed."}));
  EXPECT_EQ(server_.Count(), 0u);
  EXPECT_TRUE(fetcher_->calls.empty());
}

TEST_F(ProgressServiceTest, SendersReturnBeforeTheAnswerAndTwoQuickWinsSendTwoRecords) {
  StartAndWait();
  Reply held;
  held.Never = true;
  server_.Route("POST", "/v2/progress", held);
  const auto before = server_.Count();
  auto first = VelmoApi::ProgressService().SendLevelCompleteEventAsync(1);
  auto second = VelmoApi::ProgressService().SendLevelCompleteEventAsync(2);
  // Both senders are done although no answer came.
  engine::RunToCompletion(std::move(first));
  engine::RunToCompletion(std::move(second));
  EXPECT_TRUE(RunUntilRequests(before + 2));
  EXPECT_EQ(CountRequests("/v2/progress"), 2u);
  server_.Release();
}

}  // namespace
