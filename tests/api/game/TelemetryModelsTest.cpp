/*
 * Checks the game API's request and response models for sessions, logs, pairing, remote config,
 * user tags and wallets in both directions. Requests are built through their constructors and
 * compared with exact JSON text, while responses are decoded from literal bodies and failures are
 * compared by full message. Two mechanisms decide what is written: optional members drop out when
 * unset or zero, and null members drop out while the process-wide JsonDefaults switch is on. The
 * fixture installs that switch's setup for each test, and the one test that changes it does so in
 * a fixed order.
 */
#include <gtest/gtest.h>

#include "api/client/JsonCodec.h"
#include "api/game/AdLogRequest.h"
#include "api/game/DeletionRequestResponse.h"
#include "api/game/IngestLogsResponse.h"
#include "api/game/PairDeviceRequest.h"
#include "api/game/PairDeviceResponse.h"
#include "api/game/PairingStatusResponse.h"
#include "api/game/RemoteConfigSnapshotRequest.h"
#include "api/game/RemoteConfigSnapshotResponse.h"
#include "api/game/SessionCreateRequest.h"
#include "api/game/SessionCreateWithoutAdIdsRequest.h"
#include "api/game/TestLogRequest.h"
#include "api/game/UserTag.h"
#include "api/game/Wallet.h"
#include "tests/support/ClientTestSupport.h"

namespace Velmo::BGameApi::Model {
namespace {

using Velmo::Client::CustomJsonCodec;
using Velmo::Client::DateTime;
using Velmo::Client::JsonDecodeError;
using Velmo::Client::JsonDefaults;
using Velmo::Client::JsonMap;
using Velmo::Client::Uuid;

// Each test runs in its own process; the back-end facade's null rule is on unless a test says
// otherwise, as it is once the game has started.
class TelemetryModelsTest : public ::testing::Test {
 protected:
  // Declared ahead of the codec, so it is constructed first and destroyed last; the defaults are
  // in place for the codec's whole life.
  testing_support::FacadeJsonDefaults jsonDefaults_;

  // Decodes a body that is expected to fail and returns the text of the JsonDecodeError, so a test
  // can compare the member name, the model name and the JSON path in one string.
  template <class T>
  std::string DecodeFailure(std::string_view body) {
    return testing_support::ThrownMessage<JsonDecodeError>([&] { codec_.Deserialize<std::shared_ptr<T>>(body); },
                                                           "decoded");
  }

