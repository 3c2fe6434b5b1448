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
  auto name = "localization/" + CurrentLanguage;
  auto text = engine::Engine::Current().resources().LoadText(name);
  if (!text) throw std::runtime_error("The localization " + name + " is missing.");
  auto table = nlohmann::json::parse(*text, nullptr, false);
  if (!table.is_object()) throw std::runtime_error("The localization " + name + " is not an object.");
  std::map<std::string, std::string> texts;
  for (auto& [key, value] : table.items())
    if (value.is_string()) texts[key] = value.get<std::string>();
  loaded_ = Strings(std::move(texts));
  loadedLanguage_ = CurrentLanguage;
  return loaded_;
}

}  // namespace sudoku
