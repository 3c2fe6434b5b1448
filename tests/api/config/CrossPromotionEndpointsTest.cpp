/*
 * Calls the cross-promotion REST client against a loopback HTTP server and checks both directions:
 * the request the server recorded, and the value or exception the caller gets back. The JSON
 * constants are the canned replies, and the fixture builds a client whose configuration carries
 * the token and game id that the header checks later compare. A test first routes a reply by verb
 * and path, then makes the call, then reads the server's record, and that order matters because
 * the record reflects what has arrived so far. Later tests cover empty successes, an argument
 * refused before sending, error statuses and a success whose body cannot become a record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/config/crosspromotion/CrossPromotionRestControllerV2Api.h"
#include "tests/support/ClientTestSupport.h"

namespace cross_promotion_endpoints_test {

using namespace Velmo::BCrossPromotionApi::Api;
using namespace Velmo::BCrossPromotionApi::Model;
using testing_support::ReceivedRequest;
using testing_support::Reply;
using Velmo::BCrossPromotionApi::Client::ApiException;
using Velmo::BCrossPromotionApi::Client::Configuration;
using Velmo::Client::Json;
using Velmo::Client::Uuid;

// The configuration and the expected headers both read these two constants, so changing a value
// here keeps the two sides in step.
constexpr const char* kToken = "tok-7";
constexpr const char* kGameId = "game-7";
// The same id as in kGameJson, which lets the FindAll row compare a decoded source id with it.
// Parse gives a result that is dereferenced during static initialisation, so the text has to stay
// a valid UUID.
const Uuid kTarget = *Uuid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7");

// Embedded twice in each larger reply, as source and as game.
constexpr const char* kGameJson = R"({"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","name":"Sudoku","description":"d"})";
// The promotion's own "game" is an object, while the "game" inside "user" is plain text; the two
// members share a name but not a type.
const std::string kPromotion =
    std::string(R"({"status":"LAUNCHED","type":"TYPE_2","id":"00000000-0000-0000-0000-0000000000c1","source":)") +
    kGameJson + R"(,"game":)" + kGameJson +
    R"(,"user":{"region":"WORLD_WIDE","id":"00000000-0000-0000-0000-0000000000a1","username":"ann",)"
    R"("deviceId":"dev-1","vendorAdId":"v-1","game":"Sudoku","profile":{"displayName":"Ann","avatarIconUrl":"u"},)"
    R"("gameData":{"level":3},"shard":2}})";
// The language uses the wire text with underscores, ZH_HANT_HK, which the decoding check expects
// to arrive as the member ZHHANTHK.
const std::string kInfo =
    std::string(R"({"language":"ZH_HANT_HK","platform":"ANDROID","status":"DEFAULT",)"
                R"("id":"00000000-0000-0000-0000-0000000000d1","source":)") +
    kGameJson + R"(,"game":)" + kGameJson +
    R"(,"displayName":"Sudoku","iconUrl":"i","trackerUrl":"t","icons":{"small":"s.png"}})";

class CrossPromotionEndpointsTest : public testing_support::LoopbackEndpointTest {
 protected:
  // Gives a new client on each call, so no client state carries over between rows of the table or
  // between tests.
  std::shared_ptr<CrossPromotionRestControllerV2Api> MakeApi() const {
    return std::make_shared<CrossPromotionRestControllerV2Api>(
        std::shared_ptr<const Configuration>(ServerConfiguration<Configuration>(std::string(kToken), kGameId)));
  }
};

// One row of the operation table. Path and target are kept apart because escaping and the query
// make them differ: a device id of "dev 1" is routed under "listen/dev 1" but must be sent as
// "listen/dev%201".
struct Exchange {
  const char* label;
  const char* method;
  std::string path;    // decoded, as the server routes it
  std::string target;  // as sent, escaped, with the query
  Reply reply;
  std::function<void(CrossPromotionRestControllerV2Api&)> call;  // makes the call, checks the result
};

// Every operation once, rotating through the four forms: verb, target with the game's UUID
// text, both credentials and "application/json" alone as Accept; no request has a body or a
// Content-Type, the POST of Create included.
TEST_F(CrossPromotionEndpointsTest, EveryOperationSendsItsRequestAndDecodesItsAnswer) {
  using Api = CrossPromotionRestControllerV2Api;
  // The rows hold captureless lambdas that receive the client as a parameter, so the table can be
  // built before any client exists. Verbs tell apart the rows that share the path
  // /v2/cross-promotions.
  const Exchange exchanges[] = {
      {"Award", "PUT", "/v2/cross-promotions/award",
       "/v2/cross-promotions/award?game=7c9e6679-7425-40de-944b-e07fc1f90ae7", Reply::Json(200, kPromotion),
       [](Api& api) {
         std::optional<CrossPromotion> promotion = api.Award(kTarget);
         // Wire texts and member names differ by their underscores: TYPE_2 in the reply becomes
         // TYPE2, and WORLD_WIDE becomes WORLDWIDE.
         EXPECT_EQ(promotion->Type, CrossPromotion::TypeEnum::TYPE2);
         EXPECT_EQ(promotion->User->Region, User::RegionEnum::WORLDWIDE);
         EXPECT_EQ(promotion->User->Profile->DisplayName, "Ann");
       }},
      {"AwardTargetGame", "PUT", "/v2/cross-promotions/award-target", "/v2/cross-promotions/award-target",
       Reply::Json(200, kPromotion),
       [](Api& api) { EXPECT_EQ(api.AwardTargetGameWithHttpInfo().Data()->Game->Name, "Sudoku"); }},
      // The all-zero UUID is a value like any other and still goes out.
      {"Create", "POST", "/v2/cross-promotions", "/v2/cross-promotions?game=00000000-0000-0000-0000-000000000000",
       Reply::Json(201, kPromotion),
       [](Api& api) {
         // A 201 is decoded just like a 200. LAUNCHED is a telling value here because a
         // default-made promotion has the status PENDING, so the result must have come from the
         // body.
         EXPECT_EQ(Run(api.CreateAsync(Uuid()))->Status, CrossPromotion::StatusEnum::LAUNCHED);
       }},
      {"Delete", "DELETE", "/v2/cross-promotions",
       "/v2/cross-promotions?game=00000000-0000-0000-0000-000000000000", Reply::Json(200, ""),
       [](Api& api) {
         auto response = Run(api.DeleteWithHttpInfoAsync(Uuid()));
         EXPECT_EQ(response.StatusCode(), 200);
         // An empty success body gives a JSON null as data instead of a parse error.
         EXPECT_TRUE(response.Data().is_null());
       }},
      {"FindAll", "GET", "/v2/cross-promotions", "/v2/cross-promotions", Reply::Json(200, "[" + kPromotion + "]"),
       [](Api& api) {
         CrossPromotions all = api.FindAll();
         // A failed ASSERT returns from this lambda only, which keeps all[0] from being read on an
         // empty list; the loop below still goes on to check the request.
         ASSERT_EQ(all.size(), 1u);
         EXPECT_EQ(all[0].Source->Id, kTarget);
       }},
      // An untyped answer with a body: the plain asynchronous form completes without a value.
      {"Launch", "PUT", "/v2/cross-promotions/launch", "/v2/cross-promotions/launch",
       Reply::Json(200, R"({"launched":true})"), [](Api& api) { Run(api.LaunchAsync()); }},
      {"ListCrossPromotionInfos", "GET", "/v2/cross-promotions/promotions", "/v2/cross-promotions/promotions",
       Reply::Json(200, "[" + kInfo + "]"),
       [](Api& api) {
         // The answer is a JSON array, so the data is a list of records, and its size is checked
         // before the first element is read.
         auto response = Run(api.ListCrossPromotionInfosWithHttpInfoAsync());
         ASSERT_EQ(response.Data().size(), 1u);
         EXPECT_EQ(response.Data()[0].Language, CrossPromotionInfo::LanguageEnum::ZHHANTHK);
         EXPECT_EQ(response.Data()[0].Icons->at("small"), "s.png");
       }},
      {"ListenEvents", "GET", "/v2/cross-promotions/listen/dev 1", "/v2/cross-promotions/listen/dev%201",
       Reply::Json(200, R"({"timeout":30000})"),
       [](Api& api) { EXPECT_EQ(api.ListenEvents("dev 1")->Timeout, 30000); }},
      // An empty device id is present: the request goes to the empty segment.
      {"ListenEvents empty", "GET", "/v2/cross-promotions/listen/", "/v2/cross-promotions/listen/",
       Reply::Json(200, "{}"), [](Api& api) { EXPECT_EQ(Run(api.ListenEventsAsync(""))->Timeout, 0); }},
  };

  for (const Exchange& exchange : exchanges) {
    // Adds the row's label to any failure message raised in this iteration, including those from
    // inside the lambda.
    SCOPED_TRACE(exchange.label);
    server_.Route(exchange.method, exchange.path, exchange.reply);
    auto api = MakeApi();
    // The server lives for the whole table and its count keeps growing, so the check is relative
    // to the count taken just before the call.
    const std::size_t before = server_.Count();
    exchange.call(*api);
    // Proves that the call sent exactly one request. It is fatal because Last() would otherwise
    // describe an earlier row's request and the checks below would compare the wrong one.
    ASSERT_EQ(server_.Count(), before + 1);

    const ReceivedRequest request = server_.Last();
    EXPECT_EQ(request.Method, exchange.method);
    // Compares the target as sent, so a missing query, an unescaped space or a stray parameter
    // fails here even though routing accepted the request.
    EXPECT_EQ(request.Target, exchange.target);
    EXPECT_EQ(request.Header("Accept"), "application/json");
    EXPECT_EQ(request.Header("X-GAME-ID"), kGameId);
    EXPECT_EQ(request.Header("Authorization"), std::string("Bearer ") + kToken);
    EXPECT_EQ(request.Body, "");
    EXPECT_FALSE(request.HasHeader("Content-Type"));
  }
}

// The plain forms of the operations without a result return nothing and raise nothing on an
// empty success.
TEST_F(CrossPromotionEndpointsTest, OperationsWithoutAResultCompleteOnAnEmptySuccess) {
  // Both success codes occur here, 200 for Delete and 204 for Launch, each with an empty body.
  server_.Route("DELETE", "/v2/cross-promotions", Reply::Json(200, ""));
  server_.Route("PUT", "/v2/cross-promotions/launch", Reply::Json(204, ""));
  auto api = MakeApi();
  EXPECT_NO_THROW(api->Delete(kTarget));
  EXPECT_NO_THROW(Run(api->DeleteAsync(kTarget)));
  EXPECT_NO_THROW(api->Launch());
  EXPECT_EQ(api->LaunchWithHttpInfo().StatusCode(), 204);
  // Two Delete calls and two Launch calls make four, so none of them was skipped or sent twice.
  EXPECT_EQ(server_.Count(), 4u);
}

// A missing id is std::nullopt, not an empty string: the table above shows that "" is sent as an
// empty path segment. All four forms must give the same message, which names the operation without
// an Async or WithHttpInfo suffix.
TEST_F(CrossPromotionEndpointsTest, AMissingDeviceIdFailsBeforeSending) {
  auto api = MakeApi();
  const char* message =
      "Missing required parameter 'deviceId' when calling CrossPromotionRestControllerV2Api->ListenEvents";
  testing_support::ExpectRefusedBeforeSending<ApiException>(
      {
          {[&] { api->ListenEvents(std::nullopt); }, message},
          {[&] { api->ListenEventsWithHttpInfo(std::nullopt); }, message},
          {[&] { Run(api->ListenEventsAsync(std::nullopt)); }, message},
          {[&] { Run(api->ListenEventsWithHttpInfoAsync(std::nullopt)); }, message},
      },
      server_);
}

// An error status through the default factory: the status, the bare operation name and the raw
// body, in the plain and the asynchronous forms alike.
TEST_F(CrossPromotionEndpointsTest, AnErrorStatusRaisesTheCopysApiException) {
  // One body is JSON and the other plain text, to show that the error message takes the body as it
  // is, without parsing it.
  server_.Route("GET", "/v2/cross-promotions", Reply::Json(404, R"({"error":"no promotions"})"));
  server_.Route("DELETE", "/v2/cross-promotions", Reply::Text(409, "already launched"));
  auto api = MakeApi();

  const auto find = testing_support::ErrorOf<ApiException>([&] { api->FindAll(); });
  // Stops the test when no ApiException was raised, since the lines below dereference the result.
  ASSERT_TRUE(find.has_value());
  EXPECT_EQ(find->ErrorCode(), 404);
  // The message is "Error calling ", the operation name, ": " and the body text. The asynchronous
  // call further down reports "Delete", not "DeleteAsync".
  EXPECT_STREQ(find->what(), R"(Error calling FindAll: {"error":"no promotions"})");
  EXPECT_EQ(find->ErrorContent(), R"({"error":"no promotions"})");
  const auto remove = testing_support::ErrorOf<ApiException>([&] { Run(api->DeleteAsync(kTarget)); });
  ASSERT_TRUE(remove.has_value());
  EXPECT_EQ(remove->ErrorCode(), 409);
  EXPECT_STREQ(remove->what(), "Error calling Delete: already launched");
}

// A promotion answer whose user is null fails in the record's constructor check: an unreadable
// body, the copy's ApiException 500.
TEST_F(CrossPromotionEndpointsTest, AnAnswerFailingARecordsCheckIsAnUnreadableBody) {
  // Works on a parsed copy, so kPromotion stays complete. Setting the member to null keeps the key
  // in the body, which makes this a null value and not a missing one.
  Json withoutUser = Json::parse(kPromotion);
  withoutUser["user"] = nullptr;
  server_.Route("PUT", "/v2/cross-promotions/award-target", Reply::Json(200, withoutUser.dump()));
  auto api = MakeApi();
  const auto error = testing_support::ErrorOf<ApiException>([&] { Run(api->AwardTargetGameAsync()); });
  ASSERT_TRUE(error.has_value());
  // The server answered 200; the 500 is the client's own code for a body it could not turn into a
  // record.
  EXPECT_EQ(error->ErrorCode(), 500);
  // Searches for the record's message instead of comparing the whole text, so wording around it
  // may vary.
  EXPECT_NE(std::string(error->what()).find("user is a required property for CrossPromotion and cannot be null"),
            std::string::npos)
      << error->what();
}

}  // namespace
