/*
 * Pins the token that each listed milestone reports to Adjust and checks what happens when the SDK
 * refuses an event. The tests call the controller and then read back the recorded events or the
 * captured log. Adjust keeps its record in static state, so the fixture empties it before and
 * after each test; otherwise events or a set failure would leak into the next one.
 */
#include <gtest/gtest.h>

#include "integration/Attribution/MyAdjustController.h"
#include "platform/attribution/Adjust.h"
#include "tests/support/EngineFixture.h"

namespace {

using sudoku::MyAdjustController;
using Token = sudoku::MyAdjustController::SudokuAdjustEventToken;
using attribution::Adjust;

class MyAdjustControllerTest : public testing_support::EngineFixture {
 protected:
  MyAdjustControllerTest() { Adjust::ResetForTesting(); }
  ~MyAdjustControllerTest() override { Adjust::ResetForTesting(); }
};

TEST_F(MyAdjustControllerTest, EachMilestoneSendsOneEventWithItsToken) {
  const std::pair<Token, const char*> table[] = {
      {Token::adjustEventEasy45, "kq4vna"},   {Token::adjustEventMedium45, "m7tbxe"},
      {Token::adjustEventNovice50, "r2hwcu"}, {Token::adjustEventEasy50, "y8dfpk"},
      {Token::adjustEventMedium50, "c5nzqw"}, {Token::adjustEventHard50, "v3jtha"},
      {Token::adjustEventExpert50, "b6umxr"}, {Token::adjustEventEasy100, "h9pkwd"},
      {Token::adjustEventHard100, "n4fxcj"},  {Token::adjustEventEasy250, "t7wqmb"},
      {Token::adjustEventEasy500, "x2kevh"},  {Token::adjustEventEasy1000, "p5rdna"},
      {Token::adjustEventPlay15, "f8cyjt"},   {Token::adjustEventPlay5, "u3bmwk"},
      {Token::adjustEventInterstitialWatched, "j6zhre"}};
  // Ties the table to the controller's own list: a token added there without a row here breaks the
  // count of 15.
  EXPECT_EQ(MyAdjustController::Tokens.size(), std::size(table));
  for (const auto& [token, expected] : table) {
    Adjust::ResetForTesting();
    MyAdjustController::TrackSudokuAdjustEvent(token);
    auto events = Adjust::TrackedEvents();
    // Has to stop the test, since events[0] must not be read from an empty list.
    ASSERT_EQ(events.size(), 1u) << expected;
    EXPECT_EQ(events[0].eventToken, expected);
  }
}

TEST_F(MyAdjustControllerTest, ARefusingSdkIsLoggedNotPassedOn) {
  Adjust::SetFailure(Adjust::Kind::TrackEvent, "attribution is down");
  EXPECT_NO_THROW(MyAdjustController::TrackSudokuAdjustEvent(Token::adjustEventPlay5));
  EXPECT_TRUE(Adjust::TrackedEvents().empty());
  EXPECT_TRUE(log_.Contains("[MyAdjustController] TrackEvent failed: attribution is down"));
}

}  // namespace
