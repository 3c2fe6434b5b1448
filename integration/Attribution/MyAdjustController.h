#pragma once
#include <map>

#include "platform/engine/Behaviour.h"

namespace sudoku {

// Sends the game's milestone events to the attribution SDK, each under the token the attribution
// service knows it by. Used only through its static members; main thread.
class MyAdjustController : public engine::Behaviour {
 public:
  enum class SudokuAdjustEventToken {
    adjustEventEasy45,
    adjustEventMedium45,
    adjustEventNovice50,
    adjustEventEasy50,
    adjustEventMedium50,
    adjustEventHard50,
    adjustEventExpert50,
    adjustEventEasy100,
    adjustEventHard100,
    adjustEventEasy250,
    adjustEventEasy500,
    adjustEventEasy1000,
    adjustEventPlay15,
    adjustEventPlay5,
    adjustEventInterstitialWatched
  };

  // Every milestone's event token.
  static const std::map<SudokuAdjustEventToken, const char*> Tokens;

  // Tracks the milestone's event; a failure of the SDK is logged, never passed on.
  static void TrackSudokuAdjustEvent(SudokuAdjustEventToken token);
};

}  // namespace sudoku
