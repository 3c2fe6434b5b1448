/*
 * Forwards each overload to the engine's preference store according to the value's type. Booleans
 * share the integer storage, so a key written as bool can also be read as an int.
 */
#include "save/GenericPlayerPrefs.h"

#include "platform/engine/Engine.h"

namespace sudoku {

int GenericPlayerPrefs::Get(const std::string& key, int defaultValue) { return engine::Prefs().GetInt(key, defaultValue); }
float GenericPlayerPrefs::Get(const std::string& key, float defaultValue) {
  return engine::Prefs().GetFloat(key, defaultValue);
}
// The default passes through the same mapping and comes back unchanged for an absent key: true
// becomes 1, and 1 == 1 is true. A stored 2 reads as false.
bool GenericPlayerPrefs::Get(const std::string& key, bool defaultValue) {
  return engine::Prefs().GetInt(key, defaultValue ? 1 : 0) == 1;
}
std::string GenericPlayerPrefs::Get(const std::string& key, const std::string& defaultValue) {
  return engine::Prefs().GetString(key, defaultValue);
}

void GenericPlayerPrefs::Set(const std::string& key, int value) { engine::Prefs().SetInt(key, value); }
void GenericPlayerPrefs::Set(const std::string& key, float value) { engine::Prefs().SetFloat(key, value); }
void GenericPlayerPrefs::Set(const std::string& key, bool value) { engine::Prefs().SetInt(key, value ? 1 : 0); }
void GenericPlayerPrefs::Set(const std::string& key, const std::string& value) { engine::Prefs().SetString(key, value); }

}  // namespace sudoku
