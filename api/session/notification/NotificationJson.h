#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "api/client/JsonCodec.h"
#include "api/rest/IDefaults.h"

namespace Velmo::Api::Notification {

// The notification records read and written under a set of JSON options, by default the
// notification options of IDefaults: member names matched in any letter case when reading,
// output indented. The records name their members in camel case themselves, so the naming
// option changes nothing. A member missing from a message keeps its default, also in the nested
// match record, whose own client requires its members. A message's content document is read with
// Deserialize<T>(content.dump()).
class NotificationJson {
 public:
  using Options = Rest::JsonSerializerOptionsValue;

  // Throws JsonDecodeError for malformed text or a member of the wrong kind.
  template <class T>
  static T Deserialize(std::string_view json, const Options& options = Rest::IDefaults::JsonSerializerOptions()) {
    return Client::CustomJsonCodec(Settings(options)).Deserialize<T>(json);
  }

  template <class T>
  static std::string Serialize(const T& value, const Options& options = Rest::IDefaults::JsonSerializerOptions()) {
    Client::JsonWriter writer(options.WriteIndented ? 2 : -1);
    Client::JsonValue<T>::Write(writer, value, Client::WriteOptions{});
    return writer.Take();
  }

 private:
  static std::shared_ptr<const Client::JsonSettings> Settings(const Options& options);
};

}  // namespace Velmo::Api::Notification
