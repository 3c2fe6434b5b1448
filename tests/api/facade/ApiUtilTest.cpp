/*
 * Checks the rest of the ApiUtil facade: the endpoints its accessors make, the credentials and
 * addresses these carry, and what Init and ResetForTesting do to the state behind them. The
 * fixture calls Init for "game-1", and tests then write or remove the session files to see that
 * tokens are read at the time of use. Some tests send a request and inspect what the server
 * received, others read only an endpoint's configuration. Since the facade's state is shared by
 * the whole process, the tests about the time before Init reset it first.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "api/client/ClientErrors.h"
#include "api/client/JsonCodec.h"
#include "api/facade/AdIdExtensions.h"
#include "api/facade/ApiUtil.h"
#include "api/session/ipcheck/IpCheckService.h"
#include "tests/api/session/SessionTestSupport.h"

namespace {

using session_testing::WriteText;
using Velmo::Api::AdIdExtensions;
using Velmo::Api::ApiUtil;

// Whatever an endpoint answers to an unrouted request (the server's 404) does not matter here:
// only what it sent.
template <class Call>
void SendIgnoringAnswer(Call&& call) {
  // Swallows whatever derives from std::exception, including a failure raised before sending. A
  // caller must therefore check the server's request count or its last request to learn whether
  // anything went out.
  try {
    call();
  } catch (const std::exception&) {
  }
}

// The game id here is no GUID, which the accessors accept: they pass it on as text. The logger
// given to Init is the one that later calls without a logger are expected to keep.
class ApiUtilTest : public session_testing::SessionFixture {
 protected:
  ApiUtilTest() { ApiUtil::Init(std::string("game-1"), data_.Path().string(), logger_); }

  // Pastes the token into the JSON unescaped, so it must hold no quote or backslash. Writing again
  // replaces the stored token for the requests that follow.
  void StoreAccessToken(const std::string& token) {
    WriteText(File("tokenData.dat"), R"({"access_token":")" + token + R"(","refresh_token":"r"})");
  }

  // One row per accessor: make an endpoint, check the configuration it reads its headers from,
  // send one request.
  struct Row {
    const char* accessor;
    // Null where the path is not compared; the headers are checked all the same.
    const char* path;
    // False for an endpoint whose request goes out without the token even though its configuration
    // has it.
    bool sendsToken;
    // Must send exactly one request, because the test counts them. It gets the token expected at
    // that moment, which is empty in the second pass.
    std::function<void(const std::string& token)> makeCheckAndSend;
  };

  // A template, since each accessor returns a different endpoint type; static, so that the rows'
  // functions can call it without holding the fixture.
  template <class Endpoint>
  static void CheckConfiguration(const Endpoint& endpoint, const std::string& token) {
    // The header values exactly as the request is built from them (the server trims what it reads).
    EXPECT_EQ(endpoint.Configuration()->GetApiKeyWithPrefix("X-GAME-ID"), "game-1");
    EXPECT_EQ(endpoint.Configuration()->CurrentAccessToken(), token);
  }
};

TEST_F(ApiUtilTest, EveryAccessorSendsTheSessionsTokenAndExactlyTheGameId) {
  using AdEvent = Velmo::BAdEventService::Model::AdEvent;
  // Reading the event from JSON fills its members in one go. The rows capture it and the session
  // below by reference, so both are declared ahead of the table and live as long as it does.
  const auto adEvent = Velmo::Client::CustomJsonCodec().Deserialize<AdEvent>(
      R"({"session":1,"mediationName":"m","adType":"a","revenue":1,"currency":"USD","networkName":"n",)"
      R"("adLoadTime":"2026-01-01T00:00:00Z","adWatchTime":"2026-01-01T00:00:01Z","timeSinceLastLoadedAd":1,)"
      R"("adPlacement":"p","campaignType":1,"country":"DE","cmp":"c","att":1,"adLoadedRevenue":1,)"
      R"("adUnitIdIndex":1,"adUnitId":"u"})");
  const Velmo::BGameApi::Model::SessionCreateRequest session(
      std::string("device-1"), Velmo::Client::JsonMap{}, std::nullopt, std::nullopt, 1, std::string("1.0"),
      Velmo::BGameApi::Model::SessionCreateRequest::PlatformEnum::ANDROID);

  const std::vector<Row> rows = {
      {"UserApi", "/v1/users", false,
       [](const std::string& t) {
         auto api = ApiUtil::UserApi();
         CheckConfiguration(*api, t);
         // Registering a user is the one row here that expects no Authorization header; the check
         // above still finds the token in the configuration.
         SendIgnoringAnswer([&] { api->CreateByDeviceId(Velmo::BAuthServer::Model::UserRegistrationRequest()); });
       }},
      {"ProfileApi", "/v1/profiles", true,
       [](const std::string& t) {
         auto api = ApiUtil::ProfileApi();
         CheckConfiguration(*api, t);
         SendIgnoringAnswer([&] { api->Get(); });
       }},
      {"WalletApi", "/v1/wallet", true,
       [](const std::string& t) {
         auto api = ApiUtil::WalletApi();
         CheckConfiguration(*api, t);
         SendIgnoringAnswer([&] { api->GetData(); });
       }},
      {"ProgressLogApi", "/v2/progress", true,
       [](const std::string& t) {
         auto api = ApiUtil::ProgressLogApi();
         CheckConfiguration(*api, t);
         SendIgnoringAnswer([&] { api->SubmitProgress(Velmo::BLevelApi::Model::ProgressLogRequest()); });
       }},
      {"UserTagApi", "/v1/user-tags", true,
       [](const std::string& t) {
         auto api = ApiUtil::UserTagApi();
         CheckConfiguration(*api, t);
         SendIgnoringAnswer([&] { api->Get(); });
       }},
      {"ExternalEventApi", "/v1/events/steam", true,
       [](const std::string& t) {
         auto api = ApiUtil::ExternalEventApi();
         CheckConfiguration(*api, t);
         SendIgnoringAnswer([&] { api->FindExternalEvents(std::string("steam")); });
       }},
      {"AdEventApi", "/v1", true,
       [&adEvent](const std::string& t) {
         auto api = ApiUtil::AdEventApi();
         CheckConfiguration(*api, t);
         SendIgnoringAnswer([&] { api->Save(adEvent); });
       }},
      {"SessionApi", "/v1/eventlog/session", true,
       [&session](const std::string& t) {
         auto api = ApiUtil::SessionApi();
         CheckConfiguration(*api, t);
         SendIgnoringAnswer([&] { api->Create(session); });
       }},
      {"EventLogApi", nullptr, true,
       [](const std::string& t) {
         // This row has no path to compare, so only the configuration and the headers are looked
         // at.
         auto api = ApiUtil::EventLogApi();
         CheckConfiguration(*api, t);
         SendIgnoringAnswer([&] { api->IndexAdEvent(Velmo::Client::JsonMap{{"a", 1}}); });
       }},
      {"TestObservabilityApi", "/v1/qa/pairing", true,
       [](const std::string& t) {
         auto api = ApiUtil::TestObservabilityApi();
         CheckConfiguration(*api, t);
         SendIgnoringAnswer([&] { api->Status(std::string("device-1")); });
       }},
      {"DeletionRequestApi", "/v1/deletion-requests", true,
       [](const std::string& t) {
         auto api = ApiUtil::DeletionRequestApi();
         CheckConfiguration(*api, t);
         SendIgnoringAnswer([&] { api->CreateDeletionRequest(); });
       }},
  };
  // Runs the whole table twice, with a stored token and with the token file removed. Endpoints are
  // made anew in each pass, so each row sees the state set up just before.
  for (const std::string token : {"token-one", ""}) {
    if (token.empty())
      std::filesystem::remove(File("tokenData.dat"));
    else
      StoreAccessToken(token);
    for (const auto& row : rows) {
      SCOPED_TRACE(std::string(row.accessor) + " with token '" + token + "'");
      const std::size_t before = server_.Count();
      row.makeCheckAndSend(token);
      // Stops at a row that sent nothing or more than one request, as Last() would then not belong
      // to this row alone.
      ASSERT_EQ(server_.Count(), before + 1);
      const auto sent = server_.Last();
      if (row.path != nullptr) {
        EXPECT_EQ(sent.Path, row.path);
      }
      EXPECT_EQ(sent.Header("X-GAME-ID"), "game-1");
      // The header is expected only if the endpoint sends tokens and there is one. Otherwise it
      // must be missing altogether, so a bare "Bearer " without a token would fail too.
      if (row.sendsToken && !token.empty()) {
        EXPECT_EQ(sent.Header("Authorization"), "Bearer " + token);
      } else {
        EXPECT_FALSE(sent.HasHeader("Authorization"));
      }
    }
  }
}

// These accessors are judged by their configuration alone, without sending a request.
TEST_F(ApiUtilTest, TheCompetitionTeamChatAndConfigurationAccessorsCarryTheirCredentialsAndAddresses) {
  StoreAccessToken("token-two");
  const struct {
    const char* accessor;
    // Returns shared ownership, which keeps the configuration alive after the temporary endpoint
    // it was taken from has been destroyed.
    std::function<std::shared_ptr<const Velmo::Client::ConfigurationCore>()> configurationOf;
    bool gameId;
    bool token;
  } rows[] = {
      {"CrossPromotionApi", [] { return ApiUtil::CrossPromotionApi()->Configuration(); }, true, true},
      {"GameConfigApi", [] { return ApiUtil::GameConfigApi()->Configuration(); }, true, false},
      {"BuildInfoApi", [] { return ApiUtil::BuildInfoApi()->Configuration(); }, true, true},
      {"ProfilerApi", [] { return ApiUtil::ProfilerApi()->Configuration(); }, true, true},
      {"LibraryVersionApi", [] { return ApiUtil::LibraryVersionApi()->Configuration(); }, false, false},
      {"TournamentApi", [] { return ApiUtil::TournamentApi()->Configuration(); }, true, true},
      {"LeaderboardApi", [] { return ApiUtil::LeaderboardApi()->Configuration(); }, true, true},
      {"RankingApi", [] { return ApiUtil::RankingApi()->Configuration(); }, true, true},
      {"ScoresApi", [] { return ApiUtil::ScoresApi()->Configuration(); }, true, true},
      {"TeamApi", [] { return ApiUtil::TeamApi()->Configuration(); }, true, true},
      {"TeamTournamentApi", [] { return ApiUtil::TeamTournamentApi()->Configuration(); }, true, true},
      {"TeamParticipationApi", [] { return ApiUtil::TeamParticipationApi()->Configuration(); }, true, true},
      {"TeamMemberApi", [] { return ApiUtil::TeamMemberApi()->Configuration(); }, true, true},
      {"TeamHelpApi", [] { return ApiUtil::TeamHelpApi()->Configuration(); }, true, true},
      {"TeamHelpInventoryApi", [] { return ApiUtil::TeamHelpInventoryApi()->Configuration(); }, true, true},
      {"TeamRewardApi", [] { return ApiUtil::TeamRewardApi()->Configuration(); }, true, true},
      {"MessageRoomApi", [] { return ApiUtil::MessageRoomApi()->Configuration(); }, true, true},
      {"MessageApi", [] { return ApiUtil::MessageApi()->Configuration(); }, true, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.accessor);
    const auto configuration = row.configurationOf();
    EXPECT_EQ(configuration->BasePath(), server_.BaseUrl());
    // An endpoint without a game id must have no such key at all; one with an empty value would
    // not equal std::nullopt.
    EXPECT_EQ(configuration->GetApiKeyWithPrefix("X-GAME-ID"),
              row.gameId ? std::optional<std::string>("game-1") : std::nullopt);
    // For the rows without a token, value_or lets a missing token and an empty one pass alike.
    EXPECT_EQ(configuration->CurrentAccessToken().value_or(""), row.token ? "token-two" : "");
  }
}

TEST_F(ApiUtilTest, ATokenSavedAfterAnEndpointWasMadeReachesItsNextRequest) {
  auto early = ApiUtil::UserTagApi();  // no token stored yet
  auto other = ApiUtil::UserTagApi();
  // Each accessor call makes a new endpoint with its own client, unlike the reward client, which
  // is shared.
  EXPECT_NE(early.get(), other.get());
  EXPECT_NE(early->ApiClient(), other->ApiClient());
  SendIgnoringAnswer([&] { early->Get(); });
  EXPECT_FALSE(server_.Last().HasHeader("Authorization"));

  // The endpoint was made before this token existed and is used on unchanged, so it must look up
  // the token for each request instead of keeping the one from its making.
  StoreAccessToken("later-token");
  SendIgnoringAnswer([&] { early->Get(); });
  EXPECT_EQ(server_.Last().Header("Authorization"), "Bearer later-token");
  StoreAccessToken("refreshed-token");
  // The asynchronous call has to pick up the newer token in the same way as the blocking one.
  SendIgnoringAnswer([&] { engine::RunToCompletion(early->GetAsync()); });
  EXPECT_EQ(server_.Last().Header("Authorization"), "Bearer refreshed-token");
  EXPECT_EQ(ApiUtil::TokenProvider()(), "refreshed-token");
}

TEST_F(ApiUtilTest, TheGameSettingsEndpointSendsOnlyTheTrimmedBuildKey) {
  StoreAccessToken("token-one");
  // The two blanks in front, and the blank and tab behind, must be gone both in the header and in
  // the configuration.
  auto api = ApiUtil::GameSettingsApi(std::string("  build-key-1 \t"));
  SendIgnoringAnswer([&] { api->Configs(); });
  const auto sent = server_.Last();
  EXPECT_EQ(sent.Path, "/v1/mediation-configs");
  EXPECT_EQ(sent.Header("X-BUILD-KEY"), "build-key-1");
  EXPECT_EQ(api->Configuration()->GetApiKeyWithPrefix("X-BUILD-KEY"), "build-key-1");
  // A token is stored and Init has set a game id, so missing headers show that this endpoint
  // leaves both out by itself.
  EXPECT_FALSE(sent.HasHeader("X-GAME-ID"));
  EXPECT_FALSE(sent.HasHeader("Authorization"));

  // No key, an empty key and one of blanks only are refused alike, and already when the endpoint
  // is made.
  for (const std::optional<std::string>& key : {std::optional<std::string>(), std::optional<std::string>(""),
                                                std::optional<std::string>(" \t ")}) {
    auto error = testing_support::ErrorOf<Velmo::Client::ArgumentError>([&] { ApiUtil::GameSettingsApi(key); });
    ASSERT_TRUE(error);
    EXPECT_STREQ(error->what(), "A build key is required for the Game Settings API.");
    EXPECT_EQ(error->ParamName(), "buildKey");
  }
}

TEST_F(ApiUtilTest, InitRefusesEmptyArgumentsWithoutChangingAnythingAndKeepsItsLogger) {
  // Kept to compare pointers later: the same pointer means that Init left the session alone,
  // another one that it made a new session.
  const auto session = ApiUtil::Authentication();
  struct Case {
    std::optional<std::string> gameId, folder;
    const char* message;
    const char* parameter;
  };
  for (const Case& c : {Case{std::nullopt, data_.Path().string(), "gameId cannot be null or empty", "gameId"},
                        Case{std::string(), data_.Path().string(), "gameId cannot be null or empty", "gameId"},
                        Case{std::string("game-2"), std::nullopt, "dataDirectory cannot be null or empty", "dataDirectory"},
                        Case{std::string("game-2"), std::string(), "dataDirectory cannot be null or empty", "dataDirectory"}}) {
    // A successful Init turns this setting on, as the end of the test shows. Turning it off before
    // each try reveals an Init that changes it before it has checked its arguments.
    Velmo::Client::JsonDefaults::SetOmitNullMembers(false);
    auto error = testing_support::ErrorOf<Velmo::Client::ArgumentError>([&] { ApiUtil::Init(c.gameId, c.folder); });
    ASSERT_TRUE(error);
    EXPECT_STREQ(error->what(), c.message);
    EXPECT_EQ(error->ParamName(), c.parameter);
    EXPECT_EQ(ApiUtil::Authentication(), session);
    // Two of the cases pass "game-2" with an unusable folder, so finding "game-1" here shows that
    // the game id was not taken over before the folder was checked.
    EXPECT_EQ(*Velmo::Api::Session::Authentication::GetApiKeyPrefix().Find("X-GAME-ID"), "game-1");
    EXPECT_FALSE(Velmo::Client::JsonDefaults::OmitNullMembers());
  }

  // A later Init without a logger keeps the one given before.
  ApiUtil::Init(std::string("game-3"), data_.Path().string());
  EXPECT_NE(ApiUtil::Authentication(), session);
  EXPECT_TRUE(Velmo::Client::JsonDefaults::OmitNullMembers());
  // Clears the lines logged so far, so that the message looked for below can only come from the
  // session just made.
  logger_->Clear();
  // No user file is stored in this test, so the read falls back to the default user and logs that.
  // The line reaching logger_ proves that the new session uses the earlier logger.
  ApiUtil::Authentication()->User();
  EXPECT_TRUE(logger_->Contains("User data not found, returning default user."));
}

TEST_F(ApiUtilTest, TheNotificationSocketAddressCarriesTheTokenAndGameIdEncoded) {
  // Changes one member of a copy and sets the whole again, so the other addresses stay as the
  // fixture made them.
  auto addresses = Velmo::Api::ServiceAddresses::Current();
  addresses.TournamentNotificationHost = "notify.test:8443";
  Velmo::Api::ServiceAddresses::Set(addresses);
  // Without a stored token the parameter is still there, only with nothing after the equals sign.
  EXPECT_EQ(ApiUtil::TournamentApiWebSocketUrl(), "wss://notify.test:8443/v1.0.11/ws?token=&gameId=game-1");

  // The id holds a blank, '&' and '=', which would split the query if they went in as they are.
  // They must come out as %20, %26 and %3D, giving game%201%26x%3Dy.
  ApiUtil::Init(std::string("game 1&x=y"), data_.Path().string());
  // In the token '+', '/' and '=' are escaped as %2B, %2F and %3D, while the dot and the
  // underscore stay.
  StoreAccessToken("a+b/c=d.e_f");
  EXPECT_EQ(ApiUtil::TournamentApiWebSocketUrl(),
            "wss://notify.test:8443/v1.0.11/ws?token=a%2Bb%2Fc%3Dd.e_f&gameId=game%201%26x%3Dy");
  // The address is put together on each call, so a newly stored token shows up without another
  // Init.
  StoreAccessToken("next");
  EXPECT_EQ(ApiUtil::TournamentApiWebSocketUrl(), "wss://notify.test:8443/v1.0.11/ws?token=next&gameId=game%201%26x%3Dy");
  // The texts cover the start of the token as stored, its escaped form, and the later token as it
  // stands in the query.
  ExpectNoLineHolds({"a+b/c=d", "a%2Bb", "token=next"});
}

TEST_F(ApiUtilTest, InitHandsTheIpCheckerTheFacadesLogger) {
  // Compares addresses, because the facade must hand out the one shared service and not a copy
  // with a logger of its own.
  EXPECT_EQ(&ApiUtil::IpCheckApi(), &Velmo::Api::IpCheck::IpCheckService::Instance());
  EXPECT_EQ(ApiUtil::IpCheckApi().Logger(), logger_);
  ApiUtil::Init(std::string("game-2"), data_.Path().string());
  EXPECT_EQ(ApiUtil::IpCheckApi().Logger(), logger_) << "an Init without a logger keeps the one given before";
  // Passing a logger explicitly does replace the earlier one, in contrast to the Init above.
  const auto other = std::make_shared<session_testing::RecordingLogger>();
  ApiUtil::Init(std::string("game-2"), data_.Path().string(), other);
  EXPECT_EQ(ApiUtil::IpCheckApi().Logger(), other);
}

TEST_F(ApiUtilTest, CopiesWithoutAdIdsLeaveTheOriginalAsItWas) {
  // The ad ids are the third and fourth arguments, which the checks below read back as Idfv and
  // VendorId.
  const Velmo::BGameApi::Model::SessionCreateRequest session(
      std::string("device-1"), Velmo::Client::JsonMap{{"os", "android"}}, std::string("idfv-1"),
      std::string("vendor-1"), 7, std::string("1.0"), Velmo::BGameApi::Model::SessionCreateRequest::PlatformEnum::IOS);
  const auto copy = AdIdExtensions::WithoutAdIds(session);
  // The names themselves must be missing from the text, so a null or empty value written under
  // them would fail as well.
  EXPECT_EQ(copy.ToJson().find("idfv"), std::string::npos);
  EXPECT_EQ(copy.ToJson().find("vendorId"), std::string::npos);
  // The rest of the request has to survive the copy, here an entry of the map passed as second
  // argument.
  EXPECT_NE(copy.ToJson().find("\"os\": \"android\""), std::string::npos);
  EXPECT_EQ(session.Idfv, "idfv-1");
  EXPECT_EQ(session.VendorId, "vendor-1");

  Velmo::BAuthServer::Model::UserRegistrationRequest registration;
  registration.DeviceId = "device-1";
  registration.VendorAdId = "ad-1";
  registration.Idfv = "idfv-1";
  const auto plainRegistration = AdIdExtensions::WithoutAdIds(registration);
  // Only the device id is left: both ad ids are cleared, and members that were never set are not
  // written either.
  EXPECT_EQ(plainRegistration.ToJson(), "{\n  \"deviceId\": \"device-1\"\n}");
  EXPECT_EQ(registration.VendorAdId, "ad-1");

  Velmo::BLevelApi::Model::ProgressLogRequest progress;
  progress.Level = 3;
  progress.VendorAdId = "ad-1";
  EXPECT_EQ(AdIdExtensions::WithoutAdIds(progress).ToJson().find("vendorAdId"), std::string::npos);

  // An empty optional is an error of the caller and raises ArgumentNullError; it does not yield an
  // empty copy.
  EXPECT_THROW(AdIdExtensions::WithoutAdIds(std::optional<Velmo::BLevelApi::Model::ProgressLogRequest>()),
               Velmo::Client::ArgumentNullError);
}

// What a process sees before any Init: no session, an empty token, clear failures of what needs
// the session.
void ExpectNoSession() {
  EXPECT_EQ(ApiUtil::Authentication(), nullptr);
  // The provider can be called without a session and gives an empty token, whereas the endpoint
  // accessor below throws.
  EXPECT_EQ(ApiUtil::TokenProvider()(), "");
  auto error = testing_support::ErrorOf<Velmo::Client::InvalidOperationError>([] { ApiUtil::UserTagApi(); });
  // A failed ASSERT leaves only this helper; the test that called it goes on with its next line.
  ASSERT_TRUE(error);
  // The text has to name the call that is missing, so that the reader of the error knows what to
  // do.
  EXPECT_NE(std::string(error->what()).find("ApiUtil.Init"), std::string::npos) << error->what();
  EXPECT_THROW(Velmo::Api::Session::Authentication::GetApiKeyPrefix(), Velmo::Client::InvalidOperationError);
  EXPECT_THROW(ApiUtil::TournamentApiWebSocketUrl(), Velmo::Client::InvalidOperationError);
  EXPECT_THROW(ApiUtil::GetClaimOfferUrl(), Velmo::Client::InvalidOperationError);
  // This endpoint needs nothing but the build key, so it can be made without a session.
  EXPECT_NE(ApiUtil::GameSettingsApi(std::string("key")), nullptr);
}

// A plain TEST without the fixture, since the fixture's constructor would call Init. The reset
// comes first because an earlier test in the same process may have left a session behind.
TEST(ApiUtilBeforeInitTest, AccessorsNeedingTheSessionFailClearlyAndTheTokenIsEmpty) {
  ApiUtil::ResetForTesting();
  ExpectNoSession();
}

// The reset gives a later test of the same process the facade of a new one.
TEST_F(ApiUtilTest, ResetForTestingLeavesNoSessionNoGameIdAndNullsWrittenAgain) {
  // Sets up a token and a reward client first, so that the reset has something to drop and the
  // checks after it mean something.
  StoreAccessToken("t-1");
  ASSERT_EQ(ApiUtil::TokenProvider()(), "t-1");
  (void)ApiUtil::RewardRestClient();
  ApiUtil::ResetForTesting();
  ExpectNoSession();
  EXPECT_FALSE(Velmo::Client::JsonDefaults::OmitNullMembers());
  // With no id passed the call falls back on the facade's game, so this refusal shows that the
  // reset has cleared it.
  auto error = testing_support::ErrorOf<Velmo::Client::InvalidOperationError>(
      [] { engine::RunToCompletion(ApiUtil::PartnerOfferExistsAsync(std::nullopt)); });
  ASSERT_TRUE(error);
  EXPECT_STREQ(error->what(), "No game id. Call ApiUtil.Init first, or pass the game id explicitly.");

  // A reward-offer client made now is a new one, without the earlier game id.
  server_.Route("GET", "/offer-specs/partner-offer-spec-exist/7c9e6679-7425-40de-944b-e07fc1f90ae7",
                testing_support::Reply::Json(200, "true"));
  // The id is passed explicitly, so the call works without Init and makes a client; a client left
  // from before the reset would still send "game-1" in the header.
  EXPECT_TRUE(engine::RunToCompletion(ApiUtil::PartnerOfferExistsAsync(std::string("7c9e6679-7425-40de-944b-e07fc1f90ae7"))));
  EXPECT_FALSE(server_.Last().HasHeader("X-GAME-ID"));

  // Init works again afterwards.
  ApiUtil::Init(std::string("game-2"), data_.Path().string(), logger_);
  EXPECT_EQ(*Velmo::Api::Session::Authentication::GetApiKeyPrefix().Find("X-GAME-ID"), "game-2");
  // Init was given the same folder, so the token stored at the start is found again.
  EXPECT_EQ(ApiUtil::TokenProvider()(), "t-1") << "the session files stay on disk";
}

}  // namespace
