/*
 * Checks attribution requests, ad revenue records and scripted failures of the Adjust calls. A
 * test scripts an answer with an outcome and a delay, makes the request with a listener and
 * advances the engine's time, after which the listener's notes show what arrived, when and on
 * which thread. Scripts, failures and recorded calls are static, so the fixture clears them around
 * each test.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/attribution/Adjust.h"
#include "platform/attribution/AdjustException.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace std::chrono_literals;
using attribution::Adjust;
using Answer = attribution::Adjust::AttributionAnswer;
using scripted::CallbackThread;

class AdjustTest : public testing_support::EngineFixture {
 protected:
  AdjustTest() { Adjust::ResetForTesting(); }
  ~AdjustTest() override { Adjust::ResetForTesting(); }

  struct Heard {
    bool answered = false;
    std::optional<attribution::AdjustAttribution> record;
    double at = 0;
    bool onMain = false;
  };
  // The callback writes through a reference, so the Heard object has to outlive the request. The
  // thread id is taken when Listen is called, which makes onMain tell whether the answer came on
  // the requesting thread.
  Adjust::AttributionCallback Listen(Heard& heard) {
    return [this, &heard, main = std::this_thread::get_id()](std::optional<attribution::AdjustAttribution> record) {
      heard = {true, std::move(record), Now(), std::this_thread::get_id() == main};
    };
  }
};

TEST_F(AdjustTest, ATimedRequestAnswersWhatCameWithinItsLimitAndNullAtTheLimitOtherwise) {
  struct Case {
    const char* name;
    Answer::Outcome outcome;
    engine::Duration delay;
    bool record;
    double at;
  };
  // The limit below is 30000 ms. A record after 2 s arrives at 2.0, one due after 40 s is replaced
  // by null at 30.0, a scripted null arrives after its own 1 s, and silence ends in null at 30.0.
  for (const Case& c : {Case{"record in time", Answer::Outcome::Record, 2s, true, 2.0},
                        Case{"record too late", Answer::Outcome::Record, 40s, false, 30.0},
                        Case{"null", Answer::Outcome::Null, 1s, false, 1.0},
                        Case{"nothing", Answer::Outcome::Silent, 0s, false, 30.0}}) {
    SCOPED_TRACE(c.name);
    Answer answer;
    answer.outcome = c.outcome;
    answer.delay = c.delay;
    answer.record.network = "net";
    Adjust::ScriptAttribution(answer);
    Heard heard;
    const double started = Now();
    Adjust::GetAttributionWithTimeout(30000, Listen(heard));
    // Sixty seconds run past both the limit and the 40 s delay. If the late record were delivered
    // as well, it would overwrite the null in heard and fail the checks.
    RunFor(60s);
    ASSERT_TRUE(heard.answered);
    EXPECT_EQ(heard.record.has_value(), c.record);
    EXPECT_NEAR(heard.at - started, c.at, 0.05);
  }
  // Without a limit, nothing scripted means no answer at all.
  Heard heard;
  Adjust::GetAttribution(Listen(heard));
  RunFor(600s);
  EXPECT_FALSE(heard.answered);
}

TEST_F(AdjustTest, CallbacksComeFromTheSdksOwnThreadWhenToldAndFailuresThrow) {
  Adjust::SetCallbackThread(CallbackThread::SdkThread);
  Adjust::ScriptAttribution({Answer::Outcome::Null, {}, 0s, {}});
  Heard heard;
  Adjust::GetAttributionWithTimeout(1000, Listen(heard));
  RunFor(1s);
  ASSERT_TRUE(heard.answered);
  EXPECT_FALSE(heard.onMain);

  Answer thrown;
  thrown.outcome = Answer::Outcome::Throw;
  thrown.error = "no network";
  Adjust::ScriptAttribution(thrown);
  // This outcome is thrown out of the request itself and does not go through the callback.
  EXPECT_THROW(Adjust::GetAttribution(Listen(heard)), attribution::AdjustException);
  Adjust::SetFailure(Adjust::Kind::GdprForgetMe, "refused");
  EXPECT_THROW(Adjust::GdprForgetMe(), attribution::AdjustException);
  // Setting nullopt lifts the failure, so the next call goes through and is the only one recorded.
  Adjust::SetFailure(Adjust::Kind::GdprForgetMe, std::nullopt);
  Adjust::GdprForgetMe();
  EXPECT_EQ(Adjust::Calls(Adjust::Kind::GdprForgetMe).size(), 1u) << "a refused call is not recorded";
}

TEST_F(AdjustTest, AdRevenueRecordsAreKeptInOrderAndARefusedTrackKeepsNothing) {
  attribution::AdjustAdRevenue first("admob_sdk");
  first.SetRevenue(0.0015, "USD");
  Adjust::TrackAdRevenue(first);
  // Only the middle one of three tracks is refused. The two around it must stay in order, as
  // records 0 and 1.
  Adjust::SetFailure(Adjust::Kind::TrackAdRevenue, "refused");
  EXPECT_THROW(Adjust::TrackAdRevenue(attribution::AdjustAdRevenue("other")), attribution::AdjustException);
  Adjust::SetFailure(Adjust::Kind::TrackAdRevenue, std::nullopt);
  Adjust::TrackAdRevenue(attribution::AdjustAdRevenue("without revenue"));

  auto records = Adjust::AdRevenueRecords();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].source, "admob_sdk");
  EXPECT_EQ(records[0].revenue, 0.0015);
  EXPECT_EQ(records[0].currency, "USD");
  // SetRevenue was not called for this record, and that reads as no value instead of zero.
  EXPECT_EQ(records[1].revenue, std::nullopt);
  EXPECT_EQ(Adjust::Calls(Adjust::Kind::TrackAdRevenue).size(), 2u);
}

}  // namespace
