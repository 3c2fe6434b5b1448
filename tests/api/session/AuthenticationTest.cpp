/*
 * Drives a session through registration, token refresh, retries, social linking, logout and
 * replacement, and judges it by the requests the server received, the files left in the data
 * folder and the lines logged. The clock is pinned to kNow before Init, so a token built from an
 * offset is valid or expired by plain arithmetic. Session state lives in the files, which lets a
 * test seed them directly and lets a restarted session pick them up. After Restart a test sets the
 * clock and calls Init again before it asks for Instance.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "api/client/ClientErrors.h"
#include "api/session/ApiClientFactory.h"
#include "api/session/Authentication.h"
#include "api/session/ConsoleLogger.h"
#include "api/session/Idp.h"
#include "api/session/SessionErrors.h"
#include "api/session/SocialLoginStateException.h"
#include "api/session/UserCreationException.h"
#include "platform/engine/AtomicFile.h"
#include "tests/api/session/SessionTestSupport.h"

namespace authentication_test {

using session_testing::JwtExpiringAt;
using session_testing::ReadText;
using session_testing::RecordingLogger;
using session_testing::WriteText;
using testing_support::FailureOf;
using testing_support::Reply;
using Velmo::Api::Session::Authentication;
using Velmo::Api::Session::Idp;
using Velmo::BAuthServer::Model::SocialLoginRequest;
using Velmo::BAuthServer::Model::UserRegistrationRequest;
using Velmo::BAuthServer::Model::UserRegistrationWithoutAdIdsRequest;
using AuthApiException = Velmo::BAuthServer::Client::ApiException;
using Level = RecordingLogger::Level;

// Token times are offsets from this Unix second, which the fixture also gives to the clock; the
// two must stay equal.
constexpr std::int64_t kNow = 1'800'000'000;
const char kUserId[] = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
const char kLinkedUserId[] = "9b2f0c1e-0000-4000-8000-00000000abcd";

// Returns text because JwtExpiringAt takes the claim that way: Exp(-1) is "1799999999" and
// Exp(3600) is "1800003600".
std::string Exp(std::int64_t offset) { return std::to_string(kNow + offset); }

class AuthenticationTest : public session_testing::SessionFixture {
 protected:
  // Init installs the shared instance. session_ keeps hold of that object even after a later Init
  // has put another in its place.
  AuthenticationTest() {
    Clock().SetUtc(std::chrono::sys_seconds(std::chrono::seconds(kNow)));
    Authentication::Init("game-1", data_.Path().string(), logger_);
    session_ = Authentication::Instance();
  }

  // Builds the reply shared by registration and linking. Values are pasted into the JSON without
  // escaping, so they must hold no quotes or backslashes. The log lines expected below repeat the
  // fixed username and device ids.
  static std::string Answer(const std::string& userId, const std::string& access, const std::string& refresh) {
    return R"({"result":"CREATED","user":{"id":")" + userId +
           R"(","username":"player","deviceId":"device-1","vendorAdId":"vendor-1"},"token":{"access_token":")" +
           access + R"(","refresh_token":")" + refresh + R"("}})";
  }
  static UserRegistrationRequest WithAdIds() {
    return UserRegistrationRequest(std::string("Brand"), std::string("Model"), std::string("14"),
                                   std::string("device-1"), std::string("vendor-1"),
                                   UserRegistrationRequest::PlatformEnum::ANDROID);
  }
  static UserRegistrationWithoutAdIdsRequest WithoutAdIds() {
    return UserRegistrationWithoutAdIdsRequest(std::string("Brand"), std::string("Model"), std::string("14"),
                                               std::string("device-1"),
                                               UserRegistrationWithoutAdIdsRequest::PlatformEnum::ANDROID);
  }
  // Writes both files directly, without a request, so a test can start from tokens that are
  // already expired. An empty refresh is stored as an empty string, not left out.
  void StoreSession(const std::string& access, const std::string& refresh) {
    WriteText(File("tokenData.dat"), R"({"access_token":")" + access + R"(","refresh_token":")" + refresh + R"("})");
    WriteText(File("user.dat"), std::string(R"({"id":")") + kUserId + R"(","username":"player","deviceId":"device-1"})");
  }

  // Valid for an hour after kNow, while the refresh token lasts 30 * 86400 = 2,592,000 seconds, so
  // a test has to store an expired token on purpose to reach the refresh path.
  const std::string access_ = JwtExpiringAt(Exp(3600));
  const std::string refresh_ = JwtExpiringAt(Exp(30 * 86400));
  std::shared_ptr<Authentication> session_;
};

TEST_F(AuthenticationTest, AFirstStartRegistersWritesTokensThenUserAndARestartReusesThem) {
  struct Case {
    const char* path;
    std::function<engine::Task<void>(Authentication&, std::function<void()>)> ensure;
    const char* deviceText;
  };
  const std::vector<Case> cases = {
      {"/v1/users",
       [](Authentication& s, std::function<void()> done) { return s.EnsureAuthenticated(WithAdIds(), done); },
       "DeviceId (device-1), VendorAdId (vendor-1)"},
      {"/v1/users/without-ad-ids",
       [](Authentication& s, std::function<void()> done) { return s.EnsureAuthenticated(WithoutAdIds(), done); },
       "DeviceId (device-1)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Without the logout the second case would find the valid token of the first and send no
    // request. Clearing the log keeps old lines from satisfying the Contains checks.
    session_->Logout();
    logger_->Clear();
    server_.Route("POST", c.path, Reply::Json(200, Answer(kUserId, access_, refresh_)));
    std::vector<std::string> written;
    // Used here as a probe: the hook receives the target path of an atomic write and returns
    // false, which lets the write go ahead. The recorded names give the order.
    engine::SetAtomicWriteFaultForTesting([&written](const std::filesystem::path& path) {
      written.push_back(path.filename().string());
      return false;
    });
    int callbacks = 0;
    const std::size_t before = server_.Count();
    Run(c.ensure(*session_, [&] { ++callbacks; }));
    // The hook refers to the local vector written, so it must be removed before that vector goes
    // out of scope.
    engine::SetAtomicWriteFaultForTesting({});

    ASSERT_EQ(server_.Count(), before + 1);
    const auto request = server_.Last();
    EXPECT_EQ(request.Path, c.path);
    EXPECT_EQ(request.Header("X-GAME-ID"), "game-1");
    EXPECT_FALSE(request.HasHeader("Authorization"));
    EXPECT_EQ(request.Body.find("vendorAdId") != std::string::npos, std::string(c.path) == "/v1/users");
    // Tokens come before the user, and comparing the whole list also rules out a further atomic
    // write, such as a provider file.
    EXPECT_EQ(written, (std::vector<std::string>{"tokenData.dat", "user.dat"}));
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(session_->AccessToken(), access_);
    EXPECT_TRUE(session_->HasUser());
    EXPECT_EQ(session_->User().Id.ToString(), kUserId);
    EXPECT_TRUE(logger_->Contains("Could not found valid AccessToken, logging in as anonymous user with DeviceId: device-1"));
    EXPECT_TRUE(logger_->Contains(std::string("Anonymous User registration is successful. Access and refresh tokens are "
                                              "granted for user: ID (") +
                                  kUserId + ") , Username (player), " + c.deviceText));
  }

  // A restart: a new session on the same folder uses the stored token without any traffic.
  Restart();
  Clock().SetUtc(std::chrono::sys_seconds(std::chrono::seconds(kNow)));
  Authentication::Init("game-1", data_.Path().string(), logger_);
  logger_->Clear();
  const std::size_t before = server_.Count();
  int callbacks = 0;
  // The first attempt succeeds from the files alone, so the success callback runs although nothing
  // is sent.
  Run(Authentication::Instance()->EnsureAuthenticatedWithRetry(WithAdIds(), 5, 1000, [&] { ++callbacks; }));
  EXPECT_EQ(server_.Count(), before);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(logger_->Texts(Level::Info),
            std::vector<std::string>{"AccessToken is valid and user is authenticated successfully, launching..."});
  ExpectNoLineHolds({access_, refresh_});
}

TEST_F(AuthenticationTest, AnExpiredAccessTokenIsRefreshedOnceWithTheRefreshTokenInTheQuery) {
  const std::string expired = JwtExpiringAt(Exp(-1));
  StoreSession(expired, refresh_);
  server_.Route("POST", "/token/refresh",
                Reply::Json(200, R"({"access_token":")" + access_ + R"(","refresh_token":"new-refresh"})"));
  Run(session_->EnsureAuthenticated(WithAdIds()));

  ASSERT_EQ(server_.Count(), 1u);
  const auto request = server_.Last();
  EXPECT_EQ(request.Path, "/token/refresh");
  // Comparing the whole map shows that the refresh token is the only parameter. Unlike
  // registration, this call carries no game id header.
  EXPECT_EQ(request.Query, (std::multimap<std::string, std::string>{{"refreshToken", refresh_}}));
  EXPECT_FALSE(request.HasHeader("Authorization"));
  EXPECT_FALSE(request.HasHeader("X-GAME-ID"));
  EXPECT_EQ(session_->AccessToken(), access_);
  EXPECT_EQ(session_->Tokens().TokenData().RefreshToken, "new-refresh");
  EXPECT_EQ(logger_->Texts(Level::Warning).back(), "Access Token expired, refreshing...");
  ExpectNoLineHolds({expired, refresh_, access_, "new-refresh"});
}

// Separates answers that condemn the refresh token from those that say nothing about it. The
// listed 4xx replies except 429, and a 200 without usable tokens, remove the token file; 429, 5xx,
// silence and a broken transfer leave it for a later attempt.
TEST_F(AuthenticationTest, ARefusedRefreshDeletesTheTokenFileWhileAMissingOrBusyAnswerKeepsIt) {
  struct Case {
    const char* what;
    Reply reply;
    bool deleted;
  };
  Reply silent;
  silent.Never = true;
  // The text is complete, valid JSON, so this case fails on the transfer and not on parsing. That
  // sets it apart from the unreadable 200 body, which does cost the token file.
  Reply cut = Reply::Json(200, R"({"access_token":"a-fairly-long-access-token","refresh_token":"r"})");
  cut.BreakBody = true;
  const std::vector<Case> cases = {
      {"400", Reply::Json(400, R"({"error":"invalid_grant"})"), true},
      {"401", Reply::Json(401, ""), true},
      {"403", Reply::Json(403, ""), true},
      {"404", Reply::Json(404, ""), true},
      {"410", Reply::Json(410, ""), true},
      {"422", Reply::Json(422, R"({"message":"bad token"})"), true},
      {"200 without token data", Reply::Json(200, ""), true},
      {"200 with an unreadable body", Reply::Json(200, "<html>"), true},
      {"429", Reply::Json(429, ""), false},
      {"500", Reply::Json(500, ""), false},
      {"503", Reply::Json(503, "busy"), false},
      {"silent server", silent, false},
      {"cut reply", cut, false},
  };
  const std::string expired = JwtExpiringAt(Exp(-10));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StoreSession(expired, refresh_);
    logger_->Clear();
    server_.Route("POST", "/token/refresh", c.reply);
    // Called without the retry wrapper, so the failure reaches the caller even when the token file
    // is gone; registering instead takes a further attempt.
    auto failure = FailureOf(session_->EnsureAuthenticated(WithAdIds()));
    ASSERT_TRUE(failure);
    EXPECT_EQ(Exists("tokenData.dat"), !c.deleted);
    EXPECT_TRUE(Exists("user.dat"));
    const auto errors = logger_->Texts(Level::Error);
    // Two levels log the same failure: the refresh step first, then the token check around it. The
    // second line must repeat the first one's text after its own prefix.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("Failed to refresh tokens: ", 0), 0u);
    EXPECT_EQ(errors[1], "Failed to ensure valid token: " + errors[0].substr(std::string("Failed to refresh tokens: ").size()));
    server_.Release();
  }

  // No server at all: a network failure keeps the tokens too.
  auto addresses = Velmo::Api::ServiceAddresses::Current();
  // Nothing is expected to listen on this port, so the connection itself fails and there is no
  // status code to judge by.
  addresses.AuthServer = "http://127.0.0.1:1";
  Velmo::Api::ServiceAddresses::Set(addresses);
  StoreSession(expired, refresh_);
  EXPECT_TRUE(FailureOf(session_->EnsureAuthenticated(WithAdIds())));
  EXPECT_TRUE(Exists("tokenData.dat"));
  ExpectNoLineHolds({expired, refresh_});
}

// Shows deletion and retry working together: attempt one gets a 404 and drops the token file,
// attempt two finds no token and registers. Success is still reported only once.
TEST_F(AuthenticationTest, AStartWhoseRefreshIsRefusedRegistersTheDeviceAgain) {
  StoreSession(JwtExpiringAt(Exp(-10)), refresh_);
  server_.Route("POST", "/token/refresh", Reply::Json(404, ""));
  server_.Route("POST", "/v1/users", Reply::Json(200, Answer(kUserId, access_, refresh_)));
  int callbacks = 0;
  Run(session_->EnsureAuthenticatedWithRetry(WithAdIds(), 5, 1000, [&] { ++callbacks; }));

  const auto received = server_.Received();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].Path, "/token/refresh");
  EXPECT_EQ(received[1].Path, "/v1/users");
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(session_->AccessToken(), access_);

  // The next start finds a valid session and sends nothing.
  Restart();
  Clock().SetUtc(std::chrono::sys_seconds(std::chrono::seconds(kNow)));
  Authentication::Init("game-1", data_.Path().string(), logger_);
  Run(Authentication::Instance()->EnsureAuthenticatedWithRetry(WithAdIds(), 5, 1000, [&] { ++callbacks; }));
  EXPECT_EQ(server_.Count(), 2u);
  EXPECT_EQ(callbacks, 2);
}

// An empty refresh token counts as none. The check fails before it sends anything, and the token
// file is removed while the user file stays.
TEST_F(AuthenticationTest, AnExpiredTokenWithoutRefreshTokenEndsTheTokenFile) {
  StoreSession(JwtExpiringAt(Exp(-10)), "");
  auto failure = FailureOf(session_->EnsureValidToken());
  EXPECT_EQ(testing_support::ThrownMessage<Velmo::Client::InvalidOperationError>([&] { std::rethrow_exception(failure); }),
            "No refresh token available");
  EXPECT_EQ(logger_->Texts(Level::Warning), std::vector<std::string>{"Access Token expired, refreshing..."});
  // Only the outer line appears, without the one about failing to refresh, because no refresh
  // request was made.
  EXPECT_EQ(logger_->Texts(Level::Error), std::vector<std::string>{"Failed to ensure valid token: No refresh token available"});
  EXPECT_FALSE(Exists("tokenData.dat"));
  EXPECT_TRUE(Exists("user.dat"));
  EXPECT_EQ(server_.Count(), 0u);
}

// Five attempts leave four waits between them, each double the last: 1000, 2000, 4000 and 8000 ms.
TEST_F(AuthenticationTest, FailedRegistrationsAreRetriedWithDoublingWaitsAndEndWithTheLastError) {
  server_.Route("POST", "/v1/users", Reply::Json(500, R"({"message":"down"})"));
  int callbacks = 0;
  std::vector<std::exception_ptr> errors;
  const double start = Now();
  auto failure = FailureOf(session_->EnsureAuthenticatedWithRetry(
      WithAdIds(), 5, 1000, [&] { ++callbacks; }, [&](std::exception_ptr error) { errors.push_back(error); }));

  EXPECT_EQ(server_.Count(), 5u);
  // The waits add up to 1 + 2 + 4 + 8 = 15 seconds. Another doubled wait after the fifth attempt
  // would add 16 more and break the limit.
  EXPECT_NEAR(Now() - start, 15.0, 0.5);
  EXPECT_EQ(callbacks, 0);
  // The error callback hears of the final failure only, not of the four attempts that were
  // retried.
  ASSERT_EQ(errors.size(), 1u);
  auto last = testing_support::ErrorOf<AuthApiException>([&] { std::rethrow_exception(failure); });
  ASSERT_TRUE(last);
  EXPECT_EQ(last->ErrorCode(), 500);
  EXPECT_EQ(testing_support::ThrownMessage<AuthApiException>([&] { std::rethrow_exception(errors[0]); }), last->what());

  const std::string message = last->what();
  std::vector<std::string> retryLines;
  for (const auto& warning : logger_->Texts(Level::Warning))
    if (warning.rfind("EnsureAuthenticated", 0) == 0) retryLines.push_back(warning);
  EXPECT_EQ(retryLines,
            (std::vector<std::string>{"EnsureAuthenticated attempt 1 failed. Retrying in 1000ms. Error: " + message,
                                      "EnsureAuthenticated attempt 2 failed. Retrying in 2000ms. Error: " + message,
                                      "EnsureAuthenticated attempt 3 failed. Retrying in 4000ms. Error: " + message,
                                      "EnsureAuthenticated attempt 4 failed. Retrying in 8000ms. Error: " + message}));
  const auto errorLines = logger_->Texts(Level::Error);
  EXPECT_EQ(std::count(errorLines.begin(), errorLines.end(), "Anonymous Login Error: " + message), 5);
  EXPECT_EQ(errorLines.back(), "EnsureAuthenticated failed after 5 attempts. Last error: " + message);
  EXPECT_FALSE(Exists("tokenData.dat"));
}

// A 200 reply is not enough: without a user in it the registration counts as failed. The exception
// carries the request in the slot for its kind and leaves the other slot empty.
TEST_F(AuthenticationTest, ARegistrationWithoutUserFailsWithTheRequestThatWasSent) {
  server_.Route("POST", "/v1/users/without-ad-ids", Reply::Json(200, R"({"result":"CREATED"})"));
  std::exception_ptr given;
  auto failure = FailureOf(session_->EnsureAuthenticated(WithoutAdIds(), {}, [&](std::exception_ptr e) { given = e; }));
  auto error = testing_support::ErrorOf<Velmo::Api::Session::UserCreationException>([&] { std::rethrow_exception(failure); });
  ASSERT_TRUE(error);
  ASSERT_TRUE(error->RequestWithoutAdIds());
  EXPECT_EQ(error->RequestWithoutAdIds()->DeviceId, "device-1");
  EXPECT_FALSE(error->Request());
  EXPECT_TRUE(given);
  EXPECT_EQ(logger_->Texts(Level::Error).back(), std::string("Anonymous Login Error: ") + error->what());
}

TEST_F(AuthenticationTest, ArgumentErrorsAndAnExpiredSocialLoginEndAtOnceWithoutRetryLines) {
  int runs = 0;
  // Kept in a named variable because a coroutine lambda reads its captures through the closure
  // object, which therefore has to outlive the task. The count shows whether an attempt was ever
  // started.
  auto operation = [&runs]() -> engine::Task<void> {
    ++runs;
    co_return;
  };
  EXPECT_EQ(testing_support::ThrownMessage<Velmo::Client::ArgumentError>(
                [&] { Run(session_->WithRetry(operation, 0, 1000)); }),
            "Max retries must be greater than 0");
  EXPECT_EQ(testing_support::ThrownMessage<Velmo::Client::ArgumentError>(
                [&] { Run(session_->WithRetry(operation, 5, 0)); }),
            "Initial delay must be greater than 0");
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(FailureOf(session_->EnsureAuthenticatedWithRetry(std::optional<UserRegistrationRequest>(), 5, 1000)));

  // Both tokens are expired, by 10 and 5 seconds. Together with the provider file this leads to
  // the exception that asks for a new social login, rather than to a refresh or an anonymous
  // registration.
  StoreSession(JwtExpiringAt(Exp(-10)), JwtExpiringAt(Exp(-5)));
  WriteText(File("socialProvider.dat"), "GOOGLE");
  const std::string tokensBefore = ReadText(File("tokenData.dat"));
  const double start = Now();
  auto failure = FailureOf(session_->EnsureAuthenticatedWithRetry(WithAdIds(), 5, 1000));
  auto social = testing_support::ErrorOf<Velmo::Api::Session::SocialLoginStateException>(
      [&] { std::rethrow_exception(failure); });
  ASSERT_TRUE(social);
  EXPECT_STREQ(social->what(), "RefreshToken expired, please login again");
  EXPECT_EQ(social->GetProvider(), SocialLoginRequest::ProviderEnum::GOOGLE);
  // Exact equality holds because no wait was taken; even the first retry delay would move the time
  // by a second.
  EXPECT_EQ(Now(), start);
  EXPECT_EQ(ReadText(File("tokenData.dat")), tokensBefore);
  EXPECT_TRUE(logger_->Texts(Level::Error).empty());
  for (const auto& warning : logger_->Texts(Level::Warning)) EXPECT_EQ(warning.find("EnsureAuthenticated"), std::string::npos);
  EXPECT_EQ(server_.Count(), 0u);
}

// Linking replaces the session in steps: send the request, log the current user out, then save the
// new tokens and user. A failure between logout and save has to bring the old files back.
TEST_F(AuthenticationTest, ASocialLinkStoresTheLinkedSessionAndAFailureAfterTheLogoutRestoresTheOldOne) {
  StoreSession(access_, refresh_);
  const std::string oldTokens = ReadText(File("tokenData.dat"));
  const std::string oldUser = ReadText(File("user.dat"));
  const std::string linkedAccess = JwtExpiringAt(Exp(7200));
  const SocialLoginRequest request(SocialLoginRequest::ProviderEnum::GOOGLE, std::string("provider-token"));

  // The answer lacks its token pair: the link fails after the current session was logged out.
  server_.Route("POST", "/v1/social/link-user",
                Reply::Json(200, std::string(R"({"result":"ATTACHED","user":{"id":")") + kLinkedUserId + R"("}})"));
  // The reply names a user but has no token member, so the error arises only after the logout.
  EXPECT_THROW(session_->LinkSocialUser(request), Velmo::Client::InvalidOperationError);
  EXPECT_EQ(ReadText(File("tokenData.dat")), oldTokens);
  EXPECT_EQ(ReadText(File("user.dat")), oldUser);
  EXPECT_FALSE(Exists("socialProvider.dat"));
  // Without this line the unchanged files could also mean that the logout was never reached.
  EXPECT_TRUE(logger_->Contains("Logging out current user"));
  const auto sent = server_.Last();
  EXPECT_EQ(sent.Header("Authorization"), "Bearer " + access_);
  EXPECT_EQ(sent.Header("X-GAME-ID"), "game-1");

  // A failed request changes nothing.
  server_.Route("POST", "/v1/social/link-user", Reply::Json(500, ""));
  EXPECT_THROW(session_->LinkSocialUser(request), AuthApiException);
  EXPECT_EQ(ReadText(File("tokenData.dat")), oldTokens);

  logger_->Clear();
  server_.Route("POST", "/v1/social/link-user", Reply::Json(200, Answer(kLinkedUserId, linkedAccess, "linked-refresh")));
  const auto linked = session_->LinkSocialUser(request);
  EXPECT_EQ(linked.Id.ToString(), kLinkedUserId);
  EXPECT_EQ(session_->AccessToken(), linkedAccess);
  EXPECT_EQ(ReadText(File("socialProvider.dat")), "GOOGLE");
  // The old session stays in the backup files after a successful link, whereas a plain Logout
  // removes them.
  EXPECT_EQ(ReadText(File("backupTokenData.dat")), oldTokens);
  EXPECT_EQ(ReadText(File("backupUser.dat")), oldUser);
  const auto lines = logger_->Texts(Level::Info);
  // Guards the indexed reads that follow. Lines between the fourth and the last are left open.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Linked (device-1) user with social login provider: GOOGLE");
  EXPECT_EQ(lines[1].rfind("User linked to: class User {", 0), 0u);
  EXPECT_EQ(lines[2], "Logging out current user");
  EXPECT_EQ(lines[3], "Saving token and user data of linked user");
  EXPECT_EQ(lines.back(), "User and TokenData is persisted successfully for (GOOGLE) login");

  EXPECT_EQ(testing_support::ThrownMessage<Velmo::Client::ArgumentError>(
                [&] { session_->LinkSocialUser(SocialLoginRequest(std::nullopt, std::string("t"))); }),
            "SocialLoginRequest.Provider is null, a social login provider is required to link a user.");
  ExpectNoLineHolds({access_, refresh_, linkedAccess, "linked-refresh", "provider-token"});
}

TEST_F(AuthenticationTest, LogoutDeletesTheSessionFilesAndTheirBackups) {
  StoreSession(access_, refresh_);
  WriteText(File("socialProvider.dat"), "APPLE");
  // Backups are made first, otherwise their absence after Logout would prove nothing.
  session_->BackupCredentials();
  session_->Logout();
  for (const char* name : {"tokenData.dat", "user.dat", "socialProvider.dat", "backupTokenData.dat", "backupUser.dat"})
    EXPECT_FALSE(Exists(name)) << name;
  EXPECT_THROW(session_->RestoreCredentials(), Velmo::Api::Session::FileNotFoundError);
}

TEST_F(AuthenticationTest, InitChecksTheGameIdAndASecondInitReplacesTheSession) {
  // Two spaces are refused as well, although the message speaks only of null or empty.
  auto blank = testing_support::ErrorOf<Velmo::Client::ArgumentError>(
      [&] { Authentication::Init("  ", data_.Path().string(), logger_); });
  ASSERT_TRUE(blank);
  EXPECT_STREQ(blank->what(), "Game ID cannot be null or empty.");
  EXPECT_EQ(blank->ParamName(), "gameId");
  // A rejected Init leaves the running instance in place.
  EXPECT_EQ(Authentication::Instance(), session_);

  Authentication::Init("game-2", data_.Path().string(), logger_);
  // session_ still holds the old object, so the new one cannot have taken over its address and the
  // comparison is meaningful.
  EXPECT_NE(Authentication::Instance(), session_);
  EXPECT_EQ(*Authentication::GetApiKeyPrefix().Find("X-GAME-ID"), "game-2");

  Velmo::Api::Session::ApiClientFactory factory("game-2", [] { return std::string("t"); });
  EXPECT_EQ(factory.GetConfiguration()->GetApiKeyWithPrefix("X-GAME-ID"), "game-2");
  EXPECT_EQ(factory.GetConfiguration(), factory.GetConfiguration());
}

TEST(ConsoleLoggerTest, WarningsAndErrorsCarryTheirPrefixes) {
  Velmo::Api::Session::ConsoleLogger logger;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  logger.Log("plain");
  logger.LogWarning("careful");
  logger.LogError("broken");
  // Warnings share standard output with plain lines; errors go to standard error. Reading the
  // captured text also ends the capture.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "plain\nWARNING: careful\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR: broken\n");
}

TEST(IdpTest, TheSocialLoginUrlEscapesEveryValue) {
  const std::string host = Velmo::Api::ServiceAddresses::Current().UserService;
  EXPECT_EQ(Idp::GetSocialLoginUrl("user-1", "sudoku"),
            host + "/v3/users/social-login/user-1?schema=sudoku");
  EXPECT_EQ(Idp::GetSocialLoginUrl("user-1", "sudoku", &Idp::Google),
            host + "/v3/users/social-login/user-1?schema=sudoku&kc_idp_hint=google");
  // A value must not be able to add path segments or parameters. The slash becomes %2F, ? becomes
  // %3F, & becomes %26 and = becomes %3D, while dots stay as they are; so a/../b?x remains one
  // segment and the only real hint is the last one, apple.
  EXPECT_EQ(Idp::GetSocialLoginUrl("a/../b?x", "s&kc_idp_hint=evil", &Idp::Apple),
            host + "/v3/users/social-login/a%2F..%2Fb%3Fx?schema=s%26kc_idp_hint%3Devil&kc_idp_hint=apple");
}

}  // namespace
