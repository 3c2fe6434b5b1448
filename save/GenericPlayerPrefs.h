#pragma once
#include <string>

namespace sudoku {

// Typed access to the engine's preference store: integers and floats as the store's numbers,
// booleans as the integers 1 and 0 (true only for 1), texts as texts. A read gives the default
// when the key is absent.
class GenericPlayerPrefs {
 public:
  static int Get(const std::string& key, int defaultValue);
  static float Get(const std::string& key, float defaultValue);
  static bool Get(const std::string& key, bool defaultValue);
  static std::string Get(const std::string& key, const std::string& defaultValue);
  static std::string Get(const std::string& key, const char* defaultValue) { return Get(key, std::string(defaultValue)); }

  static void Set(const std::string& key, int value);
  static void Set(const std::string& key, float value);
  static void Set(const std::string& key, bool value);
  static void Set(const std::string& key, const std::string& value);
  static void Set(const std::string& key, const char* value) { Set(key, std::string(value)); }
};

}  // namespace sudoku
