#pragma once
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "Runtime/FirebaseService/AnyValue.h"
#include "Runtime/FirebaseService/RemoteConfig/Core/FirebaseDefaultValue.h"
#include "Runtime/FirebaseService/RemoteConfig/Core/JsonRecord.h"
#include "platform/analytics/FirebaseRemoteConfig.h"

namespace Velmo::FirebaseService::RemoteConfig::Core {

// How a parameter of T reads its value, fixed for T at compile time by testing these families in
// this order: the eight integer widths, the two floating-point types, bool, text (which may be
// null as std::optional<std::string>), enumerations, and everything else as JSON text.
enum class ParameterFamily { Integer, FloatingPoint, Boolean, Text, Enumeration, Structured };

template <class T>
constexpr bool IsIntegerType() {
  return std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t> || std::is_same_v<T, std::int32_t> ||
         std::is_same_v<T, std::uint32_t> || std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint16_t> ||
         std::is_same_v<T, std::int8_t> || std::is_same_v<T, std::uint8_t> || std::is_same_v<T, long long> ||
         std::is_same_v<T, unsigned long long>;
}
template <class T>
constexpr bool IsFloatingType() {
  return std::is_same_v<T, double> || std::is_same_v<T, float>;
}

template <class T>
constexpr ParameterFamily FamilyOf() {
  if constexpr (IsIntegerType<T>()) return ParameterFamily::Integer;
  else if constexpr (IsFloatingType<T>()) return ParameterFamily::FloatingPoint;
  else if constexpr (std::is_same_v<T, bool>) return ParameterFamily::Boolean;
  else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>)
    return ParameterFamily::Text;
  else if constexpr (std::is_enum_v<T>) return ParameterFamily::Enumeration;
  else return ParameterFamily::Structured;
}

// The process-wide JSON rule for null members (the back-end clients' default), which the
// registered JSON default of a structured parameter follows.
bool OmitNullMembersByDefault();
// Writes the line of a read that failed; the default is returned instead.
void LogReadFailure(const std::string& key, const std::exception_ptr& error);

// One part of a declaration that names a key per platform: key, default, and whether the
// default is always used.
template <class T>
struct PlatformPart {
  std::string key;
  T defaultValue;
  bool useDefault = false;
};

// A named, typed setting under remote control. It keeps no remote value: every read of Value
// asks the SDK for the value active for Key and converts it to T; when the SDK has nothing, or
// reading or converting fails, DefaultValue comes back. FirebaseDefaultValue is the default in
// the form registered with the SDK, fixed at construction so that both defaults agree.
template <class T>
class RemoteConfigParameter {
 public:
  static constexpr ParameterFamily Family = FamilyOf<T>();
  static_assert(Family != ParameterFamily::Structured || JsonWritable<T>,
                "a structured remote setting needs a JSON form (JsonMembers or the JSON library's)");

  RemoteConfigParameter(std::string key, T defaultValue, bool useDefault = false)
      : Key(std::move(key)), DefaultValue(std::move(defaultValue)), FirebaseDefaultValue(DefaultForm(Key, DefaultValue)),
        useDefault_(useDefault) {}
  // The Android part is used; the iOS part is accepted for declarations shared with iOS builds.
  RemoteConfigParameter(PlatformPart<T> android, const PlatformPart<T>& /*ios*/)
      : RemoteConfigParameter(std::move(android.key), std::move(android.defaultValue), android.useDefault) {}
  virtual ~RemoteConfigParameter() = default;
  RemoteConfigParameter(const RemoteConfigParameter&) = delete;
  RemoteConfigParameter& operator=(const RemoteConfigParameter&) = delete;

  T Value() const { return GetValue(); }
  operator T() const { return GetValue(); }  // NOLINT: a parameter stands where a T is expected

  // The text of the current value; "null" when it has none.
  virtual std::string ToString() const { return AnyValue(GetValue()).Text().value_or("null"); }

