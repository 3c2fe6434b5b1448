#pragma once
#include <optional>
#include <string>
#include <vector>

#include "api/client/model/JsonSettings.h"
#include "api/client/model/ModelDescription.h"
#include "api/client/model/ModelMembers.h"
#include "api/client/model/Validation.h"

namespace Velmo::Client {

// Member types of the models: text, lists and maps may hold null (nothing); a nested model is
// a shared reference that may be null.
using Text = std::optional<std::string>;
template <class T>
using List = std::optional<std::vector<T>>;
using Map = std::optional<JsonMap>;
// A map of text keys to values of one type (a map of maps, say), or nothing.
template <class V>
using MapOf = std::optional<nlohmann::ordered_map<std::string, V>>;

// Text form, JSON form and validation of a model, all from its description. A model derives
// from ModelBase<itself>, declares its members, its full constructor (which ends with
// CheckRequired()), the decoding constructor when it has required members, and
//   static const ModelDescription<Self>& Describe();
template <class Derived>
class ModelBase {
 public:
  // The member types, by their short names inside every model (see ModelMembers.h).
  using Text = ::Velmo::Client::Text;
  template <class T>
  using List = ::Velmo::Client::List<T>;
  using Map = ::Velmo::Client::Map;
  template <class V>
  using MapOf = ::Velmo::Client::MapOf<V>;
  using Json = ::Velmo::Client::Json;
  using Uuid = ::Velmo::Client::Uuid;
  using DateTime = ::Velmo::Client::DateTime;
  using Decimal = ::Velmo::Client::Decimal;

  // "class Name {\n  Member: value\n...}\n"
  std::string ToString() const { return Derived::Describe().ToText(Self()); }
  // Indented JSON under the process-wide defaults.
  std::string ToJson() const {
    JsonWriter writer(2);
    Derived::Describe().Write(writer, Self(), WriteOptions{JsonDefaults::OmitNullMembers()});
    return writer.Take();
  }
  std::vector<ValidationResult> Validate(const ValidationContext& = {}) const {
    return Derived::Describe().Validate(Self());
  }

 protected:
  ModelBase() = default;
  // Refuses a null required reference member; the full constructor calls it last.
  void CheckRequired() const { Derived::Describe().CheckRequired(Self()); }

 private:
  const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

// Member-wise comparison of two models (models themselves compare by identity only).
template <DescribedModel M>
bool SameMembers(const M& a, const M& b) {
  return M::Describe().Equal(a, b);
}

}  // namespace Velmo::Client
