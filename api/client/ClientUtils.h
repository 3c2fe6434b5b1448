#pragma once
#include <concepts>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "api/client/ClientErrors.h"
#include "api/client/JsonCodec.h"
#include "api/client/model/DateTime.h"
#include "api/client/model/Decimal.h"
#include "api/client/model/EnumTable.h"
#include "api/client/model/Json.h"
#include "api/client/model/ModelAccess.h"
#include "api/client/model/NumberText.h"
#include "api/client/model/Uuid.h"

namespace Velmo::Client {

namespace client_utils {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsPair : std::false_type {};
template <class K, class V>
struct IsPair<std::pair<K, V>> : std::true_type {};

template <class T>
concept MapLike = std::ranges::range<T> && requires {
  typename T::key_type;
  typename T::mapped_type;
};
template <class T>
concept Collection = std::ranges::range<T> && !std::is_convertible_v<const T&, std::string_view>;

// A configuration of any client copy: anything that tells its date-time format.
template <class C>
concept DateTimeFormatSource = requires(const C& configuration) {
  { configuration.DateTimeFormat() } -> std::convertible_to<std::string_view>;
};
}  // namespace client_utils

// How an Accept value is chosen from several media types: the JSON types first, all joined
// (JsonFirst), or "application/json" alone whenever it is listed (JsonAlone).
enum class AcceptSelection { JsonFirst, JsonAlone };

// Text helpers shared by the request builder, the codec and the endpoint classes of every
// client copy. All are stateless and may run on any thread.
class ClientUtils {
 public:
  static constexpr std::string_view kDefaultDateTimeFormat = "o";

  // Wire text of a parameter or header value: a date-time in the given format; a boolean as
  // "true"/"false"; a collection as its elements' texts joined by "," (a map's element is
  // "[key, value]"); an enum member as its wire text; text unchanged; numbers, identifiers
  // and decimals in their invariant text; a model by its ToString(); nothing as "".
  template <class T>
  static std::string ParameterToString(const T& value, std::string_view dateTimeFormat = kDefaultDateTimeFormat) {
    std::string out;
    AppendParameter(out, value, dateTimeFormat.empty() ? kDefaultDateTimeFormat : dateTimeFormat);
    return out;
  }
  // The same with the date-time format of a client configuration.
  template <class T, client_utils::DateTimeFormatSource C>
  static std::string ParameterToString(const T& value, const C& configuration) {
    return ParameterToString(value, std::string_view(configuration.DateTimeFormat()));
  }

  // Query entries of one parameter in a multimap with Add(key, value): a collection under the
  // "multi" format gives one entry per element; a map gives one entry per map entry, named
  // "name[key]" under "deepObject" and by the key otherwise; anything else gives one entry.
  // Values are written by ParameterToString; without a configuration the caller passes the
  // date-time format of its copy's global configuration.
  template <class Multimap, class T>
  static Multimap ParameterToMultiMap(std::string_view collectionFormat, std::string_view name, const T& value,
                                      std::string_view dateTimeFormat = kDefaultDateTimeFormat) {
    Multimap parameters;
    AddToMultiMap(parameters, collectionFormat, name, value, dateTimeFormat);
    return parameters;
  }

  // The part after the last "/" or "\" (possibly empty, ".", or ".."); the name unchanged
  // when it holds neither. It does not make a name safe on its own: callers that create a
  // file check IsUsableFileName on the result.
  static std::string SanitizeFilename(std::string_view fileName);
  // Whether a sanitized name can name a file inside a folder: not empty, not "." or "..",
  // and free of separators and control characters.
  static bool IsUsableFileName(std::string_view fileName);
  // One response header as the decoder matches it: "name=value1,value2".
  static std::string HeaderText(std::string_view name, const std::vector<std::string>& values);
  // The file name that the first header text of the form
  // Content-Disposition=...filename=<name> (letter case ignored, the name optionally quoted,
  // without blanks or quotes) proposes, quotes removed and sanitized; nothing when no text
  // proposes one. The result may still be unusable (see IsUsableFileName).
  static std::optional<std::string> FileNameFromHeaders(const std::vector<std::string>& headerTexts);

  // Whether the value is a member with a wire text, and that text. A missing value throws
  // ArgumentNullError naming "enumVal".
  template <DescribedEnum E>
  static bool HasEnumMemberAttrValue(E value) {
    return EnumWireText(value).has_value();
  }
  template <DescribedEnum E>
  static bool HasEnumMemberAttrValue(const std::optional<E>& value) {
    return HasEnumMemberAttrValue(Require(value));
  }
  template <DescribedEnum E>
  static std::optional<std::string> GetEnumMemberAttrValue(E value) {
    if (auto text = EnumWireText(value)) return std::string(*text);
    return std::nullopt;
  }
  template <DescribedEnum E>
  static std::optional<std::string> GetEnumMemberAttrValue(const std::optional<E>& value) {
    return GetEnumMemberAttrValue(Require(value));
  }

