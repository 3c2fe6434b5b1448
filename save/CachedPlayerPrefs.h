#pragma once
#include <string>
#include <type_traits>

#include "platform/engine/EngineLog.h"
#include "platform/engine/SubscriberList.h"
#include "save/GenericPlayerPrefs.h"

namespace sudoku {

// One preference of type int, bool or text, read from the store once and then served from memory.
// Nothing is read when it is made; the first read of Value loads it. A write loads it first, and
// only a different value is kept, written to the store at once and logged. Main thread.
template <class T>
class CachedPlayerPrefs {
  static_assert(std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, std::string>);

 public:
  CachedPlayerPrefs(std::string key, T defaultValue, bool fireOnChange = false)
      : key_(std::move(key)), defaultValue_(defaultValue), value_(std::move(defaultValue)), fireOnChange_(fireOnChange) {}

  const std::string& Key() const { return key_; }
  const T& DefaultValue() const { return defaultValue_; }
  bool IsCached() const { return cached_; }

  const T& Value() {
    if (!cached_) UpdateValueFromCache();
    return value_;
  }
  void SetValue(T value) {
    if (!cached_) UpdateValueFromCache();
    if (value == value_) return;
    engine::EngineLog::Warning("CachedPlayerPrefs key: " + key_ + " changed from: " + Text(value_) + " to: " + Text(value));
    value_ = std::move(value);
    GenericPlayerPrefs::Set(key_, value_);
    if (fireOnChange_) onValueChanged_.RaiseEach(engine::LogSubscriberFailure("[CachedPlayerPrefs] " + key_ + ": "), value_);
  }

  // Reads the store now, whether or not the value was loaded before.
  void UpdateValueFromCache() {
    value_ = GenericPlayerPrefs::Get(key_, defaultValue_);
    cached_ = true;
    engine::EngineLog::Info("CachedPlayerPrefs key: " + key_ + " readed from cache :" + Text(value_));
  }

  // Raised with the new value after a change, when made with fireOnChange.
  engine::SubscriberList<const T&>& OnValueChanged() { return onValueChanged_; }

  static std::string Text(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
      return value ? "True" : "False";
    else if constexpr (std::is_same_v<T, int>)
      return std::to_string(value);
    else
      return value;
  }

 private:
  std::string key_;
  T defaultValue_;
  T value_;
  bool fireOnChange_;
  bool cached_ = false;
  engine::SubscriberList<const T&> onValueChanged_;
};

}  // namespace sudoku
