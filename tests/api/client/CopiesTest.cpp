/*
 * Shows that client copies made from different traits are separate C++ types with their own static
 * state, although they share the response, header and HTTP types. Compile-time assertions on the
 * exception and configuration types stand beside runtime probes: exceptions thrown through nested
 * handlers, a global instance replaced in one copy, and requests captured by a RecordingHandler
 * instead of going out. The last test adds a traits type of its own to show that reading a JSON
 * null depends on the copy's traits and on a process-wide setting together.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "api/game/GameClient.h"
#include "platform/http/RecordingHandler.h"
#include "tests/api/client/TestClients.h"
#include "tests/support/ClientTestSupport.h"

namespace {

namespace A = Velmo::TestA::Client;
namespace B = Velmo::TestB::Client;

// Runs the action and tells which copy's handler caught what it threw.
template <class Action>
std::string CaughtBy(Action action) {
  // The handlers are nested so that A's gets the first chance; a B exception has to pass it
  // unhandled to reach the outer one. Any other exception leaves the function and fails the test.
  try {
    try {
      action();
    } catch (const A::ApiException&) {
      return "A";
    }
  } catch (const B::ApiException&) {
    return "B";
  }
  return "none";
}

TEST(CopiesTest, OneCopysHandlerNeverCatchesAnothersApiException) {
  static_assert(!std::is_same_v<A::ApiException, B::ApiException>);
  static_assert(!std::is_base_of_v<A::ApiException, B::ApiException>);
  static_assert(!std::is_base_of_v<B::ApiException, A::ApiException>);
  // A's configuration cannot be handed to code that expects B's, not even as a pointer to const. A
  // breach stops the build instead of failing a test.
  static_assert(!std::is_convertible_v<std::shared_ptr<A::Configuration>, std::shared_ptr<const B::Configuration>>);
  EXPECT_EQ(CaughtBy([] { throw B::ApiException(404, "b"); }), "B");
  EXPECT_EQ(CaughtBy([] { throw A::ApiException(404, "a"); }), "A");
  // The default factories raise their own copy's type.
  Velmo::Client::ApiResponse<std::string> notFound(404, Velmo::Client::HeaderMultimap(), "", "x");
  // The factory only returns an exception pointer, so it must be rethrown for a handler to be
  // chosen. Rethrowing a null pointer is undefined, which is why the response carries 404, a
  // status the factory turns into an error.
  EXPECT_EQ(CaughtBy([&] { std::rethrow_exception(B::Configuration::DefaultExceptionFactory("Get", notFound)); }), "B");
  EXPECT_EQ(CaughtBy([&] { std::rethrow_exception(A::Configuration::DefaultExceptionFactory("Get", notFound)); }), "A");
  EXPECT_STREQ(A::ApiException().what(), "Exception of type 'Velmo.TestA.Client.ApiException' was thrown.");
  // Generation A has no constructor with an inner error; generation B has.
  static_assert(!std::is_constructible_v<A::ApiException, int, std::string, std::optional<std::string>,
                                         std::optional<Velmo::Client::HeaderMultimap>, std::exception_ptr>);
  static_assert(std::is_constructible_v<B::ApiException, int, std::string, std::optional<std::string>,
                                        std::optional<Velmo::Client::HeaderMultimap>, std::exception_ptr>);
}

TEST(CopiesTest, EachCopyHasItsOwnGlobalInstanceAndRetryHook) {
  // A's pointer is kept to be put back at the end, the other two to compare by address and show
  // that replacing A's instance left them alone.
  auto savedA = A::GlobalConfiguration::Instance();
  auto savedB = B::GlobalConfiguration::Instance();
  auto savedGame = Velmo::BGameApi::Client::GlobalConfiguration::Instance();
  auto replaced = std::make_shared<A::Configuration>();
  replaced->SetBasePath("https://replaced.a");
  A::GlobalConfiguration::SetInstance(replaced);

  EXPECT_EQ(A::GlobalConfiguration::Instance()->BasePath(), "https://replaced.a");
  EXPECT_EQ(B::GlobalConfiguration::Instance(), savedB);
  EXPECT_EQ(B::GlobalConfiguration::Instance()->BasePath(), "https://b.example.test");
  EXPECT_EQ(Velmo::BGameApi::Client::GlobalConfiguration::Instance(), savedGame);
  // The checks above have to stay EXPECT: an ASSERT would return before this restore and leave the
  // replacement to later tests.
  A::GlobalConfiguration::SetInstance(savedA);

  EXPECT_FALSE(B::RetryConfiguration::AsyncRetryPolicy());
  EXPECT_FALSE(Velmo::BGameApi::Client::RetryConfiguration::AsyncRetryPolicy());
}

TEST(CopiesTest, TheGenerationShapesUserAgentAndAccept) {
  auto recorder = std::make_shared<http::RecordingHandler>();
  auto http = std::make_shared<http::HttpClient>(recorder);
  // Deriving from the accessor lets the test call NewOptionsFor and look at the chosen Accept
  // value without sending a request. "none" stands for a header that is absent, not empty.
  struct Probe : A::ApiAccessor {
    using A::ApiAccessor::ApiAccessor;
    std::string Accept(const std::vector<std::string>& types) {
      const Velmo::Client::Operation operation{.className = "P", .name = "Op", .verb = Velmo::Client::Verb::Get,
                                               .path = "/", .accepts = types};
      auto options = NewOptionsFor(operation);
      return options.HeaderParameters.ContainsKey("Accept") ? options.HeaderParameters["Accept"].front() : "none";
    }
  };
  struct ProbeB : B::ApiAccessor {
    using B::ApiAccessor::ApiAccessor;
    std::string Accept(const std::vector<std::string>& types) {
      const Velmo::Client::Operation operation{.className = "P", .name = "Op", .verb = Velmo::Client::Verb::Get,
                                               .path = "/", .accepts = types};
      auto options = NewOptionsFor(operation);
      return options.HeaderParameters.ContainsKey("Accept") ? options.HeaderParameters["Accept"].front() : "none";
    }
  };
  Probe a(http, std::string("https://a"), nullptr);
  ProbeB b(http, std::string("https://b"), nullptr);
  // Generation A answers a listed application/json, in whatever case, with that one type in lower
  // case, and otherwise joins the list in its given order. Generation B keeps every type and its
  // spelling but moves JSON types to the front, and counts application/problem+json among them,
  // which A does not. An empty list gives no header in either.
  const struct {
    std::vector<std::string> types;
    const char* a;
    const char* b;
  } cases[] = {
      {{"text/plain", "Application/JSON"}, "application/json", "Application/JSON,text/plain"},
      {{"text/plain", "application/problem+json"}, "text/plain,application/problem+json",
       "application/problem+json,text/plain"},
      {{}, "none", "none"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(a.Accept(c.types), c.a);
    EXPECT_EQ(b.Accept(c.types), c.b);
  }

  A::ApiClient(http, std::string("https://a"), nullptr).Get<std::string>("/x", {}, std::make_shared<A::Configuration>());
  // front() also fixes the position: User-Agent is the first header of the request.
  EXPECT_EQ(recorder->LastRequest().Headers.front(),
            (std::pair<std::string, std::string>{"User-Agent", "Velmo-Client-Generator%2F1.0.0%2Fcpp"}));
  B::ApiClient(http, std::string("https://b"), nullptr).Get<std::string>("/x", {}, std::make_shared<B::Configuration>());
  EXPECT_EQ(recorder->LastRequest().Headers.front(),
            (std::pair<std::string, std::string>{"User-Agent", "Velmo-Client-Generator/1.0.0/cpp"}));
}

// A copy whose traits ask for it reads a JSON null for a value member as the member's default
// once the process-wide defaults omit nulls; every other copy keeps refusing such a body.
struct NullKeepingTraits {
  static constexpr std::string_view kName = "Velmo.TestNull";
  static constexpr Velmo::Client::Generation kGeneration = Velmo::Client::Generation::B;
  static constexpr std::string_view kApiVersion = "1.0.0";
  // The opt-in has no effect alone; the first check of the test below still expects a refusal with
  // these traits.
  static constexpr bool kNullRuleAppliesToReading = true;
  static std::string DefaultBasePath() { return "https://null.example.test"; }
};

// Turns success and failure into one string, so each combination of traits and defaults is a
// single comparison.
template <class Traits>
std::string LevelOfNull(const std::shared_ptr<http::HttpClient>& http) {
  Velmo::Client::ApiClient<Traits> client(http, std::string("https://x"), nullptr);
  try {
    // The client's type depends on Traits, so the word template is needed; without it the compiler
    // would read the following < as less-than.
    auto profile = client.template Get<Velmo::TestB::Model::Profile>(
        "/p", {}, std::make_shared<Velmo::Client::Configuration<Traits>>());
    return "level " + std::to_string(profile.Data()->Level);
  } catch (const Velmo::Client::ApiException<Traits>& error) {
    return "ApiException " + std::to_string(error.ErrorCode());
  }
}

TEST(CopiesTest, TraitsDecideWhetherANullValueKeepsTheDefault) {
  auto recorder = std::make_shared<http::RecordingHandler>([](const http::HttpRequestMessage&) {
    http::HttpResponseMessage answer;
    answer.Body = R"({"name":"Ann","level":null})";
    return answer;
  });
  auto http = std::make_shared<http::HttpClient>(recorder);
  // All five calls receive the same answer and one of them succeeds, so the 500 comes from
  // refusing the null level while reading the body, not from the exchange.
  EXPECT_EQ(LevelOfNull<NullKeepingTraits>(http), "ApiException 500");
  EXPECT_EQ(LevelOfNull<B::Traits>(http), "ApiException 500");
  // The position matters: the two checks above run without these defaults and the three below with
  // them. Moved to the top, it would turn the first expected refusal into "level 0".
  testing_support::FacadeJsonDefaults defaults;
  EXPECT_EQ(LevelOfNull<NullKeepingTraits>(http), "level 0");
  EXPECT_EQ(LevelOfNull<B::Traits>(http), "ApiException 500");
  EXPECT_EQ(LevelOfNull<A::Traits>(http), "ApiException 500");
}

}  // namespace
