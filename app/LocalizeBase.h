#pragma once
#include <string>

namespace sudoku {

// The localized labels' look-up of a key in the current language.
class LocalizeBase {
 public:
  // The key's text in the current language, or "" when the language has none (or no language
  // file can be read); no fallback language of its own.
  static std::string GetLocalizedString(const std::string& key);
};

}  // namespace sudoku
