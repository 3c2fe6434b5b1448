/*
 * Checks the external event records without a client: what is written to JSON, what is accepted
 * when reading it, and the readable text form. Writing and reading treat null differently. A
 * constructor refuses a null text or map, a member cleared later is left out, and a record read
 * from JSON may hold null in such a member as long as the key is present. The reading tests start
 * from one stored event and change single members.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "api/client/JsonCodec.h"
#include "api/client/model/JsonErrors.h"
#include "api/client/model/JsonSettings.h"
#include "api/events/externalevent/ExternalEventRequest.h"
#include "api/events/externalevent/ExternalEventResponse.h"
#include "api/events/externalevent/StatusResponse.h"
#include "tests/support/ClientTestSupport.h"

namespace external_event_models_test {

using Velmo::BExternalEventApi::Model::ExternalEventRequest;
using Velmo::BExternalEventApi::Model::ExternalEventResponse;
using Velmo::BExternalEventApi::Model::StatusResponse;
using Velmo::Client::CustomJsonCodec;
using Velmo::Client::DateTime;
using Velmo::Client::DateTimeKind;
using Velmo::Client::Json;
using Velmo::Client::JsonDecodeError;
using Velmo::Client::JsonMap;
using Velmo::Client::Uuid;

class ExternalEventModelsTest : public ::testing::Test {
 protected:
  testing_support::FacadeJsonDefaults jsonDefaults_;
};

// Catches at the base class because the checks below compare messages and not exception types. The
// result is "no error" when nothing is thrown.
template <class F>
std::string ErrorOf(F make) {
  return testing_support::ThrownMessage<std::exception>(make);
}

TEST_F(ExternalEventModelsTest, RequestWritesZeroIdsAndAnEmptyMap) {
  // Braces give zero ids, which are written in full. The empty map is written as {}, since only
  // null leaves a member out.
  const ExternalEventRequest request({}, {}, "ANDROID", JsonMap{});
  EXPECT_EQ(CustomJsonCodec().Serialize(request),
            R"({"gameId":"00000000-0000-0000-0000-000000000000","userId":"00000000-0000-0000-0000-000000000000",)"
            R"("mobilePlatform":"ANDROID","data":{}})");
}

TEST_F(ExternalEventModelsTest, RequestDataKeepsKeysValuesAndOrder) {
  // The keys are chosen to reveal changes: sorting would put "Count" before "zKey", and adapting
  // names would alter its capital letter. The nested object has "b" before "a" for the same
  // reason.
  JsonMap data;
  data["zKey"] = "text";
  data["Count"] = 3;
  data["nested"] = Json::parse(R"({"b":[1,true,null],"a":1.5})");
  // A null inside the map is data and is kept, although null members of the record itself are left
  // out.
  data["none"] = nullptr;
  const ExternalEventRequest request(*Uuid::Parse("00112233-4455-6677-8899-aabbccddeeff"), {}, "", data);
  EXPECT_EQ(CustomJsonCodec().Serialize(request),
            R"({"gameId":"00112233-4455-6677-8899-aabbccddeeff","userId":"00000000-0000-0000-0000-000000000000",)"
            R"("mobilePlatform":"","data":{"zKey":"text","Count":3,"nested":{"b":[1,true,null],"a":1.5},"none":null}})");
}

TEST_F(ExternalEventModelsTest, NullTextOrMapAfterConstructionIsLeftOut) {
  ExternalEventRequest request({}, {}, "IOS", JsonMap{});
  request.MobilePlatform.reset();
  request.Data.reset();
  const Json body = Json::parse(CustomJsonCodec().Serialize(request));
  // The two ids remain, as they cannot be null.
  EXPECT_EQ(body.size(), 2U);
  EXPECT_EQ(Json::parse(request.ToJson()), body);
}

TEST_F(ExternalEventModelsTest, ConstructorsNameTheFirstNullRequiredMember) {
  // The ids come first in the signature but have a default value, so the first member that can be
  // null is the one named.
  EXPECT_EQ(ErrorOf([] { ExternalEventRequest(); }),
            "mobilePlatform is a required property for ExternalEventRequest and cannot be null");
  EXPECT_EQ(ErrorOf([] { ExternalEventRequest({}, {}, "IOS"); }),
            "data is a required property for ExternalEventRequest and cannot be null");
  EXPECT_EQ(ErrorOf([] { ExternalEventResponse(); }),
            "platform is a required property for ExternalEventResponse and cannot be null");
  // The four leading braces fill ids and date, which are not checked. Each following case supplies
  // one more text, so the error moves on to the next member.
  EXPECT_EQ(ErrorOf([] { ExternalEventResponse({}, {}, {}, {}, "IOS"); }),
            "externalPlatformName is a required property for ExternalEventResponse and cannot be null");
  EXPECT_EQ(ErrorOf([] { ExternalEventResponse({}, {}, {}, {}, "IOS", "steam"); }),
            "data is a required property for ExternalEventResponse and cannot be null");
  EXPECT_EQ(ErrorOf([] { StatusResponse(true); }),
            "message is a required property for StatusResponse and cannot be null");
  // False and the empty text are both valid values; only null is refused.
  EXPECT_EQ(ErrorOf([] { StatusResponse(false, ""); }), "no error");
  EXPECT_EQ(ErrorOf([] { ExternalEventResponse({}, {}, {}, {}, "", "", JsonMap{}); }), "no error");
}

TEST_F(ExternalEventModelsTest, StatusResponseTextForm) {
  // The readable form writes the flag as "True" with a capital, while the JSON below uses the
  // lowercase word.
  EXPECT_EQ(StatusResponse(true, "ok").ToString(), "class StatusResponse {\n  Success: True\n  Message: ok\n}\n");
  EXPECT_EQ(CustomJsonCodec().Serialize(StatusResponse(false, "")), R"({"success":false,"message":""})");
}

TEST_F(ExternalEventModelsTest, ResponseTextFormNamesTheMapWithoutEntries) {
  JsonMap data;
  data["secretish"] = "value";
  const ExternalEventResponse response(*Uuid::Parse("00112233-4455-6677-8899-aabbccddeeff"),
                                       DateTime(2023, 12, 31, 23, 59, 58, 0, DateTimeKind::Utc), {}, {}, "IOS",
                                       "steam", data);
  const std::string text = response.ToString();
  // Searching backwards from position 0 can match only at the start, so this tests how the text
  // begins.
  EXPECT_EQ(text.rfind("class ExternalEventResponse {\n  Id: 00112233-4455-6677-8899-aabbccddeeff\n", 0), 0U);
  EXPECT_NE(text.find("\n  CreatedAt: 12/31/2023 23:59:58\n"), std::string::npos);
  EXPECT_NE(text.find("\n  GameId: 00000000-0000-0000-0000-000000000000\n"), std::string::npos);
  EXPECT_NE(text.find("\n  Platform: IOS\n  ExternalPlatformName: steam\n  Data: "), std::string::npos);
  // The line for the map is present, but the key of its entry must not show up in the text.
  EXPECT_EQ(text.find("secretish"), std::string::npos);
  EXPECT_TRUE(text.ends_with("}\n"));
}

// The ids differ in their last digit, so a mix-up of game and user would be noticed. Each member
// is present, which lets the tests below take away or replace one at a time.
constexpr const char* kStoredEvent =
    R"({"id":"00112233-4455-6677-8899-aabbccddeeff","createdAt":"2024-01-02T03:04:05.5Z",)"
    R"("gameId":"00000000-0000-0000-0000-000000000001","userId":"00000000-0000-0000-0000-000000000002",)"
    R"("platform":"ANDROID","externalPlatformName":"steam","data":{"k":[1,"two"]}})";

TEST_F(ExternalEventModelsTest, ResponseListDecodesEveryMember) {
  const auto list = CustomJsonCodec().Deserialize<std::vector<ExternalEventResponse>>(
      std::string("[") + kStoredEvent + "]");
  ASSERT_EQ(list.size(), 1U);
  const ExternalEventResponse& event = list[0];
  EXPECT_EQ(event.Id.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
  // The fraction counts units of 100 nanoseconds, so ".5" becomes 5'000'000.
  EXPECT_EQ(event.CreatedAt, DateTime(2024, 1, 2, 3, 4, 5, 5'000'000, DateTimeKind::Utc));
  EXPECT_EQ(event.UserId.ToString(), "00000000-0000-0000-0000-000000000002");
  EXPECT_EQ(event.Platform, "ANDROID");
  EXPECT_EQ(event.ExternalPlatformName, "steam");
  // A fatal assertion, since the map is dereferenced on the next line.
  ASSERT_TRUE(event.Data.has_value());
  EXPECT_EQ(Json(*event.Data).dump(), R"({"k":[1,"two"]})");
  EXPECT_TRUE(CustomJsonCodec().Deserialize<std::vector<ExternalEventResponse>>("[]").empty());
}

TEST_F(ExternalEventModelsTest, ResponseDecodingRules) {
  // Applies a small change to the stored event and reads the result as a list with one element. A
  // key in the change replaces the stored one or is added, so {"platform":null} sets null and
  // {"unknownMember":5} adds a member.
  auto decode = [](const std::string& change) {
    Json element = Json::parse(kStoredEvent);
    Json patch = Json::parse(change);
    for (auto& [key, value] : patch.items()) {
      // The marker takes the key out altogether. JSON null cannot serve for this, because a null
      // value and a missing key follow different rules.
      if (value == "<remove>") {
        element.erase(key);
      } else {
        element[key] = value;
      }
    }
    return CustomJsonCodec().Deserialize<std::vector<ExternalEventResponse>>(Json::array({element}).dump());
  };
  // Null is accepted for texts and maps and ends up as an empty optional; the constructor's
  // refusal does not apply to reading.
  EXPECT_FALSE(decode(R"({"platform":null})")[0].Platform.has_value());
  EXPECT_FALSE(decode(R"({"data":null})")[0].Data.has_value());
  EXPECT_EQ(decode(R"({"unknownMember":5})")[0].Platform, "ANDROID");
  // A missing key fails even for platform, where null is allowed. Ids and dates have no null form,
  // so null fails for them, as does a text that is no valid id.
  for (const char* bad : {R"({"createdAt":"<remove>"})", R"({"platform":"<remove>"})", R"({"id":null})",
                          R"({"createdAt":null})", R"({"gameId":"not-a-uuid"})"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(decode(bad), JsonDecodeError);
  }
  // The flag follows the rule for ids and dates: neither null nor a missing key is accepted, and
  // it does not fall back to false.
  EXPECT_THROW(CustomJsonCodec().Deserialize<StatusResponse>(R"({"message":"m","success":null})"), JsonDecodeError);
  EXPECT_THROW(CustomJsonCodec().Deserialize<StatusResponse>(R"({"message":"m"})"), JsonDecodeError);
  EXPECT_FALSE(CustomJsonCodec().Deserialize<StatusResponse>(R"({"success":true,"message":null})").Message);
}

}  // namespace
