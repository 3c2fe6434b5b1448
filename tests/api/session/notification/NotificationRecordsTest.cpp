/*
 * Reads notification messages from JSON text into records and writes them back, checking what the
 * notification options allow beyond the general codec. They tolerate missing members and names in
 * another case, also inside nested records, while the tournament client's own reading stays
 * strict. A message is read in two steps: the outer record keeps its content as JSON, and that
 * content is then read as the record it holds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "api/client/JsonCodec.h"
#include "api/session/notification/MatchFinishedInfo.h"
#include "api/session/notification/NotificationJson.h"
#include "api/session/notification/ScoreInfoList.h"
#include "api/session/notification/ServerSentEvent.h"
#include "api/session/notification/UserJoinedInfo.h"
#include "api/session/notification/WebSocketMessage.h"

namespace {

using namespace Velmo::Api::Notification;
using Velmo::Client::CustomJsonCodec;
using Velmo::Client::JsonDecodeError;
using Velmo::Client::SameMembers;

// A record read from the text equals the same record with every member at its default but the
// ones the check sets.
template <class Record>
std::function<void()> ReadsAsDefaultsExcept(std::string json, std::function<void(Record&)> set = {}) {
  // The text and the setter are captured by value, because the check runs later from the list,
  // after the arguments are gone. Without a setter the expected record is left at its defaults.
  return [json, set] {
    const auto read = NotificationJson::Deserialize<Record>(json);
    Record expected;
    if (set) set(expected);
    EXPECT_TRUE(SameMembers(read, expected)) << json << "\nread:\n" << read.ToString();
  };
}

TEST(NotificationRecordsTest, MissingMembersKeepTheirDefaults) {
  // Each entry names one member or none, so a reader that touched another member would break the
  // comparison. The UserJoinedInfo entry also has a name the record does not know, which must be
  // ignored.
  const std::vector<std::function<void()>> cases = {
      ReadsAsDefaultsExcept<WebSocketMessage>("{}"),
      ReadsAsDefaultsExcept<WebSocketMessage>(R"({"type":"USER_JOINED"})", [](auto& r) { r.Type = "USER_JOINED"; }),
      ReadsAsDefaultsExcept<ServerSentEvent>(R"({"channel":"match-1"})", [](auto& r) { r.Channel = "match-1"; }),
      ReadsAsDefaultsExcept<UserJoinedInfo>(R"({"userId":"u-1","unknown":true})", [](auto& r) { r.UserId = "u-1"; }),
      ReadsAsDefaultsExcept<ScoreInfo>(R"({"score":1200,"userId":"u-2"})",
                                       [](auto& r) {
                                         r.Score = 1200;
                                         r.UserId = "u-2";
                                       }),
      ReadsAsDefaultsExcept<ScoreInfoList>(R"({"deviceId":"d-1"})", [](auto& r) { r.DeviceId = "d-1"; }),
      ReadsAsDefaultsExcept<MatchFinishedInfo>(R"({"matchId":"m-1"})", [](auto& r) { r.MatchId = "m-1"; }),
  };
  // Building the list reads nothing; the records are read and compared here.
  for (const auto& check : cases) check();

  // The comparisons above only show agreement with a default-built record, so the defaults
  // themselves are spelled out from here on.
  const auto score = NotificationJson::Deserialize<ScoreInfo>(R"({"score":5})");
  EXPECT_EQ(score.Rank, 0);
  EXPECT_TRUE(score.CreatedAt.IsZero());
  const auto joined = NotificationJson::Deserialize<UserJoinedInfo>(R"({"matchId":"m-1"})");
  EXPECT_EQ(joined.MatchStatus, MatchStatus::PENDING);
  const auto scores = NotificationJson::Deserialize<ScoreInfoList>("{}");
  // A missing match is a null pointer and missing scores are an empty optional, so callers must
  // test both before use.
  EXPECT_EQ(scores.Match, nullptr);
  EXPECT_FALSE(scores.Scores.has_value());

  // The match is the tournament service's record, whose own client requires every member; in a
  // message its missing members keep their defaults as well, down to its date range.
  using Velmo::BTournamentApi::Model::Match;
  // The date range has just one of its members, which shows that the tolerance reaches two levels
  // down.
  const auto partial = NotificationJson::Deserialize<ScoreInfoList>(
      R"({"match":{"name":"Final","dateRange":{"remainingTime":60}},"scores":[{"userId":"u-3"}]})");
  ASSERT_NE(partial.Match, nullptr);
  EXPECT_TRUE(partial.Match->Id.IsZero());
  EXPECT_EQ(partial.Match->Name, "Final");
  EXPECT_EQ(partial.Match->Status, Match::StatusEnum::PENDING);
  ASSERT_NE(partial.Match->DateRange, nullptr);
  EXPECT_EQ(partial.Match->DateRange->RemainingTime, 60);
  EXPECT_TRUE(partial.Match->DateRange->StartDate.IsZero());
  // An empty object still creates a match, unlike the missing member above, but its date range
  // stays null.
  const auto empty = NotificationJson::Deserialize<ScoreInfoList>(R"({"match":{}})");
  ASSERT_NE(empty.Match, nullptr);
  EXPECT_FALSE(empty.Match->Name.has_value());
  EXPECT_EQ(empty.Match->DateRange, nullptr);
  // The tournament client itself still refuses such a match.
  EXPECT_THROW(CustomJsonCodec().Deserialize<Match>(R"({"name":"Final"})"), JsonDecodeError);
}

TEST(NotificationRecordsTest, NamesInAnotherCaseReadWithTheNotificationOptions) {
  // Each name differs from the record's own spelling in another way: all capitals, a leading
  // capital or all lower case.
  const std::string upper = R"({"TOURNAMENTNAME":"Spring Cup","MatchId":"m-7","MATCHSTATUS":1,"userid":"u-9"})";
  const auto joined = NotificationJson::Deserialize<UserJoinedInfo>(upper);
  EXPECT_EQ(joined.TournamentName, "Spring Cup");
  EXPECT_EQ(joined.MatchId, "m-7");
  EXPECT_EQ(joined.MatchStatus, MatchStatus::STARTED);
  EXPECT_EQ(joined.UserId, "u-9");

  // The process-wide reading matches names exactly, and so do options that ask for it.
  EXPECT_TRUE(SameMembers(CustomJsonCodec().Deserialize<UserJoinedInfo>(upper), UserJoinedInfo()));
  // With the option off none of the four names matches, so the record comes out with its defaults
  // and no error is raised.
  NotificationJson::Options exact;
  exact.PropertyNameCaseInsensitive = false;
  EXPECT_TRUE(SameMembers(NotificationJson::Deserialize<UserJoinedInfo>(upper, exact), UserJoinedInfo()));

  // Nested records and list elements read the same way; an exact name wins over another case.
  const auto list = NotificationJson::Deserialize<ScoreInfoList>(
      R"({"DEVICEID":"d-2","deviceId":"d-3","Match":{"ID":"3f2504e0-4f89-11d3-9a0c-0305e82c3301","NAME":"Final",)"
      R"("STATUS":"FINISHED","DATERANGE":{"STARTDATE":"2026-05-01T00:00:00Z","ENDDATE":"2026-05-02T00:00:00Z",)"
      R"("REMAININGTIME":0,"CURRENTUTCTIME":"2026-05-02T00:00:00Z"}},"Scores":[{"SCORE":900,"RANK":2}]})");
  // Both "DEVICEID" and "deviceId" are in the text; the exact name supplies the value, "d-3".
  EXPECT_EQ(list.DeviceId, "d-3");
  ASSERT_NE(list.Match, nullptr);
  EXPECT_EQ(list.Match->Name, "Final");
  // The tournament record's status is read from its name, while the notification records' own
  // MatchStatus is read from a number.
  EXPECT_EQ(list.Match->Status, Velmo::BTournamentApi::Model::Match::StatusEnum::FINISHED);
  ASSERT_TRUE(list.Scores.has_value());
  ASSERT_EQ(list.Scores->size(), 1U);
  EXPECT_EQ(list.Scores->front().Score, 900);
  EXPECT_EQ(list.Scores->front().Rank, 2);
}

TEST(NotificationRecordsTest, MatchStatusTravelsAsANumber) {
  struct Case {
    const char* json;
    MatchStatus status;
  };
  // The numbers are part of the message format, so reordering the enum's values would break
  // reading: 0 is PENDING, 1 STARTED and 2 FINISHED.
  for (const Case& c : {Case{R"({"status":0})", MatchStatus::PENDING}, Case{R"({"status":1})", MatchStatus::STARTED},
                        Case{R"({"status":2})", MatchStatus::FINISHED}})
    EXPECT_EQ(NotificationJson::Deserialize<MatchFinishedInfo>(c.json).Status, c.status) << c.json;

  // The status name, a number past the last value and a fraction are refused, not rounded or
  // replaced by the default.
  for (const char* refused : {R"({"status":"FINISHED"})", R"({"status":3})", R"({"status":1.5})"})
    EXPECT_THROW(NotificationJson::Deserialize<MatchFinishedInfo>(refused), JsonDecodeError) << refused;

  MatchFinishedInfo finished;
  finished.MatchId = "m-1";
  finished.Status = MatchStatus::FINISHED;
  // The notification writer indents by two blanks and the general codec writes a single line; both
  // give the status as 2.
  EXPECT_EQ(NotificationJson::Serialize(finished), "{\n  \"status\": 2,\n  \"matchId\": \"m-1\"\n}");
  EXPECT_EQ(CustomJsonCodec().Serialize(finished), R"({"status":2,"matchId":"m-1"})");
  // The text form is meant for reading, so it shows the status name instead of the number.
  EXPECT_NE(finished.ToString().find("Status: FINISHED"), std::string::npos) << finished.ToString();
}

TEST(NotificationRecordsTest, AScoresMessageIsReadThroughItsContentAndWrittenBack) {
  // The second score has no "updatedAt", and the times mix an offset, a fraction of a second and
  // UTC.
  const std::string text = R"({
    "type": "SCORES",
    "content": {
      "deviceId": "device-1",
      "scores": [
        {"score": 15400, "rank": 1, "userId": "u-1", "createdAt": "2026-05-01T10:00:00+02:00",
         "updatedAt": "2026-05-01T10:05:30.25+02:00"},
        {"score": 9000, "rank": 2, "userId": "u-2", "createdAt": "2026-05-01T08:01:00Z"}
      ]
    }
  })";
  const auto message = NotificationJson::Deserialize<WebSocketMessage>(text);
  EXPECT_EQ(message.Type, "SCORES");
  // The content stays unparsed JSON here, since the outer record has no type for it.
  ASSERT_TRUE(message.Content.is_object());

  // The content is turned back into text so that the list is read with the same notification
  // options as the message.
  const auto list = NotificationJson::Deserialize<ScoreInfoList>(message.Content.dump());
  EXPECT_EQ(list.DeviceId, "device-1");
  ASSERT_EQ(list.Scores->size(), 2U);
  const ScoreInfo& first = list.Scores->at(0);
  EXPECT_EQ(first.Score, 15400);
  // The offset +02:00 is kept as 2 * 60 = 120 minutes; the time is not converted to UTC, which the
  // exact text below relies on.
  EXPECT_EQ(first.CreatedAt.OffsetMinutes(), 120);
  EXPECT_EQ(first.CreatedAt.ToIso8601(), "2026-05-01T10:00:00+02:00");
  EXPECT_EQ(first.UpdatedAt.ToIso8601(), "2026-05-01T10:05:30.25+02:00");
  // A time missing from the message is recognised by IsZero().
  EXPECT_TRUE(list.Scores->at(1).UpdatedAt.IsZero());

  const std::string written = NotificationJson::Serialize(list);
  // Reading the written text again must give equal members, including the time that was missing.
  EXPECT_TRUE(SameMembers(NotificationJson::Deserialize<ScoreInfoList>(written), list)) << written;
  // Comparing members alone might not show a changed offset, so the written text is searched for
  // the original one.
  EXPECT_NE(written.find(R"("createdAt": "2026-05-01T10:00:00+02:00")"), std::string::npos) << written;
}

}  // namespace
