/*
 * Looks up a localized text by key and replaces its placeholders in a local copy, leaving the
 * language table's text as it is.
 */
#include "screens/TournamentTexts.h"

#include <set>

#include "app/Locale.h"
#include "online/TournamentManager.h"

namespace sudoku {

namespace {
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that contains the searched text
  // is not replaced again.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}
}  // namespace

std::string TournamentTexts::Get(const std::string& key, int32_t serverNow) {
  static const std::set<std::string> withBreaks{"create_account", "join", "see_ranks", "next_week_start",
                                                "next_week_available", "no_tournament"};
  static const std::set<std::string> withWeek{"week_n", "week_n_winners", "tournament_week_n_winner"};
  std::string text = Locale::CurrentLanguageStrings()[key];
  if (withBreaks.contains(key)) ReplaceAll(text, "\\n", "\n");
  // Only these keys use serverNow, so callers may pass 0 for others. In week 2, "Week {n}" becomes
  // "Week 2".
  if (withWeek.contains(key)) ReplaceAll(text, "{n}", std::to_string(TournamentManager::GetWeekNumberOfMonth(serverNow)));
  return text;
}

}  // namespace sudoku
