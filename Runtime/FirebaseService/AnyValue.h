#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "Runtime/FirebaseService/RemoteConfig/Core/JsonRecord.h"

namespace Velmo::FirebaseService {

// A value of an enumeration: its number and its text (the member's name where the type names
// its members through an ADL `ToString(E)`, else the number).
struct EnumValue {
  std::int64_t number;
  std::string text;
  friend bool operator==(const EnumValue&, const EnumValue&) = default;
};

// A value of any other type: what its text form is, and how it is written as JSON.
class OtherValue {
 public:
  virtual ~OtherValue() = default;
  // None when the type has no text form.
  virtual std::optional<std::string> Text() const = 0;
  // Throws std::invalid_argument for a type that has no JSON form.
  virtual std::string Json(bool omitNullMembers) const = 0;
};

// A value that keeps its C++ type: none, the integer widths, 32- and 64-bit floating point,
// bool, text, enumerations and any other value (records, lists, characters...), so that the
// conversions of analytics parameters and remote-configuration defaults can go by that type.
class AnyValue {
 public:
  using Variant = std::variant<std::monostate, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t,
                               std::uint32_t, std::int64_t, std::uint64_t, float, double, bool, std::string, EnumValue,
                               std::shared_ptr<const OtherValue>>;

  AnyValue() = default;
  AnyValue(std::nullptr_t) {}                          // NOLINT: none, as a caller writes it
  AnyValue(const char* text) : value_(std::string(text)) {}  // NOLINT
  template <class T>
    requires(!std::same_as<std::remove_cvref_t<T>, AnyValue>)
  AnyValue(const T& value) : value_(Wrap(value)) {}  // NOLINT: any value converts

  const Variant& Get() const { return value_; }
  bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }
  template <class T>
  bool Holds() const {
    return std::holds_alternative<T>(value_);
  }
  // The value's own text form: numbers in shortest decimal form, booleans "True" and "False",
  // enumerations by name, records by their text form (their JSON for records mapped to JSON);
  // none for the absent value and for types without a text form.
  std::optional<std::string> Text() const;

 private:
  template <class T>
  class Holder final : public OtherValue {
   public:
    explicit Holder(T value) : value_(std::move(value)) {}
    std::optional<std::string> Text() const override {
      if constexpr (requires { { value_.ToString() } -> std::convertible_to<std::string>; })
        return std::string(value_.ToString());
      else if constexpr (std::same_as<T, char>)
        return std::string(1, value_);
      else if constexpr (RemoteConfig::Core::JsonWritable<T>)
        return RemoteConfig::Core::WriteJsonText(value_, false);
      else
        return std::nullopt;
    }
    std::string Json(bool omitNullMembers) const override {
      if constexpr (RemoteConfig::Core::JsonWritable<T>)
        return RemoteConfig::Core::WriteJsonText(value_, omitNullMembers);
      else
        throw std::invalid_argument("the value has no JSON form");
    }

   private:
    T value_;
  };

  template <class E>
  static std::string EnumText(E value) {
    if constexpr (requires { { ToString(value) } -> std::convertible_to<std::string>; })
      return std::string(ToString(value));
    else
      return std::to_string(static_cast<std::int64_t>(value));
  }

  template <class T>
  static Variant Wrap(const T& value) {
    if constexpr (RemoteConfig::Core::IsOptional<T>::value) {
      return value ? Wrap(*value) : Variant{};
    } else if constexpr (std::same_as<T, std::string> || std::same_as<T, bool> || std::same_as<T, float> ||
                         std::same_as<T, double>) {
      return value;
    } else if constexpr (std::is_integral_v<T> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
                         !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>) {
      using Fixed = std::conditional_t<
          std::is_signed_v<T>,
          std::conditional_t<sizeof(T) == 1, std::int8_t,
                             std::conditional_t<sizeof(T) == 2, std::int16_t,
                                                std::conditional_t<sizeof(T) == 4, std::int32_t, std::int64_t>>>,
          std::conditional_t<sizeof(T) == 1, std::uint8_t,
                             std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                                std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>>;
      return static_cast<Fixed>(value);
    } else if constexpr (std::is_enum_v<T>) {
      return EnumValue{static_cast<std::int64_t>(value), EnumText(value)};
    } else {
      return std::shared_ptr<const OtherValue>(std::make_shared<Holder<T>>(value));
    }
  }

  Variant value_;
};

}  // namespace Velmo::FirebaseService
