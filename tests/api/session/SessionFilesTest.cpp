/*
 * Checks the layer beneath the session: token and user records kept as files, and the rules that
 * decide when a token is expired. Both managers share one FileStorage and folder, so a test either
 * writes raw text and reads it through a manager, or saves through a manager and reads the raw
 * text. Unusable content falls back to an empty record, a default user or no provider, while
 * failed writes and missing backup sources throw.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>

#include "api/client/ClientErrors.h"
#include "api/identity/auth/TokenControllerApi.h"
#include "api/session/FileStorage.h"
#include "api/session/SessionErrors.h"
#include "api/session/TokenManager.h"
#include "api/session/UserManager.h"
#include "platform/engine/AtomicFile.h"
#include "tests/api/session/SessionTestSupport.h"

namespace session_files_test {

using session_testing::JwtExpiringAt;
using session_testing::JwtWithPayload;
using session_testing::ReadText;
using session_testing::RecordingLogger;
using session_testing::WriteText;
using Velmo::Api::Session::FileStorage;
using Velmo::Api::Session::TokenData;
using Velmo::Api::Session::TokenManager;
using Velmo::Api::Session::UserManager;
using Velmo::BAuthServer::Model::TokenResponse;
using Velmo::BAuthServer::Model::User;
using Level = RecordingLogger::Level;

constexpr auto kNow = std::chrono::sys_seconds(std::chrono::seconds(1'800'000'000));

class SessionFilesTest : public session_testing::SessionFixture {
 protected:
  SessionFilesTest() {
    Clock().SetUtc(kNow);
    storage_ = std::make_shared<FileStorage>(data_.Path().string(), logger_);
    // The token manager gets a function that makes its API client, so the server address is looked
    // up when a client is made rather than here.
    tokens_ = std::make_shared<TokenManager>(storage_, logger_, [] {
      auto configuration = std::make_shared<Velmo::BAuthServer::Client::Configuration>();
      configuration->SetBasePath(Velmo::Api::ServiceAddresses::Current().AuthServer);
      return std::make_unique<Velmo::BAuthServer::Api::TokenControllerApi>(
          std::shared_ptr<const Velmo::BAuthServer::Client::Configuration>(configuration));
    });
    users_ = std::make_shared<UserManager>(storage_, logger_);
  }

  // Saves through the manager, so the file has its real form, then clears the log to drop the line
  // that saving writes.
  void StoreTokens(std::optional<std::string> access, std::optional<std::string> refresh) {
    tokens_->SaveTokenResponse(TokenResponse(std::move(access), std::move(refresh)));
    logger_->Clear();
  }

  std::shared_ptr<FileStorage> storage_;
  std::shared_ptr<TokenManager> tokens_;
  std::shared_ptr<UserManager> users_;
};

TEST_F(SessionFilesTest, AFreshFolderHasNoSessionAndCostsNothing) {
  EXPECT_FALSE(tokens_->IsAuthenticated());
  EXPECT_EQ(tokens_->TokenData().AccessToken, "");
  EXPECT_EQ(tokens_->TokenData().RefreshToken, "");
  // Having no token is not an error for this check: it returns without a request or a log line.
  Run(tokens_->EnsureValidToken());
  EXPECT_TRUE(logger_->Lines().empty());
  EXPECT_EQ(server_.Count(), 0u);

  const User user = users_->CurrentUser();
  // The default user carries placeholder text but a zero id, and HasUser reports false for it.
  EXPECT_TRUE(user.Id.IsZero());
  EXPECT_EQ(user.Username, "username");
  EXPECT_EQ(user.DeviceId, "user-device-id");
  EXPECT_EQ(user.VendorAdId, "user-vendor-ad-id");
  EXPECT_EQ(logger_->Texts(Level::Info), std::vector<std::string>{"User data not found, returning default user."});
  EXPECT_FALSE(users_->HasUser());
}

TEST_F(SessionFilesTest, FilesAreWrittenInTheirExactFormsReadableByTheOwnerOnly) {
  // An absent refresh token leaves its key out of the file instead of writing null.
  tokens_->SaveTokenResponse(TokenResponse(std::string("a.b.c"), std::nullopt));
  EXPECT_EQ(ReadText(File("tokenData.dat")), "{\n  \"access_token\": \"a.b.c\"\n}");
  EXPECT_EQ(logger_->Texts(Level::Info), std::vector<std::string>{"TokenData is persisted successfully."});
  tokens_->SaveTokenResponse(TokenResponse(std::string("a.b.c"), std::string("r.s.t")));
  EXPECT_EQ(ReadText(File("tokenData.dat")), "{\n  \"access_token\": \"a.b.c\",\n  \"refresh_token\": \"r.s.t\"\n}");
  EXPECT_EQ(tokens_->TokenDataJsonString(), ReadText(File("tokenData.dat")));

  // Parsed from upper case and written back in lower case, so an id has one spelling on disk.
  const auto id = *Velmo::Client::Uuid::Parse("3F2504E0-4F89-11D3-9A0C-0305E82C3301");
  users_->SaveUserWithSocialProvider(User(id, std::string("player"), std::string("device-1"), std::nullopt),
                                     UserManager::Provider::FACEBOOK);
  EXPECT_EQ(ReadText(File("user.dat")),
            "{\n  \"id\": \"3f2504e0-4f89-11d3-9a0c-0305e82c3301\",\n  \"username\": \"player\",\n"
            "  \"deviceId\": \"device-1\"\n}");
  EXPECT_EQ(ReadText(File("socialProvider.dat")), "FACEBOOK");
  EXPECT_TRUE(users_->HasUser());
  EXPECT_EQ(users_->GetSocialProvider(), UserManager::Provider::FACEBOOK);

  // Backups are made before the mode check because they hold the same credentials and need the
  // same protection.
  tokens_->Backup();
  users_->Backup();
  for (const char* name : {"tokenData.dat", "user.dat", "socialProvider.dat", "backupTokenData.dat", "backupUser.dat"}) {
    struct stat info {};
    ASSERT_EQ(::stat(File(name).c_str(), &info), 0) << name;
    // The mask strips the file type bits from st_mode; 0600 leaves read and write for the owner
    // alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
  }
  EXPECT_EQ(ReadText(File("backupTokenData.dat")), ReadText(File("tokenData.dat")));
}

TEST_F(SessionFilesTest, UnusableTokenFilesGiveAnEmptyRecordAndNeverLogTheirText) {
  struct Case {
    const char* text;
    bool logsError;
  };
  // The first two texts parse but give no access token, which passes quietly as an empty record.
  // The other four are broken JSON, an array, a number in place of text and a bare word, and these
  // log an error.
  for (const Case& c : {Case{"null", false}, Case{"{\"refresh_token\":\"secret-r\"}", false},
                        Case{"{\"access_token\":\"secret-a\"", true}, Case{"[\"secret-a\"]", true},
                        Case{"{\"access_token\":42}", true}, Case{"secret-a", true}}) {
    logger_->Clear();
    WriteText(File("tokenData.dat"), c.text);
    EXPECT_EQ(tokens_->AccessToken(), "") << c.text;
    EXPECT_FALSE(tokens_->IsAuthenticated()) << c.text;
    const auto errors = logger_->Texts(Level::Error);
    if (c.logsError) {
      ASSERT_EQ(errors.size(), 2u) << c.text;  // once per read
      // Only the prefix is fixed. What follows it must not quote the file, since that could put a
      // token in the log.
      EXPECT_EQ(errors[0].rfind("Failed to deserialize token data: ", 0), 0u) << errors[0];
    } else {
      EXPECT_TRUE(logger_->Lines().empty()) << c.text;
    }
  }
  EXPECT_EQ(tokens_->TokenData().RefreshToken, "");  // the last file: a bare word
  ExpectNoLineHolds({"secret-a", "secret-r"});
}

TEST_F(SessionFilesTest, AWriteCutShortByACrashKeepsTheValidTokensAndUser) {
  StoreTokens(std::string("valid.access.token"), std::string("valid.refresh.token"));
  users_->SaveUser(User(*Velmo::Client::Uuid::Parse("3f2504e0-4f89-11d3-9a0c-0305e82c3301"), std::string("player")));
  // Returning true makes the write fail with an IoError. The old content must survive, because it
  // still holds a working session.
  engine::SetAtomicWriteFaultForTesting([](const std::filesystem::path&) { return true; });
  EXPECT_THROW(tokens_->SaveTokenResponse(TokenResponse(std::string("new"), std::string("new"))), engine::IoError);
  EXPECT_THROW(users_->SaveUser(User(Velmo::Client::Uuid(), std::string("other"))), engine::IoError);
  engine::SetAtomicWriteFaultForTesting({});
  EXPECT_EQ(tokens_->AccessToken(), "valid.access.token");
  EXPECT_EQ(users_->CurrentUser().Username, "player");
}

TEST_F(SessionFilesTest, UserAndProviderFilesFallBackAsTheyShould) {
  WriteText(File("user.dat"), "null");
  EXPECT_FALSE(users_->HasUser());
  EXPECT_EQ(logger_->Texts(Level::Warning), std::vector<std::string>{"Deserialized user is null, returning default user."});

  logger_->Clear();
  // Without an id the username is still read, yet HasUser stays false and nothing is logged.
  WriteText(File("user.dat"), "{\"username\":\"no-id\"}");
  EXPECT_EQ(users_->CurrentUser().Username, "no-id");
  EXPECT_FALSE(users_->HasUser());
  EXPECT_TRUE(logger_->Lines().empty());

  WriteText(File("user.dat"), "{\"id\":");
  EXPECT_EQ(users_->CurrentUser().Username, "username");
  ASSERT_EQ(logger_->Texts(Level::Error).size(), 1u);
  EXPECT_EQ(logger_->Texts(Level::Error)[0].rfind("Failed to deserialize user data: ", 0), 0u);

  // The empty text marks the case of a missing file. The others show that the name must match
  // exactly: lower case, a trailing newline and a number are refused.
  for (const char* text : {"", "google", "GOOGLE\n", "3"}) {
    logger_->Clear();
    if (*text == '\0')
      std::filesystem::remove(File("socialProvider.dat"));
    else
      WriteText(File("socialProvider.dat"), text);
    EXPECT_EQ(users_->GetSocialProvider(), std::nullopt) << text;
    ASSERT_EQ(logger_->Texts(Level::Warning).size(), 1u) << text;
    EXPECT_EQ(logger_->Texts(Level::Warning)[0].rfind("Unexpected error getting user data: ", 0), 0u);
  }
  WriteText(File("socialProvider.dat"), "APPLE");
  EXPECT_EQ(users_->GetSocialProvider(), UserManager::Provider::APPLE);
}

TEST_F(SessionFilesTest, BackupsNeedTheirSourceAndClearingNothingIsQuiet) {
  EXPECT_THROW(tokens_->Backup(), Velmo::Api::Session::FileNotFoundError);
  EXPECT_THROW(tokens_->Restore(), Velmo::Api::Session::FileNotFoundError);
  EXPECT_THROW(users_->Backup(), Velmo::Api::Session::FileNotFoundError);
  EXPECT_THROW(users_->Restore(), Velmo::Api::Session::FileNotFoundError);
  tokens_->ClearTokens();
  users_->ClearUserData();
  EXPECT_TRUE(logger_->Lines().empty());

  // The backup is taken between two saves, so reading "first" again shows that Restore replaced
  // the newer file.
  StoreTokens(std::string("first"), std::string("r"));
  tokens_->Backup();
  StoreTokens(std::string("second"), std::string("r"));
  tokens_->Restore();
  EXPECT_EQ(tokens_->AccessToken(), "first");
}

TEST_F(SessionFilesTest, TheStorageNeedsAnExistingFolder) {
  auto blank = testing_support::ErrorOf<Velmo::Client::ArgumentError>([&] { FileStorage(" ", logger_); });
  ASSERT_TRUE(blank);
  EXPECT_STREQ(blank->what(), "Data directory cannot be null or empty.");
  EXPECT_EQ(blank->ParamName(), "dataDirectory");
  const std::string missing = (data_.Path() / "absent").string();
  EXPECT_EQ(testing_support::ThrownMessage<Velmo::Api::Session::DirectoryNotFoundError>(
                [&] { FileStorage(missing, logger_); }),
            "The specified data directory does not exist: " + missing);
  // The constructor reports the missing folder and must not create it.
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(TokenExpiryTest, ExpiryIsJudgedFromTheTokensExpClaimInUtc) {
  struct Case {
    std::string token;
    bool expired;
    const char* what;
  };
  const std::string now = "1800000000";
  // A token is valid only if its exp, rounded to whole seconds, is later than now. Halves go to
  // the even neighbour: 1800000000.5 becomes 1800000000, which equals now and is expired, while
  // 1800000001.5 becomes 1800000002 and is valid. Tokens that cannot be read count as expired, as
  // do times outside years 1 to 9999; the 1e300 cases lie far beyond what a 64-bit integer can
  // hold.
  const std::vector<Case> cases = {
      {JwtExpiringAt("1800000001"), false, "a second ahead"},
      {JwtExpiringAt(now), true, "exp equal to now"},
      {JwtExpiringAt("1799999999"), true, "a second ago"},
      {JwtExpiringAt("1800000000.5"), true, "a half rounds to even (down here)"},
      {JwtExpiringAt("1800000001.5"), false, "a half rounds to even (up here)"},
      {JwtExpiringAt("1800000000.4"), true, "rounded to the nearest second"},
      {JwtWithPayload(R"({"sub":"device"})"), true, "no exp"},
      {JwtWithPayload(R"({"exp":"1900000000"})"), true, "exp not a number"},
      {JwtWithPayload("not json"), true, "payload not JSON"},
      {"not-a-jwt", true, "not three parts"},
      {"a.b", true, "two parts"},
      {"a.%%%.c", true, "bad base64"},
      {JwtExpiringAt("253402300799"), false, "the last second of year 9999"},
      {JwtExpiringAt("253402300800"), true, "year 10000"},
      {JwtExpiringAt("-62135596801"), true, "before year 1"},
      {JwtExpiringAt("1e300"), true, "far beyond any integer"},
      {JwtExpiringAt("-1e300"), true, "far below any integer"},
  };
  const auto at = std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000));
  for (const auto& c : cases) {
    // TokenData and TokenManager both expose the check, and the two must agree.
    EXPECT_EQ(TokenData::IsExpired(at, c.token), c.expired) << c.what;
    EXPECT_EQ(TokenManager::IsTokenExpired(at, c.token), c.expired) << c.what;
  }
  EXPECT_TRUE(TokenManager::IsTokenExpired(at, ""));
}

TEST_F(SessionFilesTest, TheDevicesTimeZoneDoesNotMoveExpiry) {
  // Expires 60 seconds after kNow, a margin far smaller than the non-zero offsets: 14 hours are
  // 50,400 seconds, so mixing local time into the check would flip a result.
  StoreTokens(JwtExpiringAt("1800000060"), std::string("r"));
  for (int hours : {-12, 0, 14}) {
    Clock().SetLocalOffset(std::chrono::hours(hours));
    EXPECT_FALSE(tokens_->IsTokenExpired()) << hours;
  }
  // Now equals exp exactly, the first instant at which the token counts as expired.
  Clock().SetUtc(kNow + std::chrono::seconds(60));
  for (int hours : {-12, 0, 14}) {
    Clock().SetLocalOffset(std::chrono::hours(hours));
    EXPECT_TRUE(tokens_->IsTokenExpired()) << hours;
  }
}

}  // namespace
