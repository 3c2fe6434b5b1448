#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "api/client/model/AbstractOpenAPISchema.h"
#include "api/client/model/JsonDocument.h"
#include "api/client/model/JsonErrors.h"
#include "api/client/model/JsonSettings.h"
#include "api/client/model/JsonValue.h"
#include "api/client/model/ModelDescription.h"

namespace Velmo::Client {

// The client runtime's codec: a request body into JSON text, a response body into a value of
// the result type. Every ApiClient owns one settings record shared, read-only, by the codecs of
// its requests; what the record leaves unset comes from the process-wide JsonDefaults.
//
// Result types: std::string (the body as it arrived, no JSON parsing), ByteArray (the body's
// bytes), Json (the generic tree), a std::shared_ptr to a one-of/any-of body (its class-wide
// FromJson(text) reads it), and anything JsonValue knows: models (by value or as
// std::shared_ptr), std::optional values, lists, maps, numbers, booleans. An empty body is null
// for a type that can hold null and a decode failure otherwise.
//
// Failures: Deserialize of a JSON result throws JsonDecodeError (malformed JSON, a missing
// required member, a wrong kind, an unknown enum text, an unreadable charset); the runtime turns
// it into its ApiException 500 with that message. Serialize throws JsonEncodeError for text
// that is not valid UTF-8. Reading a text or byte result does not fail on content; an
// unsupported declared charset throws std::runtime_error, which reaches the caller as it is.
class CustomJsonCodec {
 public:
  using ByteArray = std::vector<std::uint8_t>;

  // A codec with its own settings record (the same as an ApiClient builds).
  CustomJsonCodec();
  // A codec with the given record (shared, not copied); null means the default record.
  explicit CustomJsonCodec(std::shared_ptr<const JsonSettings> settings);

  static const std::string& ContentType();
  // The content type is fixed: always throws std::logic_error "Not allowed to set content type.".
  [[noreturn]] static void SetContentType(std::string_view contentType);

  const std::shared_ptr<const JsonSettings>& Settings() const { return settings_; }

  // Compact JSON text of the value; a one-of/any-of body gives its own ToJson.
  template <class T>
  std::string Serialize(const T& value) const {
    if constexpr (std::is_base_of_v<AbstractOpenAPISchema, T>) {
      return value.ToJson();
    } else {
      JsonWriter writer;
      JsonValue<T>::Write(writer, value, WriteOptionsNow());
      return writer.Take();
    }
  }
  std::string Serialize(const char* text) const { return Serialize(std::string(text)); }
  std::string Serialize(std::nullptr_t) const { return "null"; }

  // The body decoded into T. charset is the one the response declares ("" means UTF-8).
  template <class T>
  T Deserialize(std::string_view body, std::string_view charset = {}) const {
    if constexpr (std::is_same_v<T, ByteArray>) {
      return ByteArray(body.begin(), body.end());
    } else if constexpr (std::is_same_v<T, std::string>) {
      return ReadAsText(body, charset);
    } else if constexpr (IsOneOfBody<T>) {
      // A one-of/any-of body reads itself from the text.
      try {
        return T::element_type::FromJson(ReadAsText(body, charset));
      } catch (const JsonDecodeError&) {
        throw;
      } catch (const std::exception& error) {
        throw JsonDecodeError(error.what());
      }
    } else {
      const JsonDocument document = ParseBody(body, charset);
      T value = MakeResult<T>();
      if (document.Root().is_null()) {
        if constexpr (!JsonValue<T>::kNullable) FailNullResult();
        return value;
      }
      ReadContext context(ReadOptionsNow(), &document);
      try {
        JsonValue<T>::Read(document.Root(), value, context);
      } catch (const JsonDecodeError&) {
        throw;
      } catch (const std::exception& error) {
        throw JsonDecodeError(error.what());
      }
      return value;
    }
  }

  // Whether the value, written as JSON, nests objects and arrays deeper than a body may
  // (JsonDocument::kMaxDepth levels, as when reading). Json trees are walked without recursion,
  // so a tree of any depth is safe to check; values that hold no Json are not walked.
  template <class T>
  static bool NestsTooDeep(const T& value) {
    return NestsDeeperThan(value, JsonDocument::kMaxDepth);
  }

  // The body as text in the declared charset: UTF-8 (the default; a leading byte-order mark is
  // dropped and ill-formed bytes become U+FFFD), US-ASCII or ISO-8859-1. Any other charset
  // throws std::runtime_error.
  static std::string ReadAsText(std::string_view body, std::string_view charset);
  // Whether the body is that text as it stands: UTF-8 declared (or nothing declared), no
  // byte-order mark, every byte well-formed.
  static bool IsPlainUtf8(std::string_view body, std::string_view charset);

 private:
  // Standard holders of Json values (optional, shared_ptr, lists, maps) and Json itself.
  template <class T>
  struct HoldsJson : std::bool_constant<std::is_same_v<T, Json>> {};
  template <class T>
  struct HoldsJson<std::optional<T>> : HoldsJson<T> {};
  template <class T>
  struct HoldsJson<std::shared_ptr<T>> : HoldsJson<T> {};
  template <class T, class A>
  struct HoldsJson<std::vector<T, A>> : HoldsJson<T> {};
  template <class K, class V, class... Rest>
  struct HoldsJson<std::map<K, V, Rest...>> : HoldsJson<V> {};
  template <class K, class V, class... Rest>
  struct HoldsJson<nlohmann::ordered_map<K, V, Rest...>> : HoldsJson<V> {};

  static bool JsonNestsDeeperThan(const Json& value, std::size_t levels);
  template <class T>
  static bool NestsDeeperThan(const T& value, std::size_t levels) {
    if constexpr (std::is_same_v<T, Json>) {
      return JsonNestsDeeperThan(value, levels);
    } else if constexpr (!HoldsJson<T>::value) {
      return false;
    } else if constexpr (requires { value.has_value(); }) {
      return value.has_value() && NestsDeeperThan(*value, levels);
    } else if constexpr (requires { value.get(); }) {
      return value != nullptr && NestsDeeperThan(*value, levels);
    } else {
      // A list or a map is one level itself.
      if (levels == 0) return true;
      for (const auto& element : value) {
        if constexpr (requires { element.second; }) {
          if (NestsDeeperThan(element.second, levels - 1)) return true;
        } else {
          if (NestsDeeperThan(element, levels - 1)) return true;
        }
      }
      return false;
    }
  }

  template <class T>
  static constexpr bool IsOneOfBody = requires {
    typename T::element_type;
    requires std::is_base_of_v<AbstractOpenAPISchema, typename T::element_type>;
    { T::element_type::FromJson(std::string()) } -> std::convertible_to<T>;
  };

  template <class T>
  static T MakeResult() {
    if constexpr (DescribedModel<T>) {
      return ModelAccess::MakeEmpty<T>();
    } else {
      return T{};
    }
  }
  // Parses the body text; an empty (or blank) body gives null. Throws JsonDecodeError.
  static JsonDocument ParseBody(std::string_view body, std::string_view charset);
  [[noreturn]] static void FailNullResult();
  WriteOptions WriteOptionsNow() const;
  ReadOptions ReadOptionsNow() const;

  std::shared_ptr<const JsonSettings> settings_;
};

}  // namespace Velmo::Client
