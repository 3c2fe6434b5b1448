/*
 * Looks up a label's text and turns every failure derived from std::exception into an empty
 * string.
 */
#include "app/LocalizeBase.h"

#include "app/Locale.h"
#include "platform/engine/EngineLog.h"

namespace sudoku {

std::string LocalizeBase::GetLocalizedString(const std::string& key) {
  try {
    const auto& strings = Locale::CurrentLanguageStrings();
    // Checking first keeps an absent key from throwing and logging a warning.
    return strings.Contains(key) ? strings[key] : std::string();
  } catch (const std::exception& error) {
    engine::EngineLog::Warning(std::string("[LocalizeBase] ") + error.what());
    return {};
  }
}

}  // namespace sudoku
