/*
 * Checks where the tournament, leaderboard and game service copies of the client templates agree
 * and where they differ. FactsOf instantiates the same templates with one copy's Traits, feeds
 * them fixed inputs and collects the results in a CopyFacts, which the main test compares with a
 * written-out row for that copy. Replies come from a Recorder holding a canned body, and
 * NullsOutcome turns each decoding into a line of text. The other tests pin what the copies share,
 * the base of composed schemas, and what they must not share, their error types.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "api/client/model/DateTime.h"
#include "api/client/model/ModelBase.h"
#include "api/client/model/Uuid.h"
#include "api/competition/leaderboard/LeaderboardClient.h"
#include "api/competition/tournament/TournamentClient.h"
#include "api/game/GameClient.h"
#include "tests/support/ClientTestSupport.h"

namespace competition_copies {

// A reply record with one member of each value kind, read by every copy's transport.
#define VELMO_TEST_COMPETITION_PROBE_MEMBERS(X) \
  X(std::int32_t, Count, "count", Required)     \
  X(bool, Active, "active", Required)           \
  X(Uuid, Id, "id", Required)                   \
  X(DateTime, At, "at", Required)               \
  X(KindEnum, Kind, "kind", Required)

// None of the members is optional, so a null in the reply has no value of its own here: decoding
// must either fall back to a default or fail. The same member list goes to the macro in the class
// and to the one after it, so a new member is added in one place.
class Probe : public Velmo::Client::ModelBase<Probe> {
 public:
  enum class KindEnum { FIRST = 0, SECOND = 1, THIRD = 2 };
  // The parameter only selects the overload by its type, and its value is not used. As a friend
  // defined inside the class, the function is found through argument-dependent lookup on KindEnum.
  friend const Velmo::Client::EnumTable<KindEnum>& DescribeEnum(KindEnum) {
    using enum KindEnum;
    // A local static is built on the first call and lives to the end of the program, so the
    // returned reference stays valid.
    static const Velmo::Client::EnumTable<KindEnum> table("KindEnum",
                                                          {{FIRST, "FIRST"}, {SECOND, "SECOND"}, {THIRD, "THIRD"}});
    return table;
  }
  VELMO_MODEL(Probe, VELMO_TEST_COMPETITION_PROBE_MEMBERS)
};
VELMO_MODEL_DEFINITION(Probe, VELMO_TEST_COMPETITION_PROBE_MEMBERS)

namespace competition_copies_test {

namespace Tournament = Velmo::BTournamentApi::Client;
namespace Leaderboard = Velmo::BLeaderboardApi::Client;
namespace Game = Velmo::BGameApi::Client;
using testing_support::Recorder;

// The Accept value a copy's endpoint builds from a list of types ("none" when it sends none).
template <class Traits>
struct AcceptProbe : Velmo::Client::ApiAccessor<Traits> {
  using Velmo::Client::ApiAccessor<Traits>::ApiAccessor;
  std::string Accept(const std::vector<std::string>& types) {
    const Velmo::Client::Operation operation{.className = "P", .name = "Op", .verb = Velmo::Client::Verb::Get,
                                             .path = "/", .accepts = types};
    // The base class depends on Traits, so the inherited method is found only when named through
    // this.
    auto options = this->NewOptionsFor(operation);
    // Only the first header value is read, so an expected text with a comma, such as
    // "text/plain,application/xml", is one joined value and not two.
    return options.HeaderParameters.ContainsKey("Accept") ? options.HeaderParameters["Accept"].front() : "none";
  }
};

// What one copy makes of the same inputs.
struct CopyFacts {
  std::optional<std::string> basePath;
  std::vector<std::string> servers;
  std::string pastTheEnd;  // GetServerUrl at the first index past the end
  std::optional<std::string> userAgent;
  std::string heading;
  std::string versionLine;
  std::string acceptJsonAndText;
  std::string acceptTextAndXml;
  std::string defaultErrorMessage;
  // Whether the copy's ApiException can be built with an inner std::exception_ptr.
  bool innerErrorConstructor;
  std::string nulls;              // decoding of a body of nulls
  std::string nullsUnderDefaults;  // the same under the facade's JSON defaults
  std::string kindFromNumber;
};

// Fetches one Probe through a copy's client and gives the outcome as text: the member values, or
// the error code when decoding fails. Success and failure thus compare as plain strings. Only this
// copy's own ApiException is caught; another exception type escapes and fails the test.
template <class Traits>
std::string NullsOutcome(Recorder& recorder) {
  Velmo::Client::ApiClient<Traits> client(recorder.client, std::string("https://copy.test"), nullptr);
  try {
    // The star applies to the result of Data(), and auto makes probe a copy, so it outlives the
    // temporary response.
    auto probe = *client.template Get<Probe>("/probe", {}, std::make_shared<Velmo::Client::Configuration<Traits>>())
                      .Data();
    return "count " + std::to_string(probe.Count) + ", active " + (probe.Active ? "true" : "false") + ", id " +
           probe.Id.ToString() + ", at zero " + (probe.At.IsZero() ? "yes" : "no") + ", kind " +
           std::to_string(static_cast<int>(probe.Kind));
  } catch (const Velmo::Client::ApiException<Traits>& error) {
    return "ApiException " + std::to_string(error.ErrorCode());
  }
}

// Collects one copy's facts. The function returns a value, so its own checks must be EXPECTs: a
// googletest ASSERT needs a void function.
template <class Traits>
CopyFacts FactsOf() {
  using Configuration = Velmo::Client::Configuration<Traits>;
  const Configuration configuration;
  CopyFacts facts;
  facts.basePath = configuration.BasePath();
  for (const auto& server : configuration.Servers()) {
    facts.servers.push_back(server.Url);
    EXPECT_EQ(server.Description, "No description provided");
  }
  // The number of servers is the first invalid index: with the tournament copy's two servers this
  // asks for index 2.
  facts.pastTheEnd = testing_support::MessageOf([&] { configuration.GetServerUrl(facts.servers.size()); });
  facts.userAgent = configuration.UserAgent();
  const std::string report = Configuration::ToDebugReport();
  facts.heading = report.substr(0, report.find('\n'));
  // The line is cut from its indentation up to the line break. If the report lacked the line, find
  // would give npos and substr would throw std::out_of_range.
  const auto at = report.find("    Version of the API: ");
  facts.versionLine = report.substr(at, report.find('\n', at) - at);

  Recorder recorder;
  AcceptProbe<Traits> endpoint(recorder.client, std::string("https://copy.test"), nullptr);
  // The text type is given first on purpose. The tournament copy sends JSON alone, while the
  // others send both with JSON moved to the front. Without JSON, in the next call, the given order
  // stays.
  facts.acceptJsonAndText = endpoint.Accept({"text/plain", "application/json"});
  facts.acceptTextAndXml = endpoint.Accept({"text/plain", "application/xml"});
  EXPECT_EQ(endpoint.Accept({}), "none");

  facts.defaultErrorMessage = Velmo::Client::ApiException<Traits>().what();
  // Asked as a type trait because a direct call would not compile for the tournament copy, which
  // has no such constructor.
  facts.innerErrorConstructor =
      std::is_constructible_v<Velmo::Client::ApiException<Traits>, int, std::string, std::optional<std::string>,
                              std::optional<Velmo::Client::HeaderMultimap>, std::exception_ptr>;

  Recorder nulls = Recorder::Answering(R"({"count":null,"active":null,"id":null,"at":null,"kind":null})");
  facts.nulls = NullsOutcome<Traits>(nulls);
  {
    // The defaults object lives only in this block. The same recorder answers again, so the two
    // outcomes differ only by these defaults.
    testing_support::FacadeJsonDefaults defaults;
    facts.nullsUnderDefaults = NullsOutcome<Traits>(nulls);
  }
  // The kind arrives as the number 2, not as the text "THIRD", and must still decode.
  Recorder numbered = Recorder::Answering(
      R"({"count":3,"active":true,"id":"00000000-0000-0000-0000-00000000000a","at":"2024-01-15T13:45:30Z","kind":2})");
  facts.kindFromNumber = NullsOutcome<Traits>(numbered);
  return facts;
}

TEST(CompetitionCopiesTest, EachCopyDiffersOnlyWhereItsTraitsSay) {
  const std::string zero = "00000000-0000-0000-0000-000000000000";
  // What a body of nulls becomes when nulls are tolerated: each member at its zero value. The
  // tournament and leaderboard copies give this only under the facade's JSON defaults, while the
  // game service copy answers ApiException 500 in both cases.
  const std::string defaults = "count 0, active false, id " + zero + ", at zero yes, kind 0";
  const std::string kindTwo = "count 3, active true, id 00000000-0000-0000-0000-00000000000a, at zero no, kind 2";
  const struct {
    const char* name;
    CopyFacts facts;
    CopyFacts expected;
  } cases[] = {
      {"tournament", FactsOf<Tournament::Traits>(),
       {"https://tournament.api.velmo.games",
        {"https://tournament.api.velmo.games", "http://localhost:8080"},
        "Invalid index 2 when selecting the server. Must be less than 2.",
        "Velmo-Client-Generator%2F1.0.0%2Fcpp",
        "C++ SDK (Velmo.BTournamentApi) Debug Report:",
        "    Version of the API: 88.0.0",
        "application/json",
        "text/plain,application/xml",
        "Exception of type 'Velmo.BTournamentApi.Client.ApiException' was thrown.",
        false,
        "ApiException 500",
        defaults,
        kindTwo}},
      {"leaderboard", FactsOf<Leaderboard::Traits>(),
       {"https://leaderboard.api.velmo.games",
        {"https://leaderboard.api.velmo.games"},
        "Invalid index 1 when selecting the server. Must be less than 1.",
        "Velmo-Client-Generator/1.0.0/cpp",
        "C++ SDK (Velmo.BLeaderboardApi) Debug Report:",
        "    Version of the API: 1.4.7",
        "application/json,text/plain",
        "text/plain,application/xml",
        "Exception of type 'Velmo.BLeaderboardApi.Client.ApiException' was thrown.",
        true,
        "ApiException 500",
        defaults,
        kindTwo}},
      {"game service", FactsOf<Game::Traits>(),
       {"https://game.api.velmo.games",
        {"https://game.api.velmo.games"},
        "Invalid index 1 when selecting the server. Must be less than 1.",
        "Velmo-Client-Generator/1.0.0/cpp",
        "C++ SDK (Velmo.BGameApi) Debug Report:",
        "    Version of the API: 11.1.0",
        "application/json,text/plain",
        "text/plain,application/xml",
        "Exception of type 'Velmo.BGameApi.Client.ApiException' was thrown.",
        true,
        "ApiException 500",
        "ApiException 500",
        kindTwo}},
  };
  for (const auto& c : cases) {
    // The trace labels the comparisons below; the checks inside FactsOf already ran while the
    // table was being built.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.facts.basePath, c.expected.basePath);
    EXPECT_EQ(c.facts.servers, c.expected.servers);
    EXPECT_EQ(c.facts.pastTheEnd, c.expected.pastTheEnd);
    EXPECT_EQ(c.facts.userAgent, c.expected.userAgent);
    EXPECT_EQ(c.facts.heading, c.expected.heading);
    EXPECT_EQ(c.facts.versionLine, c.expected.versionLine);
    EXPECT_EQ(c.facts.acceptJsonAndText, c.expected.acceptJsonAndText);
    EXPECT_EQ(c.facts.acceptTextAndXml, c.expected.acceptTextAndXml);
    EXPECT_EQ(c.facts.defaultErrorMessage, c.expected.defaultErrorMessage);
    EXPECT_EQ(c.facts.innerErrorConstructor, c.expected.innerErrorConstructor);
    EXPECT_EQ(c.facts.nulls, c.expected.nulls);
    EXPECT_EQ(c.facts.nullsUnderDefaults, c.expected.nullsUnderDefaults);
    EXPECT_EQ(c.facts.kindFromNumber, c.expected.kindFromNumber);
  }
  // Index 1 is valid only for the tournament copy, the one with a second server.
  EXPECT_EQ(Tournament::Configuration().GetServerUrl(1), "http://localhost:8080");
}

// Both model namespaces name the one base of composed schemas, with its two decoder settings.
TEST(CompetitionCopiesTest, EachModelNamespaceNamesTheSharedSchemaBase) {
  using TournamentSchema = Velmo::BTournamentApi::Model::AbstractOpenAPISchema;
  using LeaderboardSchema = Velmo::BLeaderboardApi::Model::AbstractOpenAPISchema;
  // Checked at compile time, so a namespace that got its own base would stop the build.
  static_assert(std::is_same_v<TournamentSchema, Velmo::Client::AbstractOpenAPISchema>);
  static_assert(std::is_same_v<LeaderboardSchema, Velmo::Client::AbstractOpenAPISchema>);
  static_assert(std::is_abstract_v<TournamentSchema>);
  // The class is abstract, so its settings are read through static functions. Both aliases are one
  // type, so it does not matter which of them is used for which setting.
  EXPECT_TRUE(TournamentSchema::SerializerSettings().rejectUnknownMembers);
  EXPECT_FALSE(LeaderboardSchema::AdditionalPropertiesSerializerSettings().rejectUnknownMembers);
}

// The copies' error types are unrelated: a handler for one never catches another's.
TEST(CompetitionCopiesTest, ACopysHandlerNeverCatchesAnothersError) {
  // is_base_of also holds for a class and itself, so these lines rule out two copies sharing one
  // error type as well as inheritance.
  static_assert(!std::is_base_of_v<Tournament::ApiException, Leaderboard::ApiException>);
  static_assert(!std::is_base_of_v<Leaderboard::ApiException, Tournament::ApiException>);
  static_assert(!std::is_base_of_v<Game::ApiException, Leaderboard::ApiException>);
  bool caughtAsTournament = false;
  try {
    // The inner handler gets the first chance at the error. Only if it does not match does the
    // error reach the outer handler, where its code is checked.
    try {
      throw Leaderboard::ApiException(404, "x");
    } catch (const Tournament::ApiException&) {
      caughtAsTournament = true;
    }
  } catch (const Leaderboard::ApiException& error) {
    EXPECT_EQ(error.ErrorCode(), 404);
  }
  EXPECT_FALSE(caughtAsTournament);
}

}  // namespace
}  // namespace competition_copies
