#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Velmo::FirebaseService::RemoteConfig::Core {

// A key's default in the form registered with the SDK: null, a 64-bit integer, a 64-bit
// floating point number, a bool or a text (JSON text for structured values).
class FirebaseDefaultValue {
 public:
  using Variant = std::variant<std::monostate, std::int64_t, double, bool, std::string>;

  FirebaseDefaultValue() = default;
  FirebaseDefaultValue(std::int64_t value) : value_(value) {}  // NOLINT: each form converts
  FirebaseDefaultValue(double value) : value_(value) {}        // NOLINT
  FirebaseDefaultValue(bool value) : value_(value) {}          // NOLINT
  FirebaseDefaultValue(std::string value) : value_(std::move(value)) {}  // NOLINT
  // The SDK keeps integer defaults signed: an unsigned default above the signed maximum is
  // refused (std::invalid_argument naming the key, when given) instead of turning negative.
  static FirebaseDefaultValue FromUnsigned(std::uint64_t value, std::string_view key = {});

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  const Variant& Get() const { return value_; }

  friend bool operator==(const FirebaseDefaultValue&, const FirebaseDefaultValue&) = default;

 private:
  Variant value_;
};

}  // namespace Velmo::FirebaseService::RemoteConfig::Core