  CustomJsonCodec codec_;
};

TEST_F(TelemetryModelsTest, ConstructorsNameTheFirstNullRequiredMember) {
  struct Case {
    std::function<void()> build;
    std::string message;
  };
  // Each failing row gives the leading required arguments and stops, so the first null one is
  // known. Value-typed and optional members are passed over: a session without ad ids that has a
  // device id and an empty map reports gameVersionName, not the version code between them, and the
  // {} in the snapshot row is not reported either.
  const Case cases[] = {
      {[] { SessionCreateRequest request; }, "deviceId is a required property for SessionCreateRequest and cannot be null"},
      {[] { SessionCreateRequest request(std::string("d")); },
       "deviceInfo is a required property for SessionCreateRequest and cannot be null"},
      {[] { SessionCreateWithoutAdIdsRequest request(std::string("d"), JsonMap{}); },
       "gameVersionName is a required property for SessionCreateWithoutAdIdsRequest and cannot be null"},
      {[] { PairDeviceRequest request(std::string("c"), std::string("d"), std::string("a"), std::string("b")); },
       "model is a required property for PairDeviceRequest and cannot be null"},
      {[] { TestLogRequest request(std::string("id")); },
       "sessionId is a required property for TestLogRequest and cannot be null"},
      {[] { RemoteConfigSnapshotRequest request(std::string("s"), std::string("f"), {}, JsonMap{}); },
       "afterFetch is a required property for RemoteConfigSnapshotRequest and cannot be null"},
      {[] { PairDeviceResponse response(std::string("ok")); },
       "ownerName is a required property for PairDeviceResponse and cannot be null"},
      {[] { UserTag tag(Uuid(), std::string("t")); }, "company is a required property for UserTag and cannot be null"},
      {[] { Wallet wallet; }, "data is a required property for Wallet and cannot be null"},
  };
  for (const Case& c : cases) {
    // A constructor that succeeds is recorded as a non-fatal failure, so the remaining rows still
    // run.
    try {
      c.build();
      ADD_FAILURE() << "built: " << c.message;
    } catch (const std::invalid_argument& error) {
      // The message is a std::string, so the comparison is by content although what() returns a
      // pointer.
      EXPECT_EQ(error.what(), c.message);
    }
  }
  // Models whose required members are all value-typed, or that have none, always construct.
  EXPECT_NO_THROW(IngestLogsResponse());
  EXPECT_NO_THROW(RemoteConfigSnapshotResponse());
  EXPECT_NO_THROW(DeletionRequestResponse());
  EXPECT_NO_THROW(AdLogRequest());
}

TEST_F(TelemetryModelsTest, SessionRequestWritesThePlatformFirstAndLeavesOutUnsetOptionalIds) {
  // The two {} arguments are the optional ids, and the 0 is the version code. The platform
  // argument is left to its default.
  SessionCreateRequest request(std::string("device-1"), JsonMap{{"model", "Pixel"}, {"ram", 4096}}, {}, {}, 0,
                               std::string("1.2.3"));
  // Without an argument the platform is IOS, so a caller on another platform has to set it.
  EXPECT_EQ(request.Platform, SessionCreateRequest::PlatformEnum::IOS);
  // A version code of 0 is written, because it is a required member and zero is an ordinary value
  // for it. Zero leaves out a number only where the member is optional.
  EXPECT_EQ(codec_.Serialize(request),
            R"({"platform":"IOS","deviceId":"device-1","deviceInfo":{"model":"Pixel","ram":4096},)"
            R"("gameVersionCode":0,"gameVersionName":"1.2.3"})");
  // Once set, idfv appears at its own place between deviceInfo and gameVersionCode, not at the
  // end.
  request.Idfv = "idfv-1";
  request.Platform = SessionCreateRequest::PlatformEnum::ANDROID;
  EXPECT_EQ(codec_.Serialize(request),
            R"({"platform":"ANDROID","deviceId":"device-1","deviceInfo":{"model":"Pixel","ram":4096},)"
            R"("idfv":"idfv-1","gameVersionCode":0,"gameVersionName":"1.2.3"})");
  // A required member set to null later is left out under the null rule.
  request.DeviceId.reset();
  EXPECT_EQ(codec_.Serialize(request).find("deviceId"), std::string::npos);
}

TEST_F(TelemetryModelsTest, SessionRequestsHaveDistinctPlatformEnums) {
  // Checked at compile time: the enums have the same value names, but a value of one can't be
  // passed to the other request.
  static_assert(!std::is_same_v<SessionCreateRequest::PlatformEnum, SessionCreateWithoutAdIdsRequest::PlatformEnum>);
  SessionCreateWithoutAdIdsRequest request(std::string("d"), JsonMap{}, 7, std::string("v"),
                                           SessionCreateWithoutAdIdsRequest::PlatformEnum::ANDROID);
  // An empty map is present, so it is written as {} and not left out.
  EXPECT_EQ(codec_.Serialize(request),
            R"({"platform":"ANDROID","deviceId":"d","deviceInfo":{},"gameVersionCode":7,"gameVersionName":"v"})");
}

TEST_F(TelemetryModelsTest, AdBlockLeavesOutZeroRevenueAndLatency) {
  // With nothing set, each member is either null or zero and the block is an empty object.
  EXPECT_EQ(codec_.Serialize(AdLogRequest()), "{}");
  // A revenue of 0.0 given explicitly looks the same as one never given: both are missing from the
  // JSON, although the currency next to it is written.
  AdLogRequest ad(std::string("SHOWN"), std::string("max"), std::string("interstitial"), std::string("unit"), {}, 0.0,
                  std::string("USD"));
  EXPECT_EQ(codec_.Serialize(ad),
            R"({"type":"SHOWN","mediation":"max","adType":"interstitial","adUnit":"unit","currency":"USD"})");
  // Nonzero values bring the members back at their schema positions, with revenue ahead of
  // currency and latencyMs after it.
  ad.Revenue = 0.0015;
  ad.LatencyMs = 250;
  EXPECT_EQ(codec_.Serialize(ad), R"({"type":"SHOWN","mediation":"max","adType":"interstitial","adUnit":"unit",)"
                                  R"("revenue":0.0015,"currency":"USD","latencyMs":250})");
  // A whole number in a floating-point member keeps its decimal point, 2.0 and not 2.
  EXPECT_EQ(codec_.Serialize(AdLogRequest({}, {}, {}, {}, {}, 2.0)), R"({"revenue":2.0})");
}

TEST_F(TelemetryModelsTest, LogLinesTravelAsAnArrayWithTheirAdBlocks) {
  // The arguments are positional and nearly all strings, so two that are swapped would still
  // compile; distinct values let the expected text show it. The time has UTC kind and no fraction,
  // which gives a trailing Z and no decimals.
  auto line = std::make_shared<TestLogRequest>(
      std::string("log-1"), DateTime(2024, 3, 4, 5, 6, 7, 0, Velmo::Client::DateTimeKind::Utc), std::string("s-1"),
      std::string(""), std::string("1.0"), std::string("0"), std::string("Pixel"), std::string("ANDROID"),
      std::string("Google"), std::string("Pixel 8"), std::string("Android 14"), std::string("info"),
      std::string("ads"), std::string("AD_SHOWN"), std::string(""), JsonMap{{"fps", 60}, {"ok", true}},
      std::make_shared<AdLogRequest>(std::string("SHOWN")));
  const std::vector<std::shared_ptr<TestLogRequest>> lines{line};
  // The empty deviceId and message are written as "", since an empty string is not null. The ad
  // block follows the same rules inside the line, so its zero revenue and latency are absent.
  EXPECT_EQ(codec_.Serialize(lines),
            R"([{"id":"log-1","timestamp":"2024-03-04T05:06:07Z","sessionId":"s-1","deviceId":"","appVersion":"1.0",)"
            R"("buildNumber":"0","deviceAlias":"Pixel","platform":"ANDROID","brand":"Google","model":"Pixel 8",)"
            R"("osVersion":"Android 14","severity":"info","category":"ads","eventName":"AD_SHOWN","message":"",)"
            R"("metadata":{"fps":60,"ok":true},"ad":{"type":"SHOWN"}}])");

  const std::string text = line->ToString();
  // The nested block is printed as it stands, with no deeper indent, so its Type line starts in
  // the same column as the outer members.
  EXPECT_NE(text.find("\n  Ad: class AdLogRequest {\n  Type: SHOWN\n"), std::string::npos);
  // Text output differs from the JSON: the zero latency is shown and the null country has an empty
  // value. The blank line appears because the nested text ends with its own newline and the outer
  // member adds another.
  EXPECT_NE(text.find("  LatencyMs: 0\n}\n\n  Country: \n"), std::string::npos);
  EXPECT_NE(text.find("\n  Metadata: Map\n"), std::string::npos);
  // Metadata prints as the word Map, so none of its keys reach the text.
  EXPECT_EQ(text.find("fps"), std::string::npos);
}

TEST_F(TelemetryModelsTest, IdsAreLeftOutOnlyWhereTheyAreOptional) {
  // The id of a tag is optional, so a zero one is left out. The deletion response below requires
  // its id and writes all the zeros.
  EXPECT_EQ(codec_.Serialize(UserTag(Uuid(), std::string("vip"), std::string("velmo"))),
            R"({"tag":"vip","company":"velmo"})");
  EXPECT_EQ(codec_.Serialize(DeletionRequestResponse()), R"({"id":"00000000-0000-0000-0000-000000000000"})");
  EXPECT_EQ(DeletionRequestResponse().ToString(),
            "class DeletionRequestResponse {\n  Id: 00000000-0000-0000-0000-000000000000\n}\n");
  // Hex digits are read in either case and printed in lower case. The status member is not part of
  // the model and is skipped.
  auto decoded = codec_.Deserialize<std::shared_ptr<DeletionRequestResponse>>(
      R"({"id":"5F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0","status":"PENDING"})");
  EXPECT_EQ(decoded->Id.ToString(), "5f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
  // Decoding is stricter than the default constructor: an object built in code may keep a zero id,
  // but a body has to carry the member. The $ in the message is the root of the document.
  EXPECT_EQ(DecodeFailure<DeletionRequestResponse>("{}"),
            "Required member 'id' of DeletionRequestResponse is missing at $");
}

TEST_F(TelemetryModelsTest, ResponsesDecodeWithTheirRequiredMembers) {
  // The body has duplicates but not duplicate. They are two separate members, a count and a flag,
  // and one does not stand in for the other.
  EXPECT_EQ(DecodeFailure<IngestLogsResponse>(R"({"accepted": 3, "duplicates": 0})"),
            "Required member 'duplicate' of IngestLogsResponse is missing at $");
  auto ingest = codec_.Deserialize<std::shared_ptr<IngestLogsResponse>>(R"({"accepted":3,"duplicates":1,"duplicate":false})");
  EXPECT_EQ(ingest->Accepted, 3);
  EXPECT_EQ(ingest->Duplicates, 1);

  // No pairedAt is sent, so the time keeps its zero value, which IsZero detects.
  auto status = codec_.Deserialize<std::shared_ptr<PairingStatusResponse>>(
      R"({"paired":true,"ownerName":"Ann","deviceAlias":"QA-1","loggingEnabled":true,"tester":{"x":1}})");
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(status->Paired);
  EXPECT_TRUE(status->PairedAt.IsZero());

  // A required reference member has to be present but may be null when decoded, so ownerName comes
  // out empty here, although the constructor refuses the same null.
  auto pairing = codec_.Deserialize<std::shared_ptr<PairDeviceResponse>>(
      R"({"outcome":"PAIRED","ownerName":null,"deviceAlias":"QA-1","pairedAt":"2024-06-01T10:00:00.5Z","loggingEnabled":false})");
  ASSERT_NE(pairing, nullptr);
  EXPECT_FALSE(pairing->OwnerName.has_value());
  // The half second survives as .5, without being padded with zeros.
  EXPECT_EQ(pairing->PairedAt.ToIso8601(), "2024-06-01T10:00:00.5Z");

  // A boolean has no null state, so null is an error for loggingEnabled, with the path pointing at
  // the member. The missing pairedAt is not reported, because it is optional.
  EXPECT_EQ(DecodeFailure<PairDeviceResponse>(
                R"({"outcome":"PAIRED","ownerName":"A","deviceAlias":"d","loggingEnabled":null})"),
            "Null is not allowed for member 'loggingEnabled' of PairDeviceResponse at $.loggingEnabled");
  EXPECT_EQ(DecodeFailure<RemoteConfigSnapshotResponse>(R"({"keyCount":1,"changedCount":0,"duplicate":false})"),
            "Required member 'sessionFound' of RemoteConfigSnapshotResponse is missing at $");
  EXPECT_EQ(DecodeFailure<UserTag>(R"({"id":"00000000-0000-0000-0000-000000000001","tag":"t"})"),
            "Required member 'company' of UserTag is missing at $");
  // The wallet's data is free-form: keys keep their case, and a null inside it stays as an entry
  // instead of being dropped.
  auto wallet = codec_.Deserialize<std::shared_ptr<Wallet>>(R"({"data":{"Coins":5,"items":["a"],"n":null}})");
  EXPECT_EQ(wallet->Data->at("Coins"), 5);
  EXPECT_TRUE(wallet->Data->at("n").is_null());
}

TEST_F(TelemetryModelsTest, SnapshotRequestAndPairingRequestKeepSchemaOrder) {
  // The map's keys are given as b then a and written in that order, so insertion order is kept and
  // nothing is sorted.
  RemoteConfigSnapshotRequest snapshot(std::string("s"), std::string("f"), {}, JsonMap{{"b", 1}, {"a", "x"}},
                                       JsonMap{{"b", 2}});
  EXPECT_EQ(codec_.Serialize(snapshot),
            R"({"sessionId":"s","fetchId":"f","beforeFetch":{"b":1,"a":"x"},"afterFetch":{"b":2}})");
  PairDeviceRequest pair(std::string("123456"), std::string("dev"), std::string("alias"), std::string("Google"),
                         std::string("Pixel"), std::string("ANDROID"), std::string("14"));
  EXPECT_EQ(codec_.Serialize(pair), R"({"code":"123456","deviceId":"dev","deviceAlias":"alias","brand":"Google",)"
                                    R"("model":"Pixel","platform":"ANDROID","osVersion":"14"})");
}

TEST_F(TelemetryModelsTest, ToJsonIsIndentedAndBeforeTheNullRuleWritesNullRequiredMembers) {
  // The switch is static and read when ToJson runs, so the same object gives different text before
  // and after it changes.
  JsonDefaults::SetOmitNullMembers(false);
  UserTag tag(Uuid(), std::string("t"), std::string("c"));
  // The member has to be cleared after construction, because the constructor would refuse a null
  // company.
  tag.Company.reset();
  // The zero id is missing even with the null rule off: leaving out an optional zero value doesn't
  // depend on the switch.
  EXPECT_EQ(tag.ToJson(), "{\n  \"tag\": \"t\",\n  \"company\": null\n}");
  // Turns the rule back on, which is needed for the second check and also restores the state the
  // fixture began with.
  JsonDefaults::SetOmitNullMembers(true);
  EXPECT_EQ(tag.ToJson(), "{\n  \"tag\": \"t\"\n}");
}

TEST_F(TelemetryModelsTest, ValidateNeverReportsAProblem) {
  UserTag tag(Uuid(), std::string("t"), std::string("c"));
  // Clearing a required member would be refused by the constructor, yet Validate returns an empty
  // list. A caller can't use it to find missing members.
  tag.Tag.reset();
  EXPECT_TRUE(tag.Validate().empty());
  EXPECT_TRUE(AdLogRequest().Validate().empty());
  EXPECT_TRUE(IngestLogsResponse().Validate().empty());
}

}  // namespace
}  // namespace Velmo::BGameApi::Model