  // "application/json", a type whose subtype ends in "+json" (parameters after ";" allowed,
  // letter case ignored), or exactly "application/json-patch+json". Blank text is not JSON.
  static bool IsJsonMime(std::string_view mime);
  // Nothing for no types; else the first JSON type; else the first type.
  static std::optional<std::string> SelectHeaderContentType(const std::vector<std::string>& contentTypes);
  // Nothing for no types; else by the copy's rule (see AcceptSelection).
  static std::optional<std::string> SelectHeaderAccept(const std::vector<std::string>& accepts,
                                                       AcceptSelection selection = AcceptSelection::JsonFirst);

  // Compact JSON of the value under the process-wide defaults; nothing for a null value.
  template <class T>
  static std::optional<std::string> Serialize(const T& value) {
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
      return std::nullopt;
    } else {
      if constexpr (client_utils::IsOptional<T>::value || client_utils::IsSharedPtr<T>::value)
        if (!value) return std::nullopt;
      return CustomJsonCodec().Serialize(value);
    }
  }
  // The same JSON ("null" for a null value) with every UTF-16 unit below 32 or above 126
  // written as \u and four lower-case hexadecimal digits.
  template <class T>
  static std::string ParameterToJsonString(const T& value) {
    return EscapeNonAscii(Serialize(value).value_or("null"));
  }
  static std::string EscapeNonAscii(std::string_view json);

  // Standard Base64 (with "=" padding, no line breaks) of the text's bytes.
  static std::string Base64Encode(std::string_view text);
  // The stream's bytes from its current position to its end.
  static std::vector<std::uint8_t> ReadAsBytes(std::istream& stream);

 private:
  template <class E>
  static E Require(const std::optional<E>& value) {
    if (!value) throw ArgumentNullError("enumVal");
    return *value;
  }

  static void AppendJson(std::string& out, const Json& value, std::string_view format);

  template <class T>
  static void AppendParameter(std::string& out, const T& value, std::string_view format) {
    using namespace client_utils;
    if constexpr (std::is_same_v<T, DateTime>) {
      out += value.ToString(format);
    } else if constexpr (std::is_same_v<T, bool>) {
      out += value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
    } else if constexpr (std::is_same_v<T, Json>) {
      // Before the text test: the JSON value converts to anything.
      AppendJson(out, value, format);
    } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, std::string_view>) {
      if (value != nullptr) out += std::string_view(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      out += std::string_view(value);
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
      if (value) AppendParameter(out, *value, format);
    } else if constexpr (IsPair<T>::value) {
      AppendMapEntry(out, value.first, value.second, format);
    } else if constexpr (MapLike<T>) {
      bool first = true;
      for (const auto& [key, element] : value) {
        if (!first) out += ',';
        first = false;
        AppendMapEntry(out, key, element, format);
      }
    } else if constexpr (Collection<T>) {
      bool first = true;
      for (const auto& element : value) {
        if (!first) out += ',';
        first = false;
        AppendParameter(out, element, format);
      }
    } else if constexpr (DescribedEnum<T>) {
      if (auto text = EnumWireText(value)) {
        out += *text;
      } else {
        out += EnumMemberName(value);
      }
    } else if constexpr (std::is_enum_v<T>) {
      out += std::to_string(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
      out += std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      AppendInvariantNumber(out, value);
    } else if constexpr (std::is_same_v<T, Uuid> || std::is_same_v<T, Decimal>) {
      out += value.ToString();
    } else if constexpr (DescribedModel<T>) {
      out += value.ToString();
    } else {
      static_assert(sizeof(T) == 0, "no parameter text for this type");
    }
  }

  template <class K, class V>
  static void AppendMapEntry(std::string& out, const K& key, const V& element, std::string_view format) {
    out += '[';
    AppendParameter(out, key, format);
    out += ", ";
    AppendParameter(out, element, format);
    out += ']';
  }

  template <class Multimap, class T>
  static void AddToMultiMap(Multimap& parameters, std::string_view collectionFormat, std::string_view name,
                            const T& value, std::string_view format) {
    using namespace client_utils;
    if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
      if (value) {
        AddToMultiMap(parameters, collectionFormat, name, *value, format);
      } else {
        parameters.Add(std::string(name), std::string());
      }
    } else if constexpr (Collection<T>) {
      if (collectionFormat == "multi") {
        for (const auto& element : value) parameters.Add(std::string(name), ParameterToString(element, format));
      } else if constexpr (MapLike<T>) {
        for (const auto& [key, element] : value) {
          const std::string keyText = ParameterToString(key, format);
          parameters.Add(collectionFormat == "deepObject" ? std::string(name) + "[" + keyText + "]" : keyText,
                         ParameterToString(element, format));
        }
      } else {
        parameters.Add(std::string(name), ParameterToString(value, format));
      }
    } else {
      parameters.Add(std::string(name), ParameterToString(value, format));
    }
  }
};

}  // namespace Velmo::Client
