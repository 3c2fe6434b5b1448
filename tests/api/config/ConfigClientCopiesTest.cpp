/*
 * Compares three client copies (config, cross-promotion and game) that are instantiated from the
 * same templates with different traits. FactsOf turns one traits type into plain strings and
 * numbers, so a single table can hold the expected differences and one loop can check all three
 * copies. AcceptProbe reaches the accessor's Accept choice without calling an endpoint. The second
 * test shows that the copies stay apart: static assertions cover their types, a nested try covers
 * exception matching, and a swap of the config copy's global configuration covers shared state.
 * That swap has to be undone at the end, because the instance outlives the test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "api/client/ClientErrors.h"
#include "api/config/configservice/ConfigClient.h"
#include "api/config/crosspromotion/CrossPromotionClient.h"
#include "api/game/GameClient.h"
#include "tests/support/ClientTestSupport.h"

namespace config_client_copies_test {

namespace ConfigCopy = Velmo::BConfigApi::Client;
namespace CrossCopy = Velmo::BCrossPromotionApi::Client;
namespace GameCopy = Velmo::BGameApi::Client;
using Velmo::Client::InvalidOperationError;
using Velmo::Client::ServerConfiguration;
using Velmo::Client::ServerVariable;
using Velmo::Client::StringMap;

// The Accept value an endpoint of the copy sends for a list of accepted types.
template <class Traits>
class AcceptProbe : public Velmo::Client::ApiAccessor<Traits> {
 public:
  // The accessor is given a base path to construct with, but AcceptFor stops at the request
  // options and makes no call to this address.
  AcceptProbe() : Velmo::Client::ApiAccessor<Traits>(std::optional<std::string>("http://127.0.0.1:9")) {}
  std::string AcceptFor(std::vector<std::string> types) const {
    const Velmo::Client::Operation operation{.className = "Probe",
                                             .name = "Probe",
                                             .verb = Velmo::Client::Verb::Get,
                                             .path = "/",
                                             .accepts = std::move(types)};
    // NewOptionsFor is reached through this because the base class depends on Traits, so an
    // unqualified name would not be looked up in it.
    const auto options = this->NewOptionsFor(operation);
    const auto* values = options.HeaderParameters.TryGetValue("Accept");
    // A missing header gives "(none)", which keeps "no Accept sent" distinct from an empty value.
    // If the header had several values, this would report just the first.
    return values == nullptr ? "(none)" : values->front();
  }
};

// What a copy shows of itself through its default configuration, an endpoint's Accept choice and
// its server lookup.
struct CopyFacts {
  std::string basePath;
  std::vector<std::string> serverUrls;
  std::string userAgent;
  std::chrono::milliseconds timeout{};
  std::string report;
  // One entry for each list of types in FactsOf, in the same order; kAcceptsA and kAcceptsB must
  // follow that order too.
  std::vector<std::string> accepts;
  // Either the resolved URL or the error message, so successful and refused lookups can be
  // compared in the same way.
  std::vector<std::string> lookups;
};

// Collects the facts of one copy from two configurations: an untouched one for the defaults and a
// second one whose servers are replaced. Keeping them apart stops the templated server from
// showing up in serverUrls or basePath.
template <class Traits>
CopyFacts FactsOf() {
  const Velmo::Client::Configuration<Traits> defaults;
  CopyFacts facts;
  facts.basePath = defaults.BasePath().value_or("(null)");
  for (const auto& server : defaults.Servers()) facts.serverUrls.push_back(server.Url);
  facts.userAgent = defaults.UserAgent().value_or("(null)");
  facts.timeout = std::chrono::duration_cast<std::chrono::milliseconds>(defaults.Timeout());
  facts.report = Velmo::Client::Configuration<Traits>::ToDebugReport();

  const AcceptProbe<Traits> probe;
  // The lists cover JSON in second place, JSON in capitals, no JSON at all, and no types. The
  // first two separate the copies; the last two give the same result in all three.
  for (const auto& types : std::vector<std::vector<std::string>>{{"text/event-stream", "application/json"},
                                                                  {"text/event-stream", "APPLICATION/JSON"},
                                                                  {"text/event-stream", "multipart/form-data"},
                                                                  {}})
    facts.accepts.push_back(probe.AcceptFor(types));

  Velmo::Client::Configuration<Traits> templated;
  // The region variable has a list of allowed values, while ver has none (nullopt). That is why 7
  // is accepted for ver although its default is 2, but ap is refused for region.
  templated.SetServers(std::vector<ServerConfiguration>{
      {"https://{region}.config.example.test/v{ver}", "templated",
       std::vector<std::pair<std::string, ServerVariable>>{{"region", {"eu", std::vector<std::string>{"eu", "us"}}},
                                                           {"ver", {"2", std::nullopt}}}}});
  const StringMap version{{"ver", "7"}};
  const StringMap region{{"region", "us"}};
  const StringMap outside{{"region", "ap"}};
  // Both returns must have the type std::string, or the lambda's return type could not be deduced.
  // An exception of another type is not turned into text and fails the test.
  const auto lookup = [&](int index, const StringMap* variables) {
    try {
      return templated.GetServerUrl(index, variables);
    } catch (const InvalidOperationError& error) {
      return std::string(error.what());
    }
  };
  // The order is fixed by the indexes used in the test: no variables, ver=7, region=us, region=ap,
  // then index 1 and index -1 against a list of one server. A variable that is not given falls
  // back to its default, so ver=7 alone still resolves region to eu.
  facts.lookups = {lookup(0, nullptr), lookup(0, &version), lookup(0, &region), lookup(0, &outside),
                   lookup(1, nullptr), lookup(-1, nullptr)};
  return facts;
}

TEST(ConfigClientCopiesTest, EachCopyShowsItsDefaultsAcceptChoiceAndServerLookup) {
  // With these expectations JSON displaces the other types and is sent in lower case, even when
  // the endpoint lists it as APPLICATION/JSON. Without JSON the types are joined by commas in
  // their given order.
  const std::vector<std::string> kAcceptsA = {"application/json", "application/json",
                                              "text/event-stream,multipart/form-data", "(none)"};
  // Here JSON is moved to the front but the other types stay, and its spelling is kept:
  // text/event-stream plus APPLICATION/JSON becomes "APPLICATION/JSON,text/event-stream".
  const std::vector<std::string> kAcceptsB = {"application/json,text/event-stream",
                                              "APPLICATION/JSON,text/event-stream",
                                              "text/event-stream,multipart/form-data", "(none)"};
  const struct {
    const char* name;
    CopyFacts facts;
    std::string basePath;
    std::string userAgent;
    std::string apiVersion;
    // A reference to one of the two vectors above, which therefore have to be declared before the
    // table and outlive it.
    const std::vector<std::string>& accepts;
  } copies[] = {
      {"Velmo.BConfigApi", FactsOf<ConfigCopy::Traits>(), "https://config.api.velmo.games",
       "Velmo-Client-Generator%2F1.0.0%2Fcpp", "21.0.0", kAcceptsA},
      {"Velmo.BCrossPromotionApi", FactsOf<CrossCopy::Traits>(), "https://cross-promotion.api.velmo.games",
       "Velmo-Client-Generator%2F1.0.0%2Fcpp", "1.2.5", kAcceptsA},
      {"Velmo.BGameApi", FactsOf<GameCopy::Traits>(), "https://game.api.velmo.games",
       "Velmo-Client-Generator/1.0.0/cpp", "11.1.0", kAcceptsB},
  };
  for (const auto& copy : copies) {
    SCOPED_TRACE(copy.name);
    EXPECT_EQ(copy.facts.basePath, copy.basePath);
    // The default server list holds exactly one entry, equal to the base path.
    EXPECT_EQ(copy.facts.serverUrls, std::vector<std::string>{copy.basePath});
    EXPECT_EQ(copy.facts.userAgent, copy.userAgent);
    EXPECT_EQ(copy.facts.timeout, std::chrono::seconds(100));
    // The opening parenthesis and the line feed pin the whole name, so a longer name ending or
    // starting the same way would not match.
    EXPECT_NE(copy.facts.report.find(std::string("(") + copy.name + ") Debug Report:\n"), std::string::npos);
    EXPECT_NE(copy.facts.report.find("\n    Version of the API: " + copy.apiVersion +
                                     "\n    SDK Package Version: 1.0.0\n"),
              std::string::npos)
        << copy.facts.report;
    EXPECT_EQ(copy.facts.accepts, copy.accepts);
    // The lookup is the same in every copy: defaults, a given value, a value outside the
    // allowed list, and indexes past either end.
    ASSERT_EQ(copy.facts.lookups.size(), 6u);
    EXPECT_EQ(copy.facts.lookups[0], "https://eu.config.example.test/v2");
    EXPECT_EQ(copy.facts.lookups[1], "https://eu.config.example.test/v7");
    EXPECT_EQ(copy.facts.lookups[2], "https://us.config.example.test/v2");
    // rfind with position 0 can match at the start alone, so this is a prefix test. The list of
    // allowed values that follows in the message is left uncompared.
    EXPECT_EQ(copy.facts.lookups[3].rfind("The variable `region` in the server URL has invalid value #ap. Must be ", 0),
              0u)
        << copy.facts.lookups[3];
    EXPECT_EQ(copy.facts.lookups[4], "Invalid index 1 when selecting the server. Must be less than 1.");
    EXPECT_EQ(copy.facts.lookups[5], "Invalid index -1 when selecting the server. Must be less than 1.");
  }
}

// One copy's errors and global configuration are never another's; only the game copy's error can
// carry an inner error.
TEST(ConfigClientCopiesTest, CopiesShareNoErrorTypeAndNoGlobalConfiguration) {
  // is_base_of also holds for a class and itself, so these assertions rule out a shared exception
  // type as well as inheritance.
  static_assert(!std::is_base_of_v<ConfigCopy::ApiException, CrossCopy::ApiException>);
  static_assert(!std::is_base_of_v<CrossCopy::ApiException, ConfigCopy::ApiException>);
  static_assert(!std::is_base_of_v<GameCopy::ApiException, ConfigCopy::ApiException>);
  // Shared pointers convert when their raw pointers do, so this fails to compile if the two
  // configurations become one type or the first publicly derives from the second.
  static_assert(!std::is_convertible_v<std::shared_ptr<const ConfigCopy::Configuration>,
                                       std::shared_ptr<const CrossCopy::Configuration>>);
  using Headers = std::optional<Velmo::Client::HeaderMultimap>;
  static_assert(!std::is_constructible_v<ConfigCopy::ApiException, int, std::string, std::optional<std::string>,
                                         Headers, std::exception_ptr>);
  static_assert(!std::is_constructible_v<CrossCopy::ApiException, int, std::string, std::optional<std::string>,
                                         Headers, std::exception_ptr>);
  static_assert(std::is_constructible_v<GameCopy::ApiException, int, std::string, std::optional<std::string>,
                                        Headers, std::exception_ptr>);

  // The inner handler comes first. If the two exception types were the same or related by
  // inheritance in that direction, it would return "config"; as they are separate, the exception
  // passes on to the outer handler.
  const auto caughtAs = [] {
    try {
      try {
        throw CrossCopy::ApiException(404, "Error calling FindAll: ");
      } catch (const ConfigCopy::ApiException&) {
        return std::string("config");
      }
    } catch (const CrossCopy::ApiException& error) {
      return "cross-promotion " + std::to_string(error.ErrorCode());
    }
  };
  EXPECT_EQ(caughtAs(), "cross-promotion 404");

  // Kept so that the process-wide instance can be put back for tests that run later. The checks in
  // between are EXPECT, not ASSERT, so a failed comparison still reaches the restoring call.
  const auto saved = ConfigCopy::GlobalConfiguration::Instance();
  auto replaced = std::make_shared<ConfigCopy::Configuration>();
  replaced->SetBasePath("http://127.0.0.1:1");
  ConfigCopy::GlobalConfiguration::SetInstance(replaced);
  EXPECT_EQ(ConfigCopy::GlobalConfiguration::Instance()->BasePath(), "http://127.0.0.1:1");
  EXPECT_EQ(CrossCopy::GlobalConfiguration::Instance()->BasePath(), "https://cross-promotion.api.velmo.games");
  EXPECT_EQ(GameCopy::GlobalConfiguration::Instance()->BasePath(), "https://game.api.velmo.games");
  ConfigCopy::GlobalConfiguration::SetInstance(saved);
}

}  // namespace
