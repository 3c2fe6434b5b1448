/*
 * Gives each tournament phase its fixed text; a number outside the enumeration, which a cast can
 * produce, reads as OFFLINE.
 */
#include "online/TournamentStatus.h"

namespace sudoku {

const char* ToString(TournamentStatus status) {
  switch (status) {
    case TournamentStatus::OFFLINE: return "OFFLINE";
    case TournamentStatus::COMPETITION: return "COMPETITION";
    case TournamentStatus::JOIN: return "JOIN";
    case TournamentStatus::IDLE: return "IDLE";
    case TournamentStatus::RESULT: return "RESULT";
  }
  return "OFFLINE";
}

}  // namespace sudoku
