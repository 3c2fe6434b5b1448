#pragma once
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Velmo::Test {

class LogValue;
// A list value of record data.
using LogValueList = std::vector<LogValue>;

// The data of a QA record: text keys to values, in the order they were first set. Setting a
// key again replaces its value in place, so the first position stays.
class LogValueMap {
 public:
  struct Entry;

  LogValueMap() = default;
  // Later entries with an equal key replace earlier ones.
  LogValueMap(std::initializer_list<Entry> entries);

  void Set(std::string key, LogValue value);
  // Null when the key is missing.
  const LogValue* Find(const std::string& key) const;
  bool Contains(const std::string& key) const { return Find(key) != nullptr; }
  // The value of a key; a none value when it is missing.
  const LogValue& operator[](const std::string& key) const;
  std::vector<std::string> Keys() const;
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::vector<Entry>::const_iterator begin() const;
  std::vector<Entry>::const_iterator end() const;

  friend bool operator==(const LogValueMap&, const LogValueMap&);

 private:
  std::vector<Entry> entries_;
};

// One value of record data: none, text, boolean, 64-bit integer, double, list or map.
class LogValue {
 public:
  using Storage = std::variant<std::monostate, std::string, bool, std::int64_t, double, LogValueList, LogValueMap>;

  LogValue() = default;
  LogValue(std::nullopt_t) {}
  LogValue(std::string text) : value_(std::move(text)) {}
  LogValue(const char* text) : value_(std::string(text)) {}
  LogValue(bool flag) : value_(flag) {}
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  LogValue(T number) : value_(static_cast<std::int64_t>(number)) {}
  template <std::floating_point T>
  LogValue(T number) : value_(static_cast<double>(number)) {}
  LogValue(LogValueList list) : value_(std::move(list)) {}
  LogValue(LogValueMap map) : value_(std::move(map)) {}
  // None when the optional is empty.
  template <class T>
  LogValue(const std::optional<T>& value) {
    if (value) *this = LogValue(*value);
  }

  const Storage& Value() const { return value_; }
  bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }
  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(value_);
  }
  // Null when the value holds another kind.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&value_);
  }

  friend bool operator==(const LogValue&, const LogValue&) = default;

 private:
  Storage value_;
};

struct LogValueMap::Entry {
  std::string key;
  LogValue value;
  friend bool operator==(const Entry&, const Entry&) = default;
};

}  // namespace Velmo::Test
