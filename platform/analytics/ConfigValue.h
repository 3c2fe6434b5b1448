#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace firebase {

// Where a key's value came from.
enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

// The value currently active for one key, readable in every form the SDK offers. The number
// and boolean readings throw std::invalid_argument for text that is not of their form.
class ConfigValue {
 public:
  ConfigValue() = default;
  ConfigValue(std::string data, ValueSource source) : data_(std::move(data)), source_(source) {}

  std::span<const std::uint8_t> ByteArrayValue() const {
    return {reinterpret_cast<const std::uint8_t*>(data_.data()), data_.size()};
  }
  const std::string& StringValue() const { return data_; }
  // A decimal integer with an optional sign, nothing else.
  std::int64_t LongValue() const;
  // A decimal or exponent number, surrounding blanks allowed.
  double DoubleValue() const;
  // "1", "true", "t", "yes", "y", "on" are true and "0", "false", "f", "no", "n", "off" and the
  // empty text are false, whatever their case.
  bool BooleanValue() const;
  ValueSource Source() const { return source_; }

 private:
  std::string data_;
  ValueSource source_ = ValueSource::StaticValue;
};

}  // namespace firebase
