#pragma once
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Velmo::FirebaseService::RemoteConfig::Core {

template <class V>
struct IsOptional : std::false_type {};
template <class V>
struct IsOptional<std::optional<V>> : std::true_type {};

// The JSON members of a record carried as JSON text (a structured remote setting). Reading
// leaves members the text does not mention, or gives as null, at the values the record's own
// constructor gave them; writing leaves out only members that hold null, when asked to.
//
//   static const JsonRecord<NeftaRemoteConfig>& JsonMembers() {
//     static const auto members = JsonRecord<NeftaRemoteConfig>()
//         .Member("is_active", &NeftaRemoteConfig::IsActive);
//     return members;
//   }
template <class T>
class JsonRecord {
 public:
  template <class V>
  JsonRecord&& Member(std::string name, V T::*field) && {
    members_.push_back({
        [name, field](nlohmann::ordered_json& out, const T& record, bool omitNullMembers) {
          const V& value = record.*field;
          if constexpr (IsOptional<V>::value) {
            if (!value) {
              if (!omitNullMembers) out[name] = nullptr;
              return;
            }
            out[name] = *value;
          } else {
            out[name] = value;
          }
        },
        [name, field](const nlohmann::json& in, T& record) {
          auto member = in.find(name);
          if (member == in.end() || member->is_null()) return;
          if constexpr (IsOptional<V>::value)
            record.*field = member->template get<typename V::value_type>();
          else
            record.*field = member->template get<V>();
        }});
    return std::move(*this);
  }

  nlohmann::ordered_json Write(const T& record, bool omitNullMembers) const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& member : members_) member.write(out, record, omitNullMembers);
    return out;
  }
  void Read(const nlohmann::json& in, T& record) const {
    if (!in.is_object()) throw std::invalid_argument("a JSON object was expected, not " + std::string(in.type_name()));
    for (const auto& member : members_) member.read(in, record);
  }

 private:
  struct MemberIo {
    std::function<void(nlohmann::ordered_json&, const T&, bool)> write;
    std::function<void(const nlohmann::json&, T&)> read;
  };
  std::vector<MemberIo> members_;
};

// A record type that publishes its JSON members.
template <class T>
concept JsonRecordType = requires {
  { T::JsonMembers() } -> std::same_as<const JsonRecord<T>&>;
};

// A value the JSON library itself can write and read (lists, numbers, characters...).
template <class T>
concept JsonLibraryType = std::is_constructible_v<nlohmann::json, const T&>;

template <class T>
concept JsonWritable = JsonRecordType<T> || JsonLibraryType<T>;

// The value as compact JSON text.
template <JsonWritable T>
std::string WriteJsonText(const T& value, bool omitNullMembers) {
  if constexpr (JsonRecordType<T>)
    return T::JsonMembers().Write(value, omitNullMembers).dump();
  else
    return nlohmann::json(value).dump();
}

// The text read into a T that starts from its own constructor; no value for the JSON null.
// Text that is not JSON of the right form throws.
template <JsonWritable T>
std::optional<T> ReadJsonText(std::string_view text) {
  const nlohmann::json json = nlohmann::json::parse(text);
  if (json.is_null()) return std::nullopt;
  if constexpr (JsonRecordType<T>) {
    T value{};
    T::JsonMembers().Read(json, value);
    return value;
  } else {
    return json.get<T>();
  }
}

}  // namespace Velmo::FirebaseService::RemoteConfig::Core
