/*
 * Compares three client copies, for the authorization server, the profile service and the
 * profanity check, which share core types but have their own configurations, exceptions and global
 * instances. The tests go from default settings to type separation, then to error creation, and
 * finally to the User-Agent header of a request sent through a recording client. Type rules are
 * checked at compile time with static_assert, the rest at run time. The global instances outlive a
 * single test, so the test that replaces one puts it back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "api/identity/auth/AuthServerClient.h"
#include "api/identity/auth/CertControllerApi.h"
#include "api/identity/profanity/ProfanityCheckApi.h"
#include "api/identity/profanity/ProfanityCheckClient.h"
#include "api/identity/profile/ProfileClient.h"
#include "api/identity/profile/ProfileRestControllerApi.h"
#include "platform/http/HttpClient.h"
#include "tests/support/ClientTestSupport.h"

namespace {

namespace Auth = Velmo::BAuthServer::Client;
namespace Profanity = Velmo::BProfanityCheckApi::Client;
namespace Profile = Velmo::BProfileApi::Client;

// What the three identity copies differ in, read through their default configurations.
TEST(IdentityClientRuntimesTest, EachCopyHasItsOwnDefaults) {
  // One row for each copy. Configurations are held through the common base so a single loop can
  // read them, but ToDebugReport is static in each copy and can't be reached through a base
  // pointer, so its text is taken while the table is built.
  const struct {
    const char* name;
    std::shared_ptr<Velmo::Client::ConfigurationCore> configuration;
    std::string report;
    const char* version;
    bool encodedAgent;
    std::size_t servers;
    const char* loopback;  // entry 1, when there is one
  } copies[] = {
      {"Velmo.BAuthServer", std::make_shared<Auth::Configuration>(), Auth::Configuration::ToDebugReport(),
       "    Version of the API: 40.0.0\n", false, 2, "http://localhost:8080"},
      {"Velmo.BProfanityCheckApi", std::make_shared<Profanity::Configuration>(),
       Profanity::Configuration::ToDebugReport(), "    Version of the API: 1.0.0\n", true, 2, "http://localhost:8000"},
      {"Velmo.BProfileApi", std::make_shared<Profile::Configuration>(), Profile::Configuration::ToDebugReport(),
       "    Version of the API: 30.0.0\n", true, 1, nullptr},
  };
  // Copied into a string so it can be compared with the agent text of a configuration.
  const std::string plainAgent(Velmo::Client::ConfigurationCore::kDefaultUserAgent);
  for (const auto& copy : copies) {
    SCOPED_TRACE(copy.name);
    const auto& configuration = *copy.configuration;
    // The parentheses are part of the search, so the name has to appear as a complete label and
    // not as the start of a longer one.
    EXPECT_NE(copy.report.find(std::string("(") + copy.name + ")"), std::string::npos) << copy.report;
    EXPECT_NE(copy.report.find(copy.version), std::string::npos) << copy.report;
    EXPECT_NE(copy.report.find("SDK Package Version: 1.0.0"), std::string::npos);

    // Has to be fatal, because the optional is dereferenced in both branches below.
    ASSERT_TRUE(configuration.UserAgent().has_value());
    // Percent-encoding turns each slash into %2F, so an encoded agent has no slash left and at
    // least one %2F. The other copy keeps the default text unchanged.
    if (copy.encodedAgent) {
      EXPECT_EQ(configuration.UserAgent()->find('/'), std::string::npos) << *configuration.UserAgent();
      EXPECT_NE(configuration.UserAgent()->find("%2F"), std::string::npos);
    } else {
      EXPECT_EQ(*configuration.UserAgent(), plainAgent);
    }

    // Checked before the servers are indexed, so a wrong count is reported as such and not as a
    // confusing address mismatch.
    ASSERT_EQ(configuration.Servers().size(), copy.servers);
    // Entry 0 and the base path have to agree at the start, since each names the address a new
    // configuration uses.
    EXPECT_EQ(configuration.GetServerUrl(0), configuration.BasePath());
    for (const auto& server : configuration.Servers()) {
      EXPECT_EQ(server.Description, "No description provided");
      EXPECT_FALSE(server.Variables.has_value());
    }
    if (copy.loopback != nullptr) {
      EXPECT_EQ(configuration.GetServerUrl(1), copy.loopback);
    } else {
      // With one server, index 1 lies past the end, and the lookup throws instead of falling back
      // to entry 0.
      EXPECT_THROW(configuration.GetServerUrl(1), Velmo::Client::InvalidOperationError);
    }
    // These defaults are the same in all three copies, so they need no column in the table.
    EXPECT_EQ(configuration.Timeout(), std::chrono::seconds(100));
    EXPECT_EQ(configuration.DateTimeFormat(), "o");
    EXPECT_TRUE(configuration.DefaultHeaders().Empty());
    EXPECT_TRUE(configuration.ApiKey().Empty());
    EXPECT_TRUE(configuration.ApiKeyPrefix().Empty());
  }

  // Only the constructor encodes: a user agent the caller sets is kept as given.
  Profile::Configuration configuration;
  configuration.SetUserAgent("Sudoku/2.1 (Linux)");
  EXPECT_EQ(configuration.UserAgent(), "Sudoku/2.1 (Linux)");
}

TEST(IdentityClientRuntimesTest, CopiesShareNoTypeAndNoGlobalState) {
  // If one copy's exception were an alias of another's, a handler for one service would also catch
  // the other's errors. The next two checks rule out the same effect through inheritance.
  static_assert(!std::is_same_v<Auth::ApiException, Profile::ApiException>);
  static_assert(!std::is_base_of_v<Auth::ApiException, Profile::ApiException>);
  static_assert(!std::is_base_of_v<Profile::ApiException, Profanity::ApiException>);
  // Converting the shared pointer is what handing one client the configuration of another would
  // need, so such a mix-up does not compile.
  static_assert(!std::is_convertible_v<std::shared_ptr<const Auth::Configuration>,
                                       std::shared_ptr<const Profile::Configuration>>);
  // The inner-error constructor belongs to generation B alone.
  static_assert(std::is_constructible_v<Auth::ApiException, int, std::string, std::optional<std::string>,
                                        std::optional<Velmo::Client::HeaderMultimap>, std::exception_ptr>);
  // The same argument list as above, with the exception pointer last, must find no constructor
  // here.
  static_assert(!std::is_constructible_v<Profile::ApiException, int, std::string, std::optional<std::string>,
                                         std::optional<Velmo::Client::HeaderMultimap>, std::exception_ptr>);

  // A handler for the authorization server's exception does not catch the profile client's.
  auto caughtAs = [] {
    // The inner handler has to be passed over for the outer one to run. The result names the
    // handler that caught the exception, so a failure would read auth instead of profile 404. The
    // inner return builds a std::string because all returns of the lambda must have one type.
    try {
      try {
        throw Profile::ApiException(404, "Error calling Get: ");
      } catch (const Auth::ApiException&) {
        return std::string("auth");
      }
    } catch (const Profile::ApiException& error) {
      return "profile " + std::to_string(error.ErrorCode());
    }
  };
  EXPECT_EQ(caughtAs(), "profile 404");

  // Both instances are kept: the first to restore it at the end, the second to prove that it is
  // still the same object after the change.
  const auto savedAuth = Auth::GlobalConfiguration::Instance();
  const auto savedProfile = Profile::GlobalConfiguration::Instance();
  auto replaced = std::make_shared<Auth::Configuration>();
  replaced->SetBasePath("http://127.0.0.1:1");
  Auth::GlobalConfiguration::SetInstance(replaced);
  EXPECT_EQ(Auth::GlobalConfiguration::Instance()->BasePath(), "http://127.0.0.1:1");
  // Compares pointers, so even an equal copy put in its place would be noticed. The base paths
  // below confirm that the other two copies keep their own addresses.
  EXPECT_EQ(Profile::GlobalConfiguration::Instance(), savedProfile);
  EXPECT_EQ(Profile::GlobalConfiguration::Instance()->BasePath(), "https://profile.api.velmo.games");
  EXPECT_EQ(Profanity::GlobalConfiguration::Instance()->BasePath(), "https://profanity.api.velmo.games");
  // Later code in the process would otherwise use the loopback address. The EXPECT checks above
  // don't stop the test, so a failed one still reaches this line.
  Auth::GlobalConfiguration::SetInstance(savedAuth);
}

// The default factories of both generations give the same exception: status, "Error calling
// {0}: {1}", the raw body as content, the headers, no inner error; nothing below 400.
TEST(IdentityClientRuntimesTest, DefaultExceptionFactoriesAgreeAcrossGenerations) {
  Velmo::Client::HeaderMultimap headers;
  headers.Add("X-Trace", "t-1");
  // The second argument serves only to carry a type: decltype reads it so that the catch clause
  // can name the exception of the copy being checked.
  const auto check = [&](const Velmo::Client::ExceptionFactory& factory, auto tag) {
    using Exception = decltype(tag);
    // The list ends at 399, the last status below the error range. For these the factory returns a
    // null exception_ptr, meaning there is nothing to throw.
    for (int status : {200, 204, 302, 399}) {
      Velmo::Client::ApiResponse<bool> response(status, headers, false, "");
      EXPECT_EQ(factory("SocialUserLinked", response), nullptr) << status;
    }
    // The raw body is the last argument, and it has to come back twice: unchanged as the error
    // content, and after the prefix in the message, as in Error calling Get: {"error":"missing"}.
    Velmo::Client::ApiResponse<bool> refused(404, headers, false, R"({"error":"missing"})");
    std::exception_ptr error = factory("Get", refused);
    // Rethrowing a null exception_ptr is undefined, so the lambda returns here if the factory gave
    // none.
    ASSERT_NE(error, nullptr);
    try {
      // Rethrowing is the way to look inside an exception_ptr. An exception of another type would
      // pass the handler below and fail the test.
      std::rethrow_exception(error);
    } catch (const Exception& exception) {
      EXPECT_EQ(exception.ErrorCode(), 404);
      EXPECT_STREQ(exception.what(), R"(Error calling Get: {"error":"missing"})");
      EXPECT_EQ(exception.ErrorContent(), R"({"error":"missing"})");
      ASSERT_NE(exception.Headers(), nullptr);
      EXPECT_TRUE(exception.Headers()->ContainsKey("X-Trace"));
      EXPECT_EQ(exception.InnerException(), nullptr);
    }
  };
  // Each call creates its own version of the lambda for that copy's exception type; the
  // default-constructed exceptions are never thrown.
  check(Auth::Configuration::DefaultExceptionFactory, Auth::ApiException());
  check(Profile::Configuration::DefaultExceptionFactory, Profile::ApiException());
  check(Profanity::Configuration::DefaultExceptionFactory, Profanity::ApiException());
}

// The user agent as handed to the HTTP layer: generation A sends its encoded default, B the
// plain text, and a value the caller sets goes out unchanged in every copy.
TEST(IdentityClientRuntimesTest, UserAgentOnTheWireFollowsTheGeneration) {
  const std::string plain(Velmo::Client::ConfigurationCore::kDefaultUserAgent);
  // Written out in full, so the exact encoding is pinned: the two slashes become %2F while the
  // dots and hyphens stay as they are.
  const std::string encoded = "Velmo-Client-Generator%2F1.0.0%2Fcpp";
  // A body that decodes is needed because nothing catches a decode error here; it would end the
  // test before the header could be read.
  const std::string profileBody =
      R"({"gender":"MALE","region":"AE","platform":"IOS","displayName":"a","avatarIconUrl":"u","age":0,)"
      R"("avatarIconIndex":0,"backgroundIndex":0,"frameIndex":0,"data":{}})";
  const std::string verdictBody = R"({"text":"a","is_offensive":false,"prediction":0})";

  // Sends one request of the copy through a recording client; gives the User-Agent sent.
  auto agentSent = [](const std::string& answer, auto configuration, auto call) {
    auto recorder = testing_support::Recorder::Answering(answer);
    // Changes the configuration that was passed in, so each check below makes a new one. The
    // recording client supplies the answer for the request.
    configuration->SetBasePath("http://127.0.0.1:9");
    call(recorder.client, configuration);
    // A placeholder that matches no expected agent, so a missing header shows up clearly in the
    // failure text.
    std::string agent = "(none)";
    // The last header with this exact name wins, and the name is matched with its case.
    for (const auto& [name, value] : recorder.handler->LastRequest().Headers)
      if (name == "User-Agent") agent = value;
    return agent;
  };
  // The three callers hide which endpoint is used, so agentSent can treat the copies alike. Their
  // parameters are generic because each API takes its own Configuration type.
  auto cert = [](auto client, auto configuration) {
    Velmo::BAuthServer::Api::CertControllerApi(client, configuration, nullptr).Certificates();
  };
  auto profile = [](auto client, auto configuration) {
    Velmo::BProfileApi::Api::ProfileRestControllerApi(client, configuration, nullptr).Get();
  };
  // This one posts a request model, so the header is also checked on a call that has a body.
  auto verdict = [](auto client, auto configuration) {
    Velmo::BProfanityCheckApi::Api::ProfanityCheckApi(client, configuration, nullptr)
        .CheckProfanityCheckPost(Velmo::BProfanityCheckApi::Model::ProfanityCheckRequest("a"));
  };

  // An empty object is enough as the certificate answer, while the other two calls need the filled
  // bodies from above.
  EXPECT_EQ(agentSent("{}", std::make_shared<Auth::Configuration>(), cert), plain);
  EXPECT_EQ(agentSent(profileBody, std::make_shared<Profile::Configuration>(), profile), encoded);
  EXPECT_EQ(agentSent(verdictBody, std::make_shared<Profanity::Configuration>(), verdict), encoded);

  // Takes any copy's pointer and returns it with its type unchanged, which the API constructors
  // need. The agent is set after construction, so the encoding done there does not touch it.
  auto withAgent = [](auto configuration) {
    configuration->SetUserAgent("Sudoku/2.1 (Linux)");
    return configuration;
  };
  // The text contains a slash, a space and parentheses, characters that encoding could change, so
  // equality shows that it was sent as given. The next two checks matter most, because those
  // copies encode their default.
  EXPECT_EQ(agentSent("{}", withAgent(std::make_shared<Auth::Configuration>()), cert), "Sudoku/2.1 (Linux)");
  EXPECT_EQ(agentSent(profileBody, withAgent(std::make_shared<Profile::Configuration>()), profile),
            "Sudoku/2.1 (Linux)");
  EXPECT_EQ(agentSent(verdictBody, withAgent(std::make_shared<Profanity::Configuration>()), verdict),
            "Sudoku/2.1 (Linux)");
}

}  // namespace
