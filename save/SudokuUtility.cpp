/*
 * Writes debug lines to the engine log and adds game scores to running totals in the preference
 * store.
 */
#include "save/SudokuUtility.h"

#include "online/AvatarManager.h"
#include "online/TournamentManager.h"
#include "platform/engine/Engine.h"

namespace sudoku {

void SudokuUtility::Log(const std::string& name, const std::string& message) {
  engine::EngineLog::Info("SUDOKULOG : " + name + " -> " + message);
}

void SudokuUtility::LogScoreAsync(int32_t score) {
  auto* profile = AvatarManager::instance();
  // Without a saved profile neither total grows, even during a competition.
  if (!profile || !profile->IsUserSaved()) return;
  auto& prefs = engine::Prefs();
  // Adds to the stored total instead of replacing it: 300 stored and a score of 120 give 420.
  prefs.SetInt(AvatarManager::LEADERBOARD_SCORE_KEY, prefs.GetInt(AvatarManager::LEADERBOARD_SCORE_KEY, 0) + score);
  auto* tournament = TournamentManager::instance();
  if (tournament && tournament->TournamentInfo().status == TournamentStatus::COMPETITION)
    prefs.SetInt(AvatarManager::TOURNAMENT_SCORE_KEY, prefs.GetInt(AvatarManager::TOURNAMENT_SCORE_KEY, 0) + score);
}

}  // namespace sudoku
