#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "api/client/Operation.h"
#include "api/client/OperationEntry.h"
#include "tests/api/client/TestClients.h"

namespace {
using Velmo::Client::AcceptSelection;
using Velmo::Client::Argument;
using Velmo::Client::BuildRequestOptions;
using Velmo::Client::Identity;
using Velmo::Client::Operation;
using Velmo::Client::Place;
using Velmo::Client::RequestOptions;
using Velmo::Client::Verb;
using Configuration = Velmo::TestB::Client::Configuration;

struct Raised : std::runtime_error {
  Raised(int status, const std::string& message) : std::runtime_error(message), status(status) {}
  int status;
};
[[noreturn]] void Raise(int status, const std::string& message) { throw Raised(status, message); }

const Operation kSearch{.className = "SearchApi",
                        .name = "Search",
                        .verb = Verb::Post,
                        .path = "/v1/{teamId}/search",
                        .parameters = {{"teamId", Place::Path, true},
                                       {"text", Place::Query, true},
                                       {"limit", Place::Query},
                                       {"tags", Place::Query},
                                       {"traceId", Place::Header, false, "X-Trace"},
                                       {"body", Place::Body, true}},
                        .contentTypes = {"application/json"},
                        .identity = Identity::GameIdAndBearer};

std::vector<std::pair<std::string, std::string>> HeadersOf(const RequestOptions& options) {
  std::vector<std::pair<std::string, std::string>> headers;
  for (const auto& [name, values] : options.HeaderParameters)
    for (const auto& value : values) headers.emplace_back(name, value);
  return headers;
}

RequestOptions Build(const Operation& operation, std::initializer_list<Argument> arguments,
                     const Configuration& configuration = Configuration()) {
  return BuildRequestOptions(operation, arguments, configuration, AcceptSelection::JsonFirst, &Raise);
}

TEST(OperationTest, ParametersGoToTheirPlacesInDeclarationOrderAndAbsentOptionalsStayOut) {
  Configuration configuration;
  configuration.SetApiKeyPrefix(Velmo::Client::StringMap{{"X-GAME-ID", "G1"}});
  configuration.SetAccessToken("tok");
  const std::optional<std::string> team = "t/1";
  const std::optional<std::string> text = "a b";
  const std::optional<std::int32_t> noLimit;
  const std::vector<std::string> tags = {"x", "y"};
  const std::optional<std::string> trace = "tr";
  const std::optional<Velmo::TestB::Model::Profile> body = Velmo::TestB::Model::Profile("ann", 1);

  RequestOptions options = Build(kSearch, {team, text, noLimit, tags, trace, body}, configuration);

  ASSERT_NE(options.PathParameters.Find("teamId"), nullptr);
  EXPECT_EQ(*options.PathParameters.Find("teamId"), "t/1");
  std::vector<std::pair<std::string, std::string>> query;
  for (const auto& [name, values] : options.QueryParameters)
    for (const auto& value : values) query.emplace_back(name, value);
  EXPECT_EQ(query, (std::vector<std::pair<std::string, std::string>>{{"text", "a b"}, {"tags", "x,y"}}));
  EXPECT_EQ(HeadersOf(options), (std::vector<std::pair<std::string, std::string>>{
                                    {"Content-Type", "application/json"},
                                    {"Accept", "application/json"},
                                    {"X-Trace", "tr"},
                                    {"X-GAME-ID", "G1 "},
                                    {"Authorization", "Bearer tok"}}));
  EXPECT_TRUE(options.Data.HasValue());
}

TEST(OperationTest, TheFirstMissingRequiredParameterIsRefusedWithItsNameClassAndOperation) {
  const std::optional<std::string> none;
  const std::optional<std::string> some = "x";
  const std::optional<Velmo::TestB::Model::Profile> noBody;
  const struct {
    std::optional<std::string> team, text;
    const char* expected;
  } cases[] = {
      {none, none, "Missing required parameter 'teamId' when calling SearchApi->Search"},
      {some, none, "Missing required parameter 'text' when calling SearchApi->Search"},
      {some, some, "Missing required parameter 'body' when calling SearchApi->Search"},
  };
  for (const auto& c : cases) {
    try {
      Build(kSearch, {c.team, c.text, none, std::vector<std::string>{}, none, noBody});
      ADD_FAILURE() << c.expected;
    } catch (const Raised& error) {
      EXPECT_EQ(error.status, 400);
      EXPECT_STREQ(error.what(), c.expected);
    }
  }
  // An empty text is present.
  EXPECT_NO_THROW(Build(kSearch, {std::optional<std::string>(""), std::optional<std::string>(""), none,
                                  std::vector<std::string>{}, none,
                                  std::optional<Velmo::TestB::Model::Profile>(Velmo::TestB::Model::Profile("a"))}));
}

// An upload: query values and a file part, the multipart type chosen over the octet stream.
TEST(OperationTest, AFileGoesToItsPartAndAMissingOneIsRefused) {
  const Operation upload{.className = "FilesApi",
                         .name = "Upload",
                         .verb = Verb::Post,
                         .path = "/v1/files",
                         .parameters = {{"name", Place::Query, true}, {"file", Place::File, true, "upload"}},
                         .contentTypes = {"multipart/form-data", "application/octet-stream"}};
  const std::optional<std::string> name = "a b";
  const std::optional<Velmo::Client::FileParameter> file =
      Velmo::Client::FileParameter("f.txt", "text/plain", std::make_shared<std::istringstream>("x"));

  RequestOptions options = Build(upload, {name, file});

  EXPECT_EQ(HeadersOf(options), (std::vector<std::pair<std::string, std::string>>{
                                    {"Content-Type", "multipart/form-data"}, {"Accept", "application/json"}}));
  ASSERT_TRUE(options.QueryParameters.ContainsKey("name"));
  EXPECT_FALSE(options.QueryParameters.ContainsKey("upload"));
  const auto* parts = options.FileParameters.TryGetValue("upload");
  ASSERT_NE(parts, nullptr);
  ASSERT_EQ(parts->size(), 1u);
  EXPECT_EQ(parts->front().Name, "f.txt");
  EXPECT_EQ(parts->front().Content, file->Content);
  EXPECT_FALSE(options.Data.HasValue());

  try {
    Build(upload, {name, std::optional<Velmo::Client::FileParameter>()});
    ADD_FAILURE() << "a missing file was accepted";
  } catch (const Raised& error) {
    EXPECT_STREQ(error.what(), "Missing required parameter 'file' when calling FilesApi->Upload");
  }
}

TEST(OperationTest, IdentitySchemesReadTheConfiguration) {
  const struct {
    Identity identity;
    bool withValues;
    std::vector<std::pair<std::string, std::string>> expected;
  } cases[] = {
      {Identity::None, true, {}},
      {Identity::GameId, true, {{"X-GAME-ID", "G1"}}},
      {Identity::GameIdAndBearer, true, {{"X-GAME-ID", "G1"}, {"Authorization", "Bearer tok"}}},
      {Identity::GameIdAndBearer, false, {}},
      {Identity::BuildKey, true, {{"X-BUILD-KEY", "B1"}}},
      {Identity::Basic, true, {{"Authorization", "Basic dXNlcjo="}}},
      {Identity::Basic, false, {}},
  };
  for (const auto& c : cases) {
    Configuration configuration;
    if (c.withValues) {
      configuration.AddApiKey("X-GAME-ID", "G1");
      configuration.AddApiKey("X-BUILD-KEY", "B1");
      configuration.SetAccessToken("tok");
      configuration.SetUsername("user");
    } else {
      configuration.SetAccessToken("");
      configuration.SetPassword("");
    }
    const Operation operation{.className = "C", .name = "Op", .verb = Verb::Get, .path = "/", .identity = c.identity,
                              .accepts = {}};
    EXPECT_EQ(HeadersOf(Build(operation, {}, configuration)), c.expected) << static_cast<int>(c.identity);
  }
}

TEST(OperationTest, ATokenProviderIsReadWhenEachRequestIsBuiltAndSurvivesAMerge) {
  std::string token = "first";
  auto own = std::make_shared<Configuration>();
  own->SetAccessToken("stale");
  own->SetAccessTokenProvider([&token] { return token; });
  auto merged = Configuration::MergeConfigurations(std::make_shared<Configuration>(), own);
  const Operation operation{.className = "C", .name = "Op", .verb = Verb::Get, .path = "/",
                            .identity = Identity::GameIdAndBearer, .accepts = {}};

  using Headers = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(HeadersOf(Build(operation, {}, *merged)), (Headers{{"Authorization", "Bearer first"}}));
  token = "saved later";
  EXPECT_EQ(HeadersOf(Build(operation, {}, *merged)), (Headers{{"Authorization", "Bearer saved later"}}));
  token = "";
  EXPECT_EQ(HeadersOf(Build(operation, {}, *merged)), Headers{});
}


// A call that does not match its description is a fault of the calling code: refused before
// anything is built, never sent with parameters dropped or left unfilled.
TEST(OperationTest, AnArgumentListOfAnotherLengthThanTheDescriptionIsALogicError) {
  const std::optional<std::string> text = "x";
  const std::optional<Velmo::TestB::Model::Profile> body = Velmo::TestB::Model::Profile("a");
  const std::vector<std::string> tags;
  const struct {
    std::function<void()> call;
    const char* expected;
  } cases[] = {
      {[&] { Build(kSearch, {text, text}); }, "SearchApi->Search takes 6 arguments, not 2"},
      {[&] { Build(kSearch, {}); }, "SearchApi->Search takes 6 arguments, not 0"},
      {[&] { Build(kSearch, {text, text, text, tags, text, body, text}); }, "SearchApi->Search takes 6 arguments, not 7"},
  };
  for (const auto& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.expected;
    } catch (const std::logic_error& error) {
      EXPECT_STREQ(error.what(), c.expected);
    }
  }
}

