#pragma once
#include <map>
#include <string>

namespace sudoku {

// The texts of the current language, read from "localization/<language>" among the resources.
class Locale {
 public:
  // The table of one language's texts by key, with a read that fails clearly on a missing key.
  class Strings {
   public:
    Strings() = default;
    explicit Strings(std::map<std::string, std::string> texts) : texts_(std::move(texts)) {}
    // Throws naming the key when the table lacks it.
    const std::string& operator[](const std::string& key) const;
    bool Contains(const std::string& key) const { return texts_.contains(key); }

   private:
    std::map<std::string, std::string> texts_;
  };

  static inline std::string CurrentLanguage = "English";
  // Loaded on first use and again whenever the language changes.
  static const Strings& CurrentLanguageStrings();
  static constexpr const char* FallbackLanguage = "English";
  // The fallback language's texts, for a key the current language lacks; loaded on the first use that
  // finds its file, and empty while it is missing or unreadable.
  static const Strings& FallbackLanguageStrings();

 private:
  // The table of a language file; throws when the file is missing or not an object.
  static Strings Load(const std::string& language);
  static inline std::string loadedLanguage_;
  static inline Strings loaded_;
  static inline bool fallbackLoaded_ = false;
  static inline Strings fallback_;
};

}  // namespace sudoku
