/*
 * Checks the ad event client's single operation, Save, in its direct, async and with-HTTP-info
 * forms. One sample event and its expected JSON text are shared by the tests, so the two must be
 * changed together. Requests go to a loopback server when the bytes on the wire matter, and to a
 * Recorder when the address or header values before sending matter. The failure tests run all four
 * forms through one loop, because each must raise the same error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "api/events/adevent/AdEventRestControllerApi.h"
#include "platform/engine/Task.h"
#include "tests/api/events/EventClientTestSupport.h"

namespace ad_event_rest_controller_api_test {

using events_test::EventEndpointTest;
using events_test::FacadeConfiguration;
using testing_support::ErrorOf;
using testing_support::HeaderValue;
using testing_support::Recorder;
using testing_support::Reply;
using Velmo::BAdEventService::Api::AdEventRestControllerApi;
using Velmo::BAdEventService::Client::ApiException;
using Velmo::BAdEventService::Client::Configuration;
using Velmo::BAdEventService::Client::Traits;
using Velmo::BAdEventService::Model::AdEvent;
using Velmo::Client::DateTime;
using Velmo::Client::DateTimeKind;
using Velmo::Client::Decimal;

// The fraction is counted in units of 100 nanoseconds: 1'234'500 of them are 0.12345 seconds. The
// second date is given no kind, so its JSON text has no zone suffix. The revenue is parsed from
// text because a binary floating-point literal could not hold 0.000123 exactly.
AdEvent Interstitial() {
  return AdEvent(4, "max", "interstitial", *Decimal::Parse("0.000123"), "USD", "applovin",
                 DateTime(2024, 3, 5, 14, 7, 9, 1'234'500, DateTimeKind::Utc), DateTime(2024, 3, 5, 14, 7, 30, 0), 21,
                 "level_end", 1, "DE", "granted", 3, Decimal(2), 0, "unit-1");
}

// Members stand in the order in which they are written, as the test compares the whole text. The
// whole amount Decimal(2) appears as 2.0, and the zero adUnitIdIndex is written, not skipped.
constexpr const char* kInterstitialBody =
    R"({"session":4,"mediationName":"max","adType":"interstitial","revenue":0.000123,"currency":"USD",)"
    R"("networkName":"applovin","adLoadTime":"2024-03-05T14:07:09.12345Z","adWatchTime":"2024-03-05T14:07:30",)"
    R"("timeSinceLastLoadedAd":21,"adPlacement":"level_end","campaignType":1,"country":"DE","cmp":"granted",)"
    R"("att":3,"adLoadedRevenue":2.0,"adUnitIdIndex":0,"adUnitId":"unit-1"})";

class AdEventApiTest : public EventEndpointTest {
 protected:
  // The service under the loopback address, as under the general API address.
  std::shared_ptr<Configuration> Facade(std::optional<std::string> token = "tok-ad") {
    // The service path belongs to the base address and the operation adds "/v1", which is why the
    // routes below are "/ad-events/v1".
    return FacadeConfiguration<Traits>(server_.BaseUrl() + "/ad-events", std::move(token));
  }
};

TEST_F(AdEventApiTest, SavePostsTheEventWithExactAmounts) {
  server_.Route("POST", "/ad-events/v1", Reply::Json(200, "\"saved\""));
  AdEventRestControllerApi api(Facade());

  auto response = engine::RunToCompletion(api.SaveWithHttpInfoAsync(Interstitial()));

  EXPECT_EQ(response.StatusCode(), 200);
  EXPECT_EQ(response.Data(), "\"saved\"");  // text, quotes kept: never decoded
  const auto request = server_.Last();
  EXPECT_EQ(request.Method, "POST");
  EXPECT_EQ(request.Target, "/ad-events/v1");
  // Compared as text and not as parsed JSON, since parsing would hide a changed member order or
  // amounts rewritten as 2 or 1.23e-4.
  EXPECT_EQ(request.Body, kInterstitialBody);
  EXPECT_EQ(request.Header("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(request.Header("Accept"), "application/json");
  EXPECT_EQ(request.Header("X-GAME-ID"), "game-7");
  EXPECT_EQ(request.Header("Authorization"), "Bearer tok-ad");
  // The route keeps answering, so the remaining forms can be called without registering it again.
  // They return the text without the status.
  EXPECT_EQ(api.Save(Interstitial()), "\"saved\"");
  EXPECT_EQ(engine::RunToCompletion(api.SaveAsync(Interstitial())), "\"saved\"");
}

TEST_F(AdEventApiTest, DefaultAddressIsTheGeneralApiUnderAdEvents) {
  Recorder recorder;
  // A plain configuration is used in place of the facade one, so the built-in address applies and
  // there is neither key nor token.
  AdEventRestControllerApi api(recorder.client, std::make_shared<Configuration>(), nullptr);

  // The recorder takes the request, so nothing is sent to the public address.
  api.Save(Interstitial());

  EXPECT_EQ(api.GetBasePath(), "https://api.velmo.games/ad-events");
  EXPECT_EQ(recorder.handler->LastRequest().RequestUri, "https://api.velmo.games/ad-events/v1");
  // Without token or key the request carries neither header.
  EXPECT_EQ(HeaderValue(recorder.handler->LastRequest().Headers, "Authorization"), std::nullopt);
  EXPECT_EQ(HeaderValue(recorder.handler->LastRequest().Headers, "X-GAME-ID"), std::nullopt);
}

TEST_F(AdEventApiTest, GameIdHeaderKeepsItsTrailingBlankAndEmptyTokenSendsNone) {
  Recorder recorder;
  // The empty token is passed explicitly, as leaving it out would select "tok-ad".
  AdEventRestControllerApi api(recorder.client, Facade(""), nullptr);

  api.SaveWithHttpInfo(Interstitial());

  const auto request = recorder.handler->LastRequest();
  EXPECT_EQ(HeaderValue(request.Headers, "X-GAME-ID"), "game-7 ");
  EXPECT_EQ(HeaderValue(request.Headers, "Authorization"), std::nullopt);
  EXPECT_EQ(HeaderValue(request.Headers, "User-Agent"), events_test::kUserAgentA);
}

TEST_F(AdEventApiTest, TextSetToNullAfterConstructionIsLeftOutOfTheBody) {
  server_.Route("POST", "/ad-events/v1", Reply::Text(200, "ok"));
  AdEventRestControllerApi api(Facade());
  AdEvent event = Interstitial();
  // The constructor refuses a null text, so the only way to get one is to clear the member
  // afterwards.
  event.Cmp.reset();

  api.Save(event);

  const auto body = Velmo::Client::Json::parse(server_.Last().Body);
  EXPECT_FALSE(body.contains("cmp"));
  // The complete event has 17 members; one less proves that cmp alone was dropped.
  EXPECT_EQ(body.size(), 16U);
}

TEST_F(AdEventApiTest, ErrorStatusRaisesApiExceptionWithTheBody) {
  server_.Route("POST", "/ad-events/v1", Reply::Text(404, "no such game"));
  AdEventRestControllerApi api(Facade());
  // Each form is wrapped in a call without arguments or result, so that one loop can check them
  // all. The async ones are run to completion inside, which lets their exception reach the loop.
  const std::vector<std::function<void()>> forms = {
      [&] { api.Save(Interstitial()); },
      [&] { api.SaveWithHttpInfo(Interstitial()); },
      [&] { engine::RunToCompletion(api.SaveAsync(Interstitial())); },
      [&] { engine::RunToCompletion(api.SaveWithHttpInfoAsync(Interstitial())); },
  };
  for (const auto& form : forms) {
    const auto error = ErrorOf<ApiException>(form);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->ErrorCode(), 404);
    // The name is "Save" for all four forms, with no Async or WithHttpInfo suffix.
    EXPECT_STREQ(error->what(), "Error calling Save: no such game");
    EXPECT_EQ(error->ErrorContent(), "no such game");
    EXPECT_EQ(error->InnerException(), nullptr);
  }
}

TEST_F(AdEventApiTest, MissingRecordFailsBeforeSendingInEveryForm) {
  AdEventRestControllerApi api(Facade());
  // Null stands for a missing event. The async forms report it when run to completion here, with
  // the same error as the direct ones.
  const std::vector<std::function<void()>> forms = {
      [&] { api.Save(std::nullopt); },
      [&] { api.SaveWithHttpInfo(std::nullopt); },
      [&] { engine::RunToCompletion(api.SaveAsync(std::nullopt)); },
      [&] { engine::RunToCompletion(api.SaveWithHttpInfoAsync(std::nullopt)); },
  };
  for (const auto& form : forms) {
    const auto error = ErrorOf<ApiException>(form);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->ErrorCode(), 400);
    EXPECT_STREQ(error->what(), "Missing required parameter 'adEvent' when calling AdEventRestControllerApi->Save");
  }
  // Checked after the loop, so it covers all four forms at once.
  EXPECT_EQ(server_.Count(), 0U);
}

}  // namespace
