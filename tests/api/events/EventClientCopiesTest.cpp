/*
 * Compares the four event clients, which share one configuration template but each bring their own
 * traits. The facts of each client are first gathered into a plain struct, so that clients of
 * different types can be checked in one table. The other tests show that the exception types are
 * unrelated and that merging configurations keeps the service path. The global configurations are
 * read as they are, so the expected values hold only while nothing in the process has replaced
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "api/client/ClientErrors.h"
#include "api/events/activity/ActivityClient.h"
#include "api/events/adevent/AdEventClient.h"
#include "api/events/externalevent/ExternalEventClient.h"
#include "api/events/level/LevelClient.h"
#include "tests/api/events/EventClientTestSupport.h"

namespace event_client_copies_test {

namespace Level = Velmo::BLevelApi::Client;
namespace Activity = Velmo::BActivityApi::Client;
namespace AdEvent = Velmo::BAdEventService::Client;
namespace External = Velmo::BExternalEventApi::Client;

// Holds plain values without a template parameter, which lets the results for different traits
// stand in one vector.
struct CopyFacts {
  std::string basePath;
  std::vector<std::string> serverUrls;
  std::string userAgent;
  std::string reportLine;
  std::string defaultBasePath;
  std::string secondServer;
};

// Gathers the values that differ between clients and checks on the way those that must be equal
// for all of them, so a failure here is reported while the table is being built.
template <class Traits>
CopyFacts FactsOf() {
  const Velmo::Client::Configuration<Traits> configuration;
  CopyFacts facts;
  // The marker keeps a null address apart from an empty one in the failure output.
  facts.basePath = configuration.BasePath().value_or("<null>");
  for (const auto& server : configuration.Servers()) {
    facts.serverUrls.push_back(server.Url);
    EXPECT_EQ(server.Description, "No description provided");
  }
  facts.userAgent = configuration.UserAgent().value_or("<null>");
  const std::string report = Velmo::Client::Configuration<Traits>::ToDebugReport();
  const auto at = report.find("    Version of the API: ");
  // Cuts out the single line from its leading blanks up to the line break, for example "
  // Version of the API: 19.0.0". If the label is missing the result is empty and the later
  // comparison fails.
  facts.reportLine = at == std::string::npos ? "" : report.substr(at, report.find('\n', at) - at);
  EXPECT_NE(report.find("    SDK Package Version: 1.0.0"), std::string::npos);
  facts.defaultBasePath = Velmo::Client::GlobalConfiguration<Traits>::Instance()->BasePath().value_or("<null>");
  // Each client lists two servers, so index 1 is the last valid one and 2 must be refused with a
  // message that gives both numbers.
  facts.secondServer = configuration.GetServerUrl(1);
  const auto bad =
      testing_support::ErrorOf<Velmo::Client::InvalidOperationError>([&] { configuration.GetServerUrl(2); });
  // The optional is tested first, so a call that did not throw fails the check without being
  // dereferenced.
  EXPECT_TRUE(bad && std::string(bad->what()) == "Invalid index 2 when selecting the server. Must be less than 2.");
  EXPECT_EQ(configuration.Timeout(), std::chrono::seconds(100));
  return facts;
}

TEST(EventClientCopiesTest, EachCopyHasItsOwnDefaults) {
  struct Case {
    const char* name;
    CopyFacts facts;
    std::string basePath;
    std::string secondServer;
    // A reference is enough here because it binds to the constants of the support header, which
    // outlive the table.
    const std::string& userAgent;
    std::string apiVersion;
  };
  // The activity client lists the same address twice, while the other three have the local one in
  // second place. Only the level client sends its user agent unescaped.
  const std::vector<Case> cases = {
      {"level", FactsOf<Level::Traits>(), "https://level.api.velmo.games", "http://localhost:8080",
       events_test::kUserAgentB, "114.0.0"},
      {"activity", FactsOf<Activity::Traits>(), "https://activity.api.velmo.games", "https://activity.api.velmo.games",
       events_test::kUserAgentA, "19.0.0"},
      {"ad events", FactsOf<AdEvent::Traits>(), "https://api.velmo.games/ad-events", "http://localhost:8080",
       events_test::kUserAgentA, "11.0.0"},
      {"external events", FactsOf<External::Traits>(), "https://external-events.api.velmo.games",
       "http://localhost:8080", events_test::kUserAgentA, "1.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.facts.basePath, c.basePath);
    // The global configuration has to start with the same address as a newly built one.
    EXPECT_EQ(c.facts.defaultBasePath, c.basePath);
    EXPECT_EQ(c.facts.serverUrls, (std::vector<std::string>{c.basePath, c.secondServer}));
    EXPECT_EQ(c.facts.secondServer, c.secondServer);
    EXPECT_EQ(c.facts.userAgent, c.userAgent);
    EXPECT_EQ(c.facts.reportLine, "    Version of the API: " + c.apiVersion);
  }
}

// A handler for one client's errors never catches another's, and only the level copy's error
// can carry an inner error.
TEST(EventClientCopiesTest, ErrorTypesAreDistinctPerCopy) {
  // A base class relation would let a handler for one client catch the errors of another, so it is
  // ruled out at compile time.
  static_assert(!std::is_base_of_v<AdEvent::ApiException, Level::ApiException>);
  static_assert(!std::is_base_of_v<Level::ApiException, External::ApiException>);
  static_assert(!std::is_base_of_v<Activity::ApiException, AdEvent::ApiException>);
  using Headers = std::optional<Velmo::Client::HeaderMultimap>;
  // The fifth argument is the inner error. The same argument list is refused for the ad event type
  // below, so the difference lies in that argument.
  static_assert(std::is_constructible_v<Level::ApiException, int, std::string, std::optional<std::string>, Headers,
                                        std::exception_ptr>);
  static_assert(!std::is_constructible_v<AdEvent::ApiException, int, std::string, std::optional<std::string>, Headers,
                                         std::exception_ptr>);
  bool caughtAsAdEvent = false;
  bool caughtAsLevel = false;
  try {
    // The inner handler gets the first chance. If the types were related it would take the
    // exception and the outer one would never run; as they are not, the exception passes through
    // to the level handler.
    try {
      throw Level::ApiException(500, "boom");
    } catch (const AdEvent::ApiException&) {
      caughtAsAdEvent = true;
    }
  } catch (const Level::ApiException& error) {
    caughtAsLevel = error.ErrorCode() == 500;
  }
  EXPECT_FALSE(caughtAsAdEvent);
  EXPECT_TRUE(caughtAsLevel);
}

// The ad-event copy's default configuration merged over its global one keeps "/ad-events".
TEST(EventClientCopiesTest, AdEventMergeKeepsTheServicePath) {
  // The merge takes the global configuration first and the new one second. Both hold the same
  // address, and the result must still include the path after the host.
  auto merged = AdEvent::Configuration::MergeConfigurations(AdEvent::GlobalConfiguration::Instance(),
                                                            std::make_shared<AdEvent::Configuration>());
  EXPECT_EQ(merged->BasePath(), "https://api.velmo.games/ad-events");
  EXPECT_NE(Level::GlobalConfiguration::Instance()->BasePath(), merged->BasePath());
}

}  // namespace