// What an entry leaves out comes from its endpoint's defaults: the identity always, the body's
// content types only for an operation with a body.
TEST(OperationTest, AnEntryTakesItsEndpointsDefaultsWhereItDoesNotOverrideThem) {
  using Velmo::Client::Describe;
  using Velmo::Client::EndpointDefaults;
  using Velmo::Client::OperationOverrides;
  using Velmo::Client::Parameter;
  using Strings = std::vector<std::string>;
  const Parameter body{"body", Place::Body, true};
  const Parameter query{"q", Place::Query};
  const EndpointDefaults standard;
  const EndpointDefaults buildKey{.identity = Identity::BuildKey};
  const struct {
    OperationOverrides overrides;
    const EndpointDefaults& defaults;
    std::vector<Parameter> parameters;
    Identity identity;
    Strings contentTypes;
    Strings accepts;
  } cases[] = {
      {{}, standard, {query}, Identity::GameIdAndBearer, {}, {"application/json"}},
      {{}, standard, {query, body}, Identity::GameIdAndBearer, {"application/json"}, {"application/json"}},
      {{}, buildKey, {}, Identity::BuildKey, {}, {"application/json"}},
      {{.identity = Identity::None}, buildKey, {body}, Identity::None, {"application/json"}, {"application/json"}},
      {{.contentTypes = {"application/x-www-form-urlencoded"}}, standard, {{"f", Place::Form}},
       Identity::GameIdAndBearer, {"application/x-www-form-urlencoded"}, {"application/json"}},
      {{.accepts = {"application/json", "text/event-stream"}}, standard, {}, Identity::GameIdAndBearer, {},
       {"application/json", "text/event-stream"}},
  };
  for (const auto& c : cases) {
    const Operation operation = Describe("C", "Op", Verb::Put, "/v1/x", c.overrides, c.defaults, c.parameters);
    EXPECT_EQ(operation.className, "C");
    EXPECT_EQ(operation.name, "Op");
    EXPECT_EQ(operation.verb, Verb::Put);
    EXPECT_EQ(operation.path, "/v1/x");
    EXPECT_EQ(operation.parameters.size(), c.parameters.size());
    EXPECT_EQ(operation.identity, c.identity);
    EXPECT_EQ(operation.contentTypes, c.contentTypes);
    EXPECT_EQ(operation.accepts, c.accepts);
  }
}

