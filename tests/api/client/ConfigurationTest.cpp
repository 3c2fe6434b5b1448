/*
 * Checks the client configuration through its visible results: constructor defaults, setter rules,
 * merging, server URL templates, the default exception factory, the global instance and the debug
 * report. Most tests build a fresh Configuration of the TestB copy, and the first one sets it
 * beside the TestA copy. Refusals are matched by message or parameter name, with ADD_FAILURE right
 * after the call so that a missing throw fails the test. The process-wide GlobalConfiguration
 * instance outlives each test, so the test that replaces it puts it back through GlobalSwap.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "api/client/Configuration.h"
#include "tests/api/client/TestClients.h"
#include "tests/support/TempFolder.h"

namespace {

using Velmo::Client::HeaderMultimap;
using Velmo::Client::InvalidOperationError;
using Velmo::Client::ServerConfiguration;
using Velmo::Client::ServerVariable;
using Velmo::Client::StringMap;
using Velmo::TestB::Client::ApiException;
using Velmo::TestB::Client::Configuration;
using Velmo::TestB::Client::GlobalConfiguration;

// Swaps the copy's global instance for one test.
struct GlobalSwap {
  // The initializer list reads the current instance before the body installs the new one. In the
  // other order saved would hold the replacement, and the destructor would restore nothing.
  explicit GlobalSwap(std::shared_ptr<const Configuration> replacement) : saved(GlobalConfiguration::Instance()) {
    GlobalConfiguration::SetInstance(std::move(replacement));
  }
  // Runs on every way out of the scope, including an early return by ASSERT or an exception, so
  // later tests in the process find the earlier instance again.
  ~GlobalSwap() { GlobalConfiguration::SetInstance(saved); }
  std::shared_ptr<const Configuration> saved;
};

TEST(ConfigurationTest, DefaultsOfBothGenerations) {
  Configuration b;
  EXPECT_EQ(b.BasePath(), "https://b.example.test");
  EXPECT_EQ(b.Timeout(), std::chrono::seconds(100));
  EXPECT_EQ(b.DateTimeFormat(), "o");
  EXPECT_EQ(b.UserAgent(), "Velmo-Client-Generator/1.0.0/cpp");
  EXPECT_EQ(b.TempFolderPath().back(), '/');
  EXPECT_TRUE(b.DefaultHeaders().Empty());
  EXPECT_FALSE(b.AccessToken().has_value());
  // ASSERT ends the test here, because Servers()[1] below would read past the end of a shorter
  // list.
  ASSERT_EQ(b.Servers().size(), 2u);
  EXPECT_EQ(b.GetServerUrl(0), "https://b.example.test");
  EXPECT_EQ(b.GetServerUrl(1), "http://localhost:8080");
  EXPECT_EQ(b.Servers()[1].Description, "No description provided");

  Velmo::TestA::Client::Configuration a;
  // Generation A keeps its default agent form-URL-encoded; a set one goes unchanged.
  EXPECT_EQ(a.UserAgent(), "Velmo-Client-Generator%2F1.0.0%2Fcpp");
  a.SetUserAgent("Mine/2");
  EXPECT_EQ(a.UserAgent(), "Mine/2");
  EXPECT_EQ(a.Servers().size(), 1u);
  // With one server only index 0 is valid, so index 1, equal to the list's size, is the first one
  // refused. The message carries both the index and the size.
  try {
    a.GetServerUrl(1);
    ADD_FAILURE();
  } catch (const InvalidOperationError& error) {
    EXPECT_STREQ(error.what(), "Invalid index 1 when selecting the server. Must be less than 1.");
  }
}

TEST(ConfigurationTest, ApiKeyWithPrefix) {
  // A nullopt skips the setter, so the rows tell an absent value from an empty one. Prefix and key
  // are joined by a space, "P" and "K" giving "P K". A prefix without a key keeps that space, "G1
  // ", and with neither the result is nullopt rather than an empty string.
  const struct {
    std::optional<std::string> key;
    std::optional<std::string> prefix;
    std::optional<std::string> expected;
  } cases[] = {
      {std::nullopt, "G1", "G1 "},
      {"K", std::nullopt, "K"},
      {"K", "P", "P K"},
      {std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    Configuration configuration;
    if (c.key) configuration.AddApiKey("X-GAME-ID", *c.key);
    if (c.prefix) configuration.SetApiKeyPrefix(StringMap{{"X-GAME-ID", *c.prefix}});
    EXPECT_EQ(configuration.GetApiKeyWithPrefix("X-GAME-ID"), c.expected);
  }
}

TEST(ConfigurationTest, SetterRules) {
  Configuration configuration;
  // An empty format does not get through, the getter still answers "o", while "yyyy" is taken as
  // it stands.
  configuration.SetDateTimeFormat("");
  EXPECT_EQ(configuration.DateTimeFormat(), "o");
  configuration.SetDateTimeFormat("yyyy");
  EXPECT_EQ(configuration.DateTimeFormat(), "yyyy");

  testing_support::TempFolder temp;
  // The path has two levels below the temp folder, and the setter has to create both. The getter
  // then returns it with a slash at the end, which the argument lacked.
  const std::string folder = temp.Path().string() + "/made/here";
  configuration.SetTempFolderPath(folder);
  EXPECT_EQ(configuration.TempFolderPath(), folder + "/");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // An empty path is not refused but means the system's temp folder.
  configuration.SetTempFolderPath("");
  EXPECT_EQ(configuration.TempFolderPath(), Configuration::SystemTempFolder());

  // The setters take optionals, so a null collection compiles and must be refused at run time. The
  // lambdas capture by reference: all four act on the object that is checked after the loop.
  const struct {
    std::function<void()> set;
    const char* message;
  } refusals[] = {
      {[&] { configuration.SetApiKey(std::nullopt); }, "ApiKey collection may not be null."},
      {[&] { configuration.SetApiKeyPrefix(std::nullopt); }, "ApiKeyPrefix collection may not be null."},
      {[&] { configuration.SetServers(std::nullopt); }, "Servers may not be null."},
      {[&] { configuration.SetOperationServers(std::nullopt); }, "Operation servers may not be null."},
  };
  // Stored before the refusals, so the last check shows that a refused SetApiKey left the existing
  // keys in place.
  configuration.AddApiKey("k", "v");
  for (const auto& refusal : refusals) {
    try {
      refusal.set();
      ADD_FAILURE() << refusal.message;
    } catch (const InvalidOperationError& error) {
      EXPECT_STREQ(error.what(), refusal.message);
    }
  }
  EXPECT_EQ(configuration.GetApiKeyWithPrefix("k"), "v");
}

TEST(ConfigurationTest, TheFourArgumentConstructorChecksInOrder) {
  StringMap empty;
  try {
    // The maps are empty but present, so only the base path can be at fault; two blanks show that
    // whitespace does not count as an address.
    Configuration(empty, empty, empty, std::string("  "));
    ADD_FAILURE();
  } catch (const Velmo::Client::ArgumentError& error) {
    EXPECT_STREQ(error.what(), "The provided basePath is invalid.");
    EXPECT_EQ(error.ParamName(), "basePath");
  }
  // Each row supplies one argument more than the row before. The first lacks all three and still
  // names defaultHeaders, which fixes the order of the checks as headers, keys, prefixes.
  const struct {
    std::optional<StringMap> headers, keys, prefixes;
    const char* parameter;
  } missing[] = {
      {std::nullopt, std::nullopt, std::nullopt, "defaultHeaders"},
      {empty, std::nullopt, std::nullopt, "apiKey"},
      {empty, empty, std::nullopt, "apiKeyPrefix"},
  };
  for (const auto& c : missing) {
    try {
      Configuration(c.headers, c.keys, c.prefixes, std::string("https://x"));
      ADD_FAILURE() << c.parameter;
    } catch (const Velmo::Client::ArgumentNullError& error) {
      EXPECT_EQ(error.ParamName(), c.parameter);
    }
  }
  Configuration given(StringMap{{"H", "1"}}, StringMap{{"K", "2"}}, StringMap{{"K", "P"}}, std::string("https://x"));
  EXPECT_EQ(given.BasePath(), "https://x");
  EXPECT_EQ(*given.DefaultHeaders().Find("H"), "1");
  EXPECT_EQ(given.GetApiKeyWithPrefix("K"), "P 2");
}

TEST(ConfigurationTest, MergingPutsTheSecondOverTheFirst) {
  // Comparing shared pointers compares addresses: without operands the merge returns the global
  // instance itself, and with one operand that very object, not a copy.
  EXPECT_EQ(Configuration::MergeConfigurations(nullptr, nullptr), GlobalConfiguration::Instance());
  auto first = std::make_shared<Configuration>();
  EXPECT_EQ(Configuration::MergeConfigurations(first, nullptr), first);

  first->SetUserAgent("Changed/9");
  first->SetTimeout(std::chrono::seconds(5));
  first->SetAccessToken("first-token");
  first->SetApiKeyPrefix(StringMap{{"A", "first"}, {"B", "kept"}});
  first->SetServers(std::vector<ServerConfiguration>{{"https://other", "x", std::nullopt}});
  auto second = std::make_shared<Configuration>();
  second->SetApiKeyPrefix(StringMap{{"A", "second"}});
  // Null counts as no value in a merge, so the merged base path is the address that the first
  // configuration still has.
  second->SetBasePath(std::nullopt);

  auto merged = Configuration::MergeConfigurations(first, second);
  // The second's constructor defaults are values too, so they win.
  EXPECT_EQ(merged->UserAgent(), "Velmo-Client-Generator/1.0.0/cpp");
  EXPECT_EQ(merged->Timeout(), std::chrono::seconds(100));
  // The access token has no constructor default, so the second has nothing to put over the first's
  // token.
  EXPECT_EQ(merged->AccessToken(), "first-token");
  EXPECT_EQ(merged->BasePath(), "https://b.example.test");
  // Prefixes merge key by key: "A" is in both maps and takes the second's value, "B" is only in
  // the first and stays. No API key is set, hence the trailing space in both results.
  EXPECT_EQ(merged->GetApiKeyWithPrefix("A"), "second ");
  EXPECT_EQ(merged->GetApiKeyWithPrefix("B"), "kept ");
  // Servers are never merged.
  EXPECT_EQ(merged->Servers().size(), 2u);
  EXPECT_EQ(merged->GetServerUrl(0), "https://b.example.test");
  // Two operands give a new object, unlike the single-operand case above.
  EXPECT_NE(merged, first);
  EXPECT_NE(merged, second);
}

TEST(ConfigurationTest, ServerUrlsFillTheirVariables) {
  Configuration configuration;
  // The first member is the default and the second the list of allowed values; without a list a
  // value such as "7" is accepted below.
  ServerVariable ver{"2", std::nullopt};
  ServerVariable region{"eu", std::vector<std::string>{"eu", "us"}};
  configuration.SetServers(std::vector<ServerConfiguration>{
      {"https://{region}.api/{ver}/{ver}", "templated", std::vector<std::pair<std::string, ServerVariable>>{
                                                            {"ver", ver}, {"region", region}}}});
  // The template names {ver} twice and both places are filled, here from the defaults "eu" and
  // "2".
  EXPECT_EQ(configuration.GetServerUrl(0), "https://eu.api/2/2");
  StringMap given{{"ver", "7"}, {"region", "us"}};
  EXPECT_EQ(configuration.GetServerUrl(0, &given), "https://us.api/7/7");
  StringMap invalid{{"region", "mars"}};
  try {
    configuration.GetServerUrl(0, &invalid);
    ADD_FAILURE();
  } catch (const InvalidOperationError& error) {
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // message begins with this text. The allowed values that follow are left out of the
    // comparison.
    EXPECT_EQ(std::string(error.what()).rfind("The variable `region` in the server URL has invalid value #mars. Must be ", 0),
              0u);
  }
  for (int index : {-1, 1}) EXPECT_THROW(configuration.GetServerUrl(index), InvalidOperationError);
  // An operation without servers of its own yields nullopt, while a bad index into the general
  // list throws.
  EXPECT_EQ(configuration.GetOperationServerUrl("FindAll", 0), std::nullopt);
  EXPECT_EQ(configuration.GetOperationServerUrl(std::nullopt, 0), std::nullopt);
}

TEST(ConfigurationTest, TheDefaultExceptionFactoryRaisesFrom400On) {
  HeaderMultimap headers;
  headers.Add("X-Trace", "t");
  const struct {
    int status;
    bool raises;
  } cases[] = {{200, false}, {302, false}, {399, false}, {400, true}, {404, true}, {503, true}};
  for (const auto& c : cases) {
    Velmo::Client::ApiResponse<std::string> response(c.status, headers, "", "bad");
    // The factory returns its exception instead of throwing it, and a null pointer means the
    // status is accepted. The rows 399 and 400 pin the boundary.
    std::exception_ptr error = Configuration::DefaultExceptionFactory("Get", response);
    EXPECT_EQ(static_cast<bool>(error), c.raises) << c.status;
    if (!error) continue;
    try {
      std::rethrow_exception(error);
    } catch (const ApiException& exception) {
      EXPECT_EQ(exception.ErrorCode(), c.status);
      EXPECT_STREQ(exception.what(), "Error calling Get: bad");
      EXPECT_EQ(exception.ErrorContent(), "bad");
      ASSERT_NE(exception.Headers(), nullptr);
      EXPECT_EQ(*exception.Headers(), headers);
      EXPECT_FALSE(exception.InnerException());
    }
  }
}

TEST(ConfigurationTest, TheGlobalInstanceIsReplacedWhole) {
  auto replacement = std::make_shared<Configuration>();
  replacement->SetBasePath("https://replaced");
  {
    // The inner block ends the swap's lifetime, so the check after it sees the restored instance.
    GlobalSwap swap(replacement);
    EXPECT_EQ(GlobalConfiguration::Instance()->BasePath(), "https://replaced");
  }
  EXPECT_EQ(GlobalConfiguration::Instance()->BasePath(), "https://b.example.test");
}

TEST(ConfigurationTest, DebugReportNamesTheCopyAndItsVersions) {
  const std::string report = Configuration::ToDebugReport();
  EXPECT_NE(report.find("Velmo.TestB"), std::string::npos);
  EXPECT_NE(report.find("\n    OS: "), std::string::npos);
  const std::string tail = "    Version of the API: 2.0.0\n    SDK Package Version: 1.0.0\n";
  EXPECT_EQ(report.substr(report.size() - tail.size()), tail);
  // Two of the five line breaks belong to the tail compared above, which leaves three for
  // everything before it.
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 5);
}

}  // namespace
