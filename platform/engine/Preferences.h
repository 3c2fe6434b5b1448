#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// The engine's key-value store of int, float and text values. Every write reaches the disk at
// once through an atomic replace of the whole file. A read of a key holding another type gives
// the default. A key or text that is not valid UTF-8 is refused (std::invalid_argument naming the
// key) and nothing is written.
class Preferences {
 public:
  explicit Preferences(std::filesystem::path file);

  bool HasKey(const std::string& key) const;
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Writes are already durable; kept for callers that ask for it.
  void Save();

  const std::filesystem::path& File() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;
  void Load();
  void Persist() const;
  void Mutate(const std::function<void(std::map<std::string, Value>&)>& change);

  std::filesystem::path file_;
  mutable std::mutex mutex_;
  std::map<std::string, Value> values_;
};

}  // namespace engine