// The places an entry names and the checks that keep a wrong entry from compiling.
using Velmo::Client::EntryPlaces;
using Velmo::Client::HasAtMostOneBody;
using Velmo::Client::PathMatchesParameters;
using Text = std::optional<std::string>;
static_assert(EntryPlaces<Text>::Path.Named("id").required, "a path parameter is always required");
static_assert(!EntryPlaces<Text>::Query.Named("q").required && EntryPlaces<Text>::Query.Required().Named("q").required);
static_assert(EntryPlaces<Text>::Form.As("grant_type").Named("grantType").WireName() == "grant_type");
static_assert(EntryPlaces<std::optional<Velmo::Client::FileParameter>>::File &&
              !EntryPlaces<std::optional<Velmo::Client::FileParameter>>::Query && !EntryPlaces<Text>::File);
static_assert(EntryPlaces<Text>::Body && !EntryPlaces<std::unique_ptr<int>>::Body);
static_assert(PathMatchesParameters("/v1/{team}/x/{id}", {EntryPlaces<Text>::Path.Named("id"),
                                                         EntryPlaces<Text>::Path.As("team").Named("teamId"),
                                                         EntryPlaces<Text>::Query.Named("team")}));
static_assert(!PathMatchesParameters("/v1/{id}", {}), "a placeholder without its parameter");
static_assert(!PathMatchesParameters("/v1", {EntryPlaces<Text>::Path.Named("id")}), "a parameter without its placeholder");
static_assert(!PathMatchesParameters("/v1/{id}", {EntryPlaces<Text>::Path.Named("id"), EntryPlaces<Text>::Path.Named("id")}));
static_assert(!PathMatchesParameters("/v1/{id", {EntryPlaces<Text>::Path.Named("id")}), "an unclosed placeholder");
static_assert(HasAtMostOneBody({EntryPlaces<Text>::Body.Named("a")}) &&
              !HasAtMostOneBody({EntryPlaces<Text>::Body.Named("a"), EntryPlaces<Text>::Body.Named("b")}));
}  // namespace
