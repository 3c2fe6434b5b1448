/*
 * Reads language tables from JSON resources and caches two of them, one for the current language
 * and one for the fallback. The current table is replaced when the selected name differs from the
 * loaded one. A load failure reaches the caller for the current language, but is logged for the
 * fallback.
 */
#include "app/Locale.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/engine/Engine.h"

namespace sudoku {

const std::string& Locale::Strings::operator[](const std::string& key) const {
  auto found = texts_.find(key);
  if (found == texts_.end()) throw std::out_of_range("Missing localization key: \"" + key + "\"");
  return found->second;
}

const Locale::Strings& Locale::CurrentLanguageStrings() {
  if (loadedLanguage_ == CurrentLanguage) return loaded_;
  // If Load throws, the old table and its name both stay, so the next call tries again.
  loaded_ = Load(CurrentLanguage);
  loadedLanguage_ = CurrentLanguage;
  return loaded_;
}

const Locale::Strings& Locale::FallbackLanguageStrings() {
  if (fallbackLoaded_) return fallback_;
  try {
    fallback_ = Load(FallbackLanguage);
    fallbackLoaded_ = true;
  } catch (const std::exception& error) {
    // Asked again next time: the resources may not be there yet.
    engine::EngineLog::Warning(std::string("The fallback language is not available: ") + error.what());
    fallback_ = Strings();
  }
  return fallback_;
}

Locale::Strings Locale::Load(const std::string& language) {
  auto name = "localization/" + language;
  auto text = engine::Engine::Current().resources().LoadText(name);
  if (!text) throw std::runtime_error("The localization " + name + " is missing.");
  // With exceptions off, malformed JSON yields a discarded value, which the object check below
  // rejects.
  auto table = nlohmann::json::parse(*text, nullptr, false);
  if (!table.is_object()) throw std::runtime_error("The localization " + name + " is not an object.");
  std::map<std::string, std::string> texts;
  // Values that are not strings are skipped, so their keys count as absent.
  for (auto& [key, value] : table.items())
    if (value.is_string()) texts[key] = value.get<std::string>();
  return Strings(std::move(texts));
}

}  // namespace sudoku
