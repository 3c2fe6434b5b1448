#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/client/JsonCodec.h"
#include "tests/support/ClientTestSupport.h"

// What the tournament and leaderboard client tests share: compact JSON of a model, decoding, and
// an endpoint fixture that runs a table of exchanges against the loopback server.
namespace competition_test {

template <class T>
std::string Compact(const T& model) {
  return Velmo::Client::CustomJsonCodec().Serialize(model);
}
template <class T>
T Decode(const std::string& body) {
  return Velmo::Client::CustomJsonCodec().Deserialize<T>(body);
}

// Model tests run under the JSON defaults the back-end facade sets (null members left out).
class CompetitionModelTest : public ::testing::Test {
 protected:
  testing_support::FacadeJsonDefaults jsonDefaults_;
};

// One exchange of an endpoint table: what the service must receive and the call that sends it
// (and checks the decoded answer) on endpoint objects Apis.
template <class Apis>
struct Exchange {
  const char* label;
  const char* method;
  std::string path;    // decoded, as the server routes it
  std::string target;  // as sent, escaped, with the query
  bool credentials;    // game id and bearer token
  std::optional<std::string> body;  // exact JSON sent; none: no body and no Content-Type
  testing_support::Reply reply;
  std::function<void(Apis&)> call;
};

class CompetitionEndpointTest : public testing_support::LoopbackEndpointTest {
 protected:
  static constexpr const char* kToken = "tok-1";
  static constexpr const char* kGameId = "game-1";

  // The configuration the back-end session builds (token and game id), towards the loopback server.
  template <class Configuration>
  std::shared_ptr<const Configuration> SessionConfiguration() const {
    return ServerConfiguration<Configuration>(kToken, kGameId);
  }

  // Routes each exchange's reply, makes fresh endpoint objects, runs the call and checks every
  // request it sent: method, raw target, Accept, identity headers and body.
  template <class Apis>
  void ExpectExchanges(const std::vector<Exchange<Apis>>& exchanges, const std::function<Apis()>& makeApis) {
    for (const Exchange<Apis>& exchange : exchanges) {
      SCOPED_TRACE(exchange.label);
      server_.Route(exchange.method, exchange.path, exchange.reply);
      Apis apis = makeApis();
      const std::size_t before = server_.Count();
      exchange.call(apis);
      const auto received = server_.Received();
      ASSERT_GT(received.size(), before);
      for (std::size_t i = before; i < received.size(); ++i) ExpectRequest(received[i], exchange);
    }
  }

  // Runs the call and checks it fails with the copy's ApiException of that status and message.
  template <class ApiException>
  static void ExpectApiError(const std::function<void()>& call, int status, const std::string& message) {
    auto error = testing_support::ErrorOf<ApiException>(call);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ErrorCode(), status);
    EXPECT_EQ(error->what(), message);
    EXPECT_EQ(error->ErrorContent(), message.substr(message.find(": ") + 2));
    EXPECT_NE(error->Headers(), nullptr);
  }

  testing_support::FacadeJsonDefaults jsonDefaults_;

 private:
  template <class Apis>
  static void ExpectRequest(const testing_support::ReceivedRequest& request, const Exchange<Apis>& exchange) {
    EXPECT_EQ(request.Method, exchange.method);
    EXPECT_EQ(request.Target, exchange.target);
    EXPECT_EQ(request.Header("Accept"), "application/json");
    EXPECT_FALSE(request.HasHeader("X-BUILD-KEY"));
    if (exchange.credentials) {
      EXPECT_EQ(request.Header("X-GAME-ID"), kGameId);  // the server trims the trailing blank
      EXPECT_EQ(request.Header("Authorization"), std::string("Bearer ") + kToken);
    } else {
      EXPECT_FALSE(request.HasHeader("X-GAME-ID"));
      EXPECT_FALSE(request.HasHeader("Authorization"));
    }
    if (exchange.body) {
      EXPECT_EQ(request.Body, *exchange.body);
      EXPECT_EQ(request.Header("Content-Type"), "application/json; charset=utf-8");
    } else {
      EXPECT_EQ(request.Body, "");
      EXPECT_FALSE(request.HasHeader("Content-Type"));
    }
  }
};

}  // namespace competition_test