  T GetValue() const {
    if (useDefault_) return DefaultValue;
    try {
      return Read();
    } catch (...) {
      LogReadFailure(Key, std::current_exception());
      return DefaultValue;
    }
  }

  static bool IsNull(const firebase::ConfigValue& value) { return value.ByteArrayValue().empty(); }

  std::string Key;
  T DefaultValue;
  ::Velmo::FirebaseService::RemoteConfig::Core::FirebaseDefaultValue FirebaseDefaultValue;

 private:
  using DefaultFormType = ::Velmo::FirebaseService::RemoteConfig::Core::FirebaseDefaultValue;

  static DefaultFormType DefaultForm(const std::string& key, const T& value) {
    if constexpr (std::is_same_v<T, std::uint64_t>)
      return DefaultFormType::FromUnsigned(value, key);
    else if constexpr (Family == ParameterFamily::Integer || Family == ParameterFamily::Enumeration)
      return DefaultFormType(static_cast<std::int64_t>(value));
    else if constexpr (Family == ParameterFamily::FloatingPoint)
      return DefaultFormType(static_cast<double>(value));
    else if constexpr (Family == ParameterFamily::Boolean)
      return DefaultFormType(value);
    else if constexpr (std::is_same_v<T, std::optional<std::string>>)
      return value ? DefaultFormType(*value) : DefaultFormType();
    else if constexpr (Family == ParameterFamily::Text)
      return DefaultFormType(value);
    else
      return DefaultFormType(WriteJsonText(value, OmitNullMembersByDefault()));
  }

  T Read() const {
    const firebase::ConfigValue value = firebase::FirebaseRemoteConfig::DefaultInstance().GetValue(Key);
    if constexpr (Family == ParameterFamily::Integer) return GetValueFromLong(value);
    else if constexpr (Family == ParameterFamily::FloatingPoint) return GetValueFromDouble(value);
    else if constexpr (Family == ParameterFamily::Boolean) return GetValueFromBool(value);
    else if constexpr (Family == ParameterFamily::Text) return GetValueFromString(value);
    else if constexpr (Family == ParameterFamily::Enumeration) return GetEnumValueFromLong(value);
    else return GetValueFromJson(value);
  }

  T GetValueFromLong(const firebase::ConfigValue& value) const {
    if (IsNull(value)) return DefaultValue;
    const std::int64_t number = value.LongValue();
    if (!std::in_range<T>(number))
      throw std::overflow_error("Value " + std::to_string(number) + " was either too large or too small for " +
                                std::to_string(sizeof(T) * 8) + "-bit " +
                                (std::is_signed_v<T> ? "signed" : "unsigned") + " integer.");
    return static_cast<T>(number);
  }
  T GetValueFromDouble(const firebase::ConfigValue& value) const {
    if (IsNull(value)) return DefaultValue;
    return static_cast<T>(value.DoubleValue());
  }
  T GetValueFromBool(const firebase::ConfigValue& value) const {
    if (IsNull(value)) return DefaultValue;
    return value.BooleanValue();
  }
  T GetValueFromString(const firebase::ConfigValue& value) const {
    if (IsNull(value)) return DefaultValue;
    return value.StringValue();
  }
  T GetEnumValueFromLong(const firebase::ConfigValue& value) const {
    if (IsNull(value)) return DefaultValue;
    return static_cast<T>(static_cast<std::underlying_type_t<T>>(value.LongValue()));
  }
  T GetValueFromJson(const firebase::ConfigValue& value) const {
    if (IsNull(value)) return DefaultValue;
    const std::string& text = value.StringValue();
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return DefaultValue;
    std::optional<T> parsed = ReadJsonText<T>(text);
    return parsed ? std::move(*parsed) : DefaultValue;
  }

  bool useDefault_;
};

}  // namespace Velmo::FirebaseService::RemoteConfig::Core
