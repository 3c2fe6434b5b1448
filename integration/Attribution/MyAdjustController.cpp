/*
 * Looks up a milestone's token and sends it as one Adjust event; a standard exception on the way
 * becomes a logged warning and the caller goes on.
 */
#include "integration/Attribution/MyAdjustController.h"

#include "platform/attribution/Adjust.h"
#include "platform/engine/EngineLog.h"

namespace sudoku {

using Token = MyAdjustController::SudokuAdjustEventToken;

// A new enumerator needs its own row here, and the compiler does not check for it.
const std::map<Token, const char*> MyAdjustController::Tokens = {
    {Token::adjustEventEasy45, "kq4vna"},   {Token::adjustEventMedium45, "m7tbxe"},
    {Token::adjustEventNovice50, "r2hwcu"}, {Token::adjustEventEasy50, "y8dfpk"},
    {Token::adjustEventMedium50, "c5nzqw"}, {Token::adjustEventHard50, "v3jtha"},
    {Token::adjustEventExpert50, "b6umxr"}, {Token::adjustEventEasy100, "h9pkwd"},
    {Token::adjustEventHard100, "n4fxcj"},  {Token::adjustEventEasy250, "t7wqmb"},
    {Token::adjustEventEasy500, "x2kevh"},  {Token::adjustEventEasy1000, "p5rdna"},
    {Token::adjustEventPlay15, "f8cyjt"},   {Token::adjustEventPlay5, "u3bmwk"},
    {Token::adjustEventInterstitialWatched, "j6zhre"}};

void MyAdjustController::TrackSudokuAdjustEvent(SudokuAdjustEventToken token) {
  try {
    // Uses at() because it throws for a missing key: a milestone without a row sends no event and
    // ends in the catch below.
    attribution::Adjust::TrackEvent(attribution::AdjustEvent(Tokens.at(token)));
  } catch (const std::exception& error) {
    engine::EngineLog::Warning("[MyAdjustController] TrackEvent failed: " + std::string(error.what()));
  }
}

}  // namespace sudoku
