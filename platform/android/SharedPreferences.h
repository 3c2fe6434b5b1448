#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "platform/android/ClassCastException.h"

namespace android {

// A named store of int and text preferences, as the OS keeps one per name for an app. It lives in
// the data folder as shared_prefs/<name>.json; every read sees what the file holds and every
// commit replaces the file whole, so handles opened at different times always agree.
class SharedPreferences {
  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value>;

 public:
  // Collects changes; commit writes them in one replacement of the file. A key or text that is
  // not valid UTF-8 is refused by the put (std::invalid_argument naming the key).
  class Editor {
   public:
    Editor& putString(const std::string& key, const std::string& value);
    Editor& putInt(const std::string& key, int value);
    Editor& remove(const std::string& key);
    // Removes every key first, whatever order it was asked in (the OS does the same).
    Editor& clear();
    // False when the file could not be read or written; the file is then left as it was.
    bool commit();

   private:
    friend class SharedPreferences;
    explicit Editor(std::filesystem::path file) : file_(std::move(file)) {}
    std::filesystem::path file_;
    bool clear_ = false;
    std::map<std::string, std::optional<Value>> changes_;
  };

  // The name may not hold a path separator (std::invalid_argument).
  SharedPreferences(const std::filesystem::path& dataFolder, const std::string& name);

  // Throw ClassCastException for a value of the other type, and std::runtime_error when the
  // file is unreadable.
  std::string getString(const std::string& key, const std::string& defValue) const;
  int getInt(const std::string& key, int defValue) const;
  bool contains(const std::string& key) const;
  Editor edit() const { return Editor(file_); }

  const std::filesystem::path& File() const { return file_; }

 private:
  template <class T>
  T Get(const std::string& key, const T& defValue, const char* castError) const;
  static Values Load(const std::filesystem::path& file);
  static void Store(const std::filesystem::path& file, const Values& values);
  std::filesystem::path file_;
};

}  // namespace android
