/*
 * Maps the C++ types of model members to and from JSON, with the JsonValue specialization for each
 * type picked at compile time. Reading starts at a parsed Json node: single values go to the
 * json_value helpers, lists, maps and optionals call the JsonValue of the type they hold, and
 * models hand over to M::Describe(). Writing takes the same route into a JsonWriter. Because the
 * types nest, a list of optional numbers or a map of lists needs no code of its own. Lists and
 * maps ask kNullable of the inner type before reading a null, so that flag must agree with what
 * its Read does on null.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "api/client/model/DateTime.h"
#include "api/client/model/Decimal.h"
#include "api/client/model/EnumTable.h"
#include "api/client/model/Json.h"
#include "api/client/model/JsonWriter.h"
#include "api/client/model/ModelAccess.h"
#include "api/client/model/ReadContext.h"
#include "api/client/model/Uuid.h"

namespace Velmo::Client {

// How one C++ type of a model member travels as JSON. Every specialization offers:
//   kNullable   the type can hold null (nothing)
//   kReference  the full constructor refuses null for a required member of this type
//   kEnum       an enum kind; enum members are written before the others
//   IsNull, IsDefault (the value an optional member leaves out), Write, Read (throws
//   JsonDecodeError through the context), AppendText (model text output), Equal.
template <class T>
struct JsonValue;

// Helpers shared by the specializations (defined in JsonValue.cpp).
namespace json_value {
// The read helpers do not treat null as absent: it fails them like any other wrong kind. Types
// that can hold nothing must deal with null before they call one.
void ReadText(const Json& json, std::string& value, ReadContext& context);
void ReadBool(const Json& json, bool& value, ReadContext& context);
// min and max are the bounds of the target type, and kind is its name in the error text. min must
// not be above 0, since a JSON integer held as unsigned is checked against max alone.
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max, std::string_view kind,
                         ReadContext& context);
// Takes integers as well as fractions. An integer too long for a double is rounded, not refused:
// 9007199254740993 gives 9007199254740992.
double ReadDouble(const Json& json, ReadContext& context);
// A number that rounds to a finite float; one past the float range fails.
float ReadFloat(const Json& json, ReadContext& context);
void ReadUuid(const Json& json, Uuid& value, ReadContext& context);
void ReadDateTime(const Json& json, DateTime& value, ReadContext& context);
void ReadDecimal(const Json& json, Decimal& value, ReadContext& context);
// Reads a wire text or a number and gives the member's number.
std::int64_t ReadEnumNumber(const Json& json, std::string_view typeName,
                            const std::function<bool(std::string_view, std::int64_t&)>& byText,
                            const std::function<bool(std::int64_t)>& isMember, ReadContext& context);
void RequireKind(bool ok, std::string_view expected, const Json& json, ReadContext& context);
void AppendDouble(std::string& out, double value);
void AppendFloat(std::string& out, float value);
// The text output shows one of these words in place of a whole list or map; the elements are not
// shown, and an empty one looks the same as a full one.
inline constexpr std::string_view kListLabel = "List";
inline constexpr std::string_view kMapLabel = "Map";
}  // namespace json_value

// Plain values share most of the interface.
template <class T>
struct PlainJsonValue {
  // These statics are found by name at compile time, without virtual calls. A specialization that
  // declares a member of the same name hides the one here, so a changed signature in either place
  // can silently bring the wrong one into use.
  static constexpr bool kNullable = false;
  static constexpr bool kReference = false;
  static constexpr bool kEnum = false;
  static bool IsNull(const T&) { return false; }
  // T{} is 0, 0.0 or false for the simple types, so a plain number holding 0 counts as its
  // default. A member that must tell 0 from absent is held in an optional, whose default is being
  // empty.
  static bool IsDefault(const T& value) { return value == T{}; }
  // For double and float this is the language's comparison: NaN does not equal NaN, and 0.0 equals
  // -0.0.
  static bool Equal(const T& a, const T& b) { return a == b; }
};

template <>
struct JsonValue<std::string> : PlainJsonValue<std::string> {
  // A std::string has no null state itself; the flag takes effect through
  // std::optional<std::string>, which copies it from here.
  static constexpr bool kReference = true;
  // A present text is never the default; only null is.
  static bool IsDefault(const std::string&) { return false; }
  static void Write(JsonWriter& writer, const std::string& value, const WriteOptions&) { writer.String(value); }
  static void Read(const Json& json, std::string& value, ReadContext& context) {
    json_value::ReadText(json, value, context);
  }
  static void AppendText(std::string& out, const std::string& value) { out += value; }
};

template <>
struct JsonValue<bool> : PlainJsonValue<bool> {
  static void Write(JsonWriter& writer, bool value, const WriteOptions&) { writer.Bool(value); }
  static void Read(const Json& json, bool& value, ReadContext& context) { json_value::ReadBool(json, value, context); }
  // Capitalized for the text output only; the JSON form goes through writer.Bool.
  static void AppendText(std::string& out, bool value) { out += value ? "True" : "False"; }
};

// One specialization serves the signed integer types; the bounds come from T. Unsigned types match
// nothing in this header.
template <class T>
  requires(std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, bool>)
struct JsonValue<T> : PlainJsonValue<T> {
  static void Write(JsonWriter& writer, T value, const WriteOptions&) { writer.Int(value); }
  static void Read(const Json& json, T& value, ReadContext& context) {
    // The range is checked in 64 bits before the cast, so the cast cannot change the number. For a
    // 32-bit T, 2147483647 is read and 2147483648 fails.
    value = static_cast<T>(json_value::ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(),
                                                   sizeof(T) == 8 ? "int64" : "int32", context));
  }
  static void AppendText(std::string& out, T value) { out += std::to_string(value); }
};

template <>
struct JsonValue<double> : PlainJsonValue<double> {
  static void Write(JsonWriter& writer, double value, const WriteOptions&) { writer.Double(value); }
  static void Read(const Json& json, double& value, ReadContext& context) {
    value = json_value::ReadDouble(json, context);
  }
  static void AppendText(std::string& out, double value) { json_value::AppendDouble(out, value); }
};

template <>
struct JsonValue<float> : PlainJsonValue<float> {
  static void Write(JsonWriter& writer, float value, const WriteOptions&) { writer.Float(value); }
  static void Read(const Json& json, float& value, ReadContext& context) {
    value = json_value::ReadFloat(json, context);
  }
  static void AppendText(std::string& out, float value) { json_value::AppendFloat(out, value); }
};

template <>
struct JsonValue<Uuid> : PlainJsonValue<Uuid> {
  // A Uuid with every bit zero counts as unset; an optional around it is needed where that value
  // must be told from absent.
  static bool IsDefault(const Uuid& value) { return value.IsZero(); }
  static void Write(JsonWriter& writer, const Uuid& value, const WriteOptions&) { writer.String(value.ToString()); }
  static void Read(const Json& json, Uuid& value, ReadContext& context) { json_value::ReadUuid(json, value, context); }
  static void AppendText(std::string& out, const Uuid& value) { out += value.ToString(); }
};

template <>
struct JsonValue<DateTime> : PlainJsonValue<DateTime> {
  static bool IsDefault(const DateTime& value) { return value.IsZero(); }
  static void Write(JsonWriter& writer, const DateTime& value, const WriteOptions&) {
    // The JSON form is ISO 8601, and reading fails on a string that does not parse as such. The
    // text output uses the separate ToGeneralText form, so the two must not be swapped.
    writer.String(value.ToIso8601());
  }
  static void Read(const Json& json, DateTime& value, ReadContext& context) {
    json_value::ReadDateTime(json, value, context);
  }
  static void AppendText(std::string& out, const DateTime& value) { out += value.ToGeneralText(); }
};

template <>
struct JsonValue<Decimal> : PlainJsonValue<Decimal> {
  static bool IsDefault(const Decimal& value) { return value.IsZero(); }
  static void Write(JsonWriter& writer, const Decimal& value, const WriteOptions&) {
    // Handed over as digits rather than as a double, which would lose those past about 17
    // significant places.
    writer.RawNumber(value.ToJsonNumber());
  }
  static void Read(const Json& json, Decimal& value, ReadContext& context) {
    json_value::ReadDecimal(json, value, context);
  }
  static void AppendText(std::string& out, const Decimal& value) { out += value.ToString(); }
};

template <DescribedEnum E>
struct JsonValue<E> : PlainJsonValue<E> {
  // Hides the false from PlainJsonValue. An optional enum takes the flag over, so both forms are
  // ordered as enums when written.
  static constexpr bool kEnum = true;
  // The member numbered 0 is the default of a plain enum member.
  static bool IsDefault(E value) { return static_cast<std::int64_t>(value) == 0; }
  static void Write(JsonWriter& writer, E value, const WriteOptions&) {
    // A value for which EnumWireText gives nothing still goes out, as its number. Reading is
    // stricter: that number is accepted back only if the table has a member with it.
    if (auto text = EnumWireText(value)) {
      writer.String(*text);
    } else {
      writer.Int(static_cast<std::int64_t>(value));
    }
  }
  static void Read(const Json& json, E& value, ReadContext& context) {
    const EnumTable<E>& table = EnumTableOf<E>();
    // The helper is not a template, so the table is passed in as two callbacks and the result
    // comes back as a plain int64. With a wire text whose member is numbered 2, byText sets number
    // to 2 and the cast turns it into that member. The callbacks capture local references, which
    // is sound because they are used only during this call.
    value = static_cast<E>(json_value::ReadEnumNumber(
        json, table.TypeName(),
        [&](std::string_view text, std::int64_t& number) {
          // Returning false makes the helper fail, so an enum that travels as numbers refuses
          // texts. The reverse is not refused: an enum with wire texts also reads the numbers of
          // its members.
          if (table.TravelsAsNumbers()) return false;
          const EnumMember<E>* member = table.FindWireText(text);
          // number is written only for a found member; the helper uses it only when the result is
          // true.
          if (member != nullptr) number = static_cast<std::int64_t>(member->value);
          return member != nullptr;
        },
        [&](std::int64_t number) { return table.FindNumber(number) != nullptr; }, context));
  }
  static void AppendText(std::string& out, E value) { out += EnumMemberName(value); }
};

// The name alone is enough here, as the functions below take the file by reference and their
// bodies are in JsonValue.cpp. Code that uses the file's members must include its own header.
class FileParameter;

// A file of a multipart upload held by a model (required, so the full constructor refuses a
// missing one when it sits in an optional). A file has no JSON form: writing one throws
// JsonEncodeError and reading one fails the decode. Its text form is the file's name.
template <>
struct JsonValue<FileParameter> {
  // A file has no null state of its own; a missing one can be seen only through an optional around
  // it.
  static constexpr bool kNullable = false;
  static constexpr bool kReference = true;
  static constexpr bool kEnum = false;
  static bool IsNull(const FileParameter&) { return false; }
  static bool IsDefault(const FileParameter&) { return false; }
  // Same name, content type and stream.
  static bool Equal(const FileParameter& a, const FileParameter& b);
  [[noreturn]] static void Write(JsonWriter& writer, const FileParameter& value, const WriteOptions& options);
  [[noreturn]] static void Read(const Json& json, FileParameter& value, ReadContext& context);
  static void AppendText(std::string& out, const FileParameter& value);
};

// Any JSON value, kept in the form it arrived in.
template <>
struct JsonValue<Json> {
  // Null is a value like any other here, so a list or map of Json keeps its null elements instead
  // of failing.
  static constexpr bool kNullable = true;
  static constexpr bool kReference = true;
  static constexpr bool kEnum = false;
  static bool IsNull(const Json& value) { return value.is_null(); }
  static bool IsDefault(const Json& value) { return value.is_null(); }
  // Objects are ordered, so member order counts: {"a":1,"b":2} and {"b":2,"a":1} are not equal.
  static bool Equal(const Json& a, const Json& b) { return a == b; }
  static void Write(JsonWriter& writer, const Json& value, const WriteOptions&) { writer.Value(value); }
  // Copies the whole subtree, so the value stays valid after the parsed document is gone.
  static void Read(const Json& json, Json& value, ReadContext&) { value = json; }
  // Text output never fails: ill-formed UTF-8 inside shows as U+FFFD.
  static void AppendText(std::string& out, const Json& value) {
    // An indent of -1 puts everything on one line, and false leaves non-ASCII characters
    // unescaped. A null value shows as the word null, unlike an empty optional, which adds
    // nothing.
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
};

template <class T>
struct JsonValue<std::vector<T>> {
  // A list is either there or in an optional; it has no null state itself. An empty list is not
  // the default either, so it differs from an absent one.
  static constexpr bool kNullable = false;
  static constexpr bool kReference = true;
  static constexpr bool kEnum = false;
  static bool IsNull(const std::vector<T>&) { return false; }
  static bool IsDefault(const std::vector<T>&) { return false; }
  // Elements are compared through JsonValue<T>::Equal rather than ==, which for shared_ptr would
  // compare addresses instead of the models. The size check comes first so that b[i] stays in
  // range.
  static bool Equal(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!JsonValue<T>::Equal(a[i], b[i])) return false;
    return true;
  }
  static void Write(JsonWriter& writer, const std::vector<T>& value, const WriteOptions& options) {
    writer.BeginArray();
    for (const T& element : value) JsonValue<T>::Write(writer, element, options);
    writer.EndArray();
  }
  static void Read(const Json& json, std::vector<T>& value, ReadContext& context) {
    json_value::RequireKind(json.is_array(), "an array", json, context);
    const auto& array = json.get_ref<const Json::array_t&>();
    // The old content goes before the first element is read, so a failure part way leaves the
    // elements read so far. An optional around the list avoids this by reading into a local first.
    value.clear();
    value.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
      // Lives for one pass of the loop, so index i is on the context just while element i is
      // checked and read.
      ReadContext::Scope scope(context, i);
      // The element is added empty and then filled in place through back(), which saves moving a
      // finished one. The space was reserved above, so adding does not reallocate.
      value.emplace_back(MakeElement());
      ReadElement(array[i], value.back(), context);
    }
  }
  static void AppendText(std::string& out, const std::vector<T>&) { out += json_value::kListLabel; }

 private:
  // Models are made through ModelAccess, so a list does not depend on T{} being usable for a
  // model; the other types are value-initialized.
  static T MakeElement() {
    if constexpr (DescribedModel<T>) {
      return ModelAccess::MakeEmpty<T>();
    } else {
      return T{};
    }
  }
  static void ReadElement(const Json& json, T& element, ReadContext& context) {
    // With the list [1,null], a vector of int fails at the second element, while a vector of
    // std::optional<int> gets an empty one. The check stands before Read so that the message names
    // the list element as the cause.
    if (json.is_null() && !JsonValue<T>::kNullable) context.Fail("Null is not allowed for a list element");
    JsonValue<T>::Read(json, element, context);
  }
};

// A map of text keys; keys are kept exactly as written and in their order.
template <class V, class Less, class Allocator>
struct JsonValue<nlohmann::ordered_map<std::string, V, Less, Allocator>> {
  using Map = nlohmann::ordered_map<std::string, V, Less, Allocator>;
  // JsonMap fits this specialization too, with Json as V; Json is nullable, so null values are
  // kept there.
  static constexpr bool kNullable = false;
  static constexpr bool kReference = true;
  static constexpr bool kEnum = false;
  static bool IsNull(const Map&) { return false; }
  static bool IsDefault(const Map&) { return false; }
  // Walks both maps side by side, so the same pairs in another order are not equal. The equal
  // sizes checked first keep ia valid for as long as ib runs.
  static bool Equal(const Map& a, const Map& b) {
    if (a.size() != b.size()) return false;
    auto ia = a.begin();
    for (auto ib = b.begin(); ib != b.end(); ++ia, ++ib)
      if (ia->first != ib->first || !JsonValue<V>::Equal(ia->second, ib->second)) return false;
    return true;
  }
  static void Write(JsonWriter& writer, const Map& value, const WriteOptions& options) {
    writer.BeginObject();
    for (const auto& [key, element] : value) {
      // Each key must be followed by exactly one value. An empty optional or null pointer
      // therefore writes null below instead of skipping the entry.
      writer.Key(key);
      JsonValue<V>::Write(writer, element, options);
    }
    writer.EndObject();
  }
  static void Read(const Json& json, Map& value, ReadContext& context) {
    json_value::RequireKind(json.is_object(), "an object", json, context);
    const auto& members = json.get_ref<const Json::object_t&>();
    // As with lists, a failure on a later value leaves the map with the entries read before it.
    value.clear();
    value.reserve(members.size());
    // The document's keys are unique already: appended in order, without a search for each.
    for (const auto& [key, element] : members) {
      ReadContext::Scope scope(context, key);
      if (element.is_null() && !JsonValue<V>::kNullable) context.Fail("Null is not allowed for a map value");
      // Read into a local first, so an entry joins the map only once its value is complete.
      V read{};
      JsonValue<V>::Read(element, read, context);
      value.emplace_back(key, std::move(read));
    }
  }
  static void AppendText(std::string& out, const Map&) { out += json_value::kMapLabel; }
};

// A model held by value.
template <DescribedModel M>
struct JsonValue<M> {
  static constexpr bool kNullable = false;
  static constexpr bool kReference = true;
  static constexpr bool kEnum = false;
  static bool IsNull(const M&) { return false; }
  // A model held by value is not the default even when its members all are; only an optional or a
  // shared_ptr can make a nested model absent.
  static bool IsDefault(const M&) { return false; }
  static bool Equal(const M& a, const M& b) { return M::Describe().Equal(a, b); }
  static void Write(JsonWriter& writer, const M& value, const WriteOptions& options) {
    M::Describe().Write(writer, value, options);
  }
  // The model is filled where it stands, not in a copy, so what a failed read leaves in it is up
  // to the description's Read.
  static void Read(const Json& json, M& value, ReadContext& context) { M::Describe().Read(json, value, context); }
  static void AppendText(std::string& out, const M& value) { out += M::Describe().ToText(value); }
};

// A nested model, or nothing.
template <DescribedModel M>
struct JsonValue<std::shared_ptr<M>> {
  static constexpr bool kNullable = true;
  static constexpr bool kReference = true;
  static constexpr bool kEnum = false;
  static bool IsNull(const std::shared_ptr<M>& value) { return value == nullptr; }
  // Only a null pointer is the default; a model that is present counts as set, however empty it
  // is.
  static bool IsDefault(const std::shared_ptr<M>& value) { return value == nullptr; }
  static bool Equal(const std::shared_ptr<M>& a, const std::shared_ptr<M>& b) {
    // With at least one side null, a == b is true only when both are. Past this line both pointers
    // can be dereferenced, and two separate models with equal members are equal.
    if (a == nullptr || b == nullptr) return a == b;
    return M::Describe().Equal(*a, *b);
  }
  static void Write(JsonWriter& writer, const std::shared_ptr<M>& value, const WriteOptions& options) {
    if (value == nullptr) {
      writer.Null();
    } else {
      M::Describe().Write(writer, *value, options);
    }
  }
  static void Read(const Json& json, std::shared_ptr<M>& value, ReadContext& context) {
    if (json.is_null()) {
      value.reset();
      return;
    }
    // A new model is filled and then put in place. Other holders of the old pointer keep the old
    // model unchanged, and a failed read leaves value as it was.
    auto model = ModelAccess::MakeEmptyShared<M>();
    M::Describe().Read(json, *model, context);
    value = std::move(model);
  }
  static void AppendText(std::string& out, const std::shared_ptr<M>& value) {
    if (value != nullptr) out += M::Describe().ToText(*value);
  }
};

// A member that may hold nothing: text, lists and maps (reference kinds) and optional values.
template <class T>
struct JsonValue<std::optional<T>> {
  static constexpr bool kNullable = true;
  // Taken from the held type: an optional text, list or map is a reference kind, so a required one
  // refuses null, while an optional number is not and may stay empty.
  static constexpr bool kReference = JsonValue<T>::kReference;
  static constexpr bool kEnum = JsonValue<T>::kEnum;
  static bool IsNull(const std::optional<T>& value) { return !value.has_value(); }
  // Only emptiness counts, not the held value: an optional int holding 0 is not the default, while
  // a plain int holding 0 is.
  static bool IsDefault(const std::optional<T>& value) { return !value.has_value(); }
  static bool Equal(const std::optional<T>& a, const std::optional<T>& b) {
    // If either side is empty, they are equal only when both are; after this both can be
    // dereferenced.
    if (!a.has_value() || !b.has_value()) return a.has_value() == b.has_value();
    return JsonValue<T>::Equal(*a, *b);
  }
  static void Write(JsonWriter& writer, const std::optional<T>& value, const WriteOptions& options) {
    if (value.has_value()) {
      JsonValue<T>::Write(writer, *value, options);
    } else {
      writer.Null();
    }
  }
  static void Read(const Json& json, std::optional<T>& value, ReadContext& context) {
    // Null is handled here and does not reach the held type, whose Read may refuse it. Any earlier
    // value is dropped.
    if (json.is_null()) {
      value.reset();
      return;
    }
    // Decoded into a local and moved in at the end, so a failure leaves the old value whole, also
    // for lists and maps that clear their target first.
    T read{};
    JsonValue<T>::Read(json, read, context);
    value = std::move(read);
  }
  static void AppendText(std::string& out, const std::optional<T>& value) {
    // Nothing is added for an empty optional, so it looks the same as an empty text.
    if (value.has_value()) JsonValue<T>::AppendText(out, *value);
  }
};

}  // namespace Velmo::Client
