#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "api/client/ClientErrors.h"
#include "api/client/model/JsonValue.h"
#include "api/client/model/Validation.h"

namespace Velmo::Client {

// Per-member choices beyond wire name and requiredness.
struct FieldOptions {
  // Property name in text output; empty derives it from the wire name ("osVersion" is
  // OsVersion, "access_token" is AccessToken).
  std::string_view property = {};
  // Text output shows "***" instead of the value (tokens, passwords).
  bool secret = false;
};

std::string ParameterNameOf(std::string_view propertyName);

// One member of model M, type-erased so a description can list members of any type.
template <class M>
class FieldDescriptor {
 public:
  FieldDescriptor(std::string_view wireName, bool required, FieldOptions options);
  virtual ~FieldDescriptor() = default;

  const std::string& WireName() const { return wireName_; }
  const std::string& PropertyName() const { return propertyName_; }
  bool Required() const { return required_; }
  bool Secret() const { return secret_; }

  virtual bool IsEnumKind() const = 0;
  // The full constructor refuses null for this member when it is required.
  virtual bool IsReferenceKind() const = 0;
  virtual bool IsNull(const M& model) const = 0;
  virtual bool IsDefault(const M& model) const = 0;
  virtual bool IsNullable() const = 0;
  virtual void Write(JsonWriter& writer, const M& model, const WriteOptions& options) const = 0;
  virtual void Read(const Json& json, M& model, ReadContext& context) const = 0;
  virtual void AppendText(std::string& out, const M& model) const = 0;
  virtual bool Equal(const M& a, const M& b) const = 0;

 private:
  std::string wireName_;
  std::string propertyName_;
  bool required_;
  bool secret_;
};

// The one description of a model: its members in schema order with wire names, requiredness
// and types, and the validation rules it has. Everything a model does beyond holding its
// values comes from here: JSON writing and reading, the full constructor's required checks,
// the text form and member-wise comparison.
//
//   const ModelDescription<UserTag>& UserTag::Describe() {
//     static const auto description = ModelDescription<UserTag>("UserTag")
//         .Optional("id", &UserTag::Id)
//         .Required("tag", &UserTag::Tag)
//         .Required("company", &UserTag::Company);
//     return description;
//   }
//
// A required member must be present in a decoded body and is always written (null only while
// nulls are not omitted); an optional member may be absent and is left out while it holds its
// type's default. Enum members are written first, then the others, each in schema order.
template <class M>
class ModelDescription {
 public:
  using Rule = std::function<std::optional<ValidationResult>(const M&)>;

  explicit ModelDescription(std::string_view className) : className_(className) {}
  ModelDescription(ModelDescription&&) noexcept = default;
  ModelDescription(const ModelDescription&) = delete;

  template <class V>
  ModelDescription&& Required(std::string_view wireName, V M::*member, FieldOptions options = {}) && {
    return std::move(*this).Add(wireName, member, true, options);
  }
  template <class V>
  ModelDescription&& Optional(std::string_view wireName, V M::*member, FieldOptions options = {}) && {
    return std::move(*this).Add(wireName, member, false, options);
  }
  // A validation rule; Validate runs the rules in the order they were added.
  ModelDescription&& Validation(Rule rule) && {
    rules_.push_back(std::move(rule));
    return std::move(*this);
  }

  const std::string& ClassName() const { return className_; }
  const std::vector<std::unique_ptr<FieldDescriptor<M>>>& Fields() const { return fields_; }

  // Decoding goes through the full constructor's checks: a required reference member that is
  // absent or null fails the decode with the constructor's message (before the presence check).
  ModelDescription&& DecodesThroughConstructor() && {
    decodesThroughConstructor_ = true;
    return std::move(*this);
  }

  // Throws ArgumentNullError (a std::invalid_argument) naming the constructor's parameter for
  // the first required reference member, in schema order, that holds null: "<wire name> is a
  // required property for <class> and cannot be null".
  void CheckRequired(const M& model) const {
    if (const FieldDescriptor<M>* field = FirstNullRequired(model))
      throw ArgumentNullError(ParameterNameOf(field->PropertyName()), RequiredMessage(*field));
  }

  void Write(JsonWriter& writer, const M& model, const WriteOptions& options) const {
    writer.BeginObject();
    for (std::size_t index : writeOrder_) {
      const FieldDescriptor<M>& field = *fields_[index];
      if (field.IsNull(model)) {
        if (options.omitNullMembers || !field.Required()) continue;
      } else if (!field.Required() && field.IsDefault(model)) {
        continue;
      }
      writer.Key(field.WireName());
      field.Write(writer, model, options);
    }
    writer.EndObject();
  }

  // Reads a JSON object into a model that starts at its defaults. Members are matched by wire
  // name; unknown ones are ignored unless the options reject them; every required member must
  // be present (a JSON null is accepted where the member can hold null).
  void Read(const Json& json, M& model, ReadContext& context) const {
    json_value::RequireKind(json.is_object(), "an object for " + className_, json, context);
    SeenMembers seen(fields_.size());
    std::size_t hint = 0;
    for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
      std::size_t position = FindPosition(key, hint);
      ReadContext::Scope scope(context, key);
      if (position == fields_.size()) {
        if (context.Options().rejectUnknownMembers)
          context.Fail("Member '" + key + "' is not a member of " + className_);
        continue;
      }
      hint = position + 1;
      const std::size_t index = writeOrder_[position];
      seen.Mark(index);
      const FieldDescriptor<M>& field = *fields_[index];
      if (value.is_null()) {
        if (context.Options().skipNullMembers) continue;
        if (!field.IsNullable()) context.Fail("Null is not allowed for member '" + key + "' of " + className_);
      }
      field.Read(value, model, context);
    }
    if (decodesThroughConstructor_)
      if (const FieldDescriptor<M>* field = FirstNullRequired(model)) context.Fail(RequiredMessage(*field));
    for (std::size_t i = 0; i < fields_.size(); ++i)
      if (fields_[i]->Required() && !seen.Has(i))
        context.Fail("Required member '" + fields_[i]->WireName() + "' of " + className_ + " is missing");
  }

  // "class <name> {\n", one "  <Property>: <value>\n" per member in schema order, "}\n".
  std::string ToText(const M& model) const {
    std::string out = "class " + className_ + " {\n";
    for (const auto& field : fields_) {
      out += "  ";
      out += field->PropertyName();
      out += ": ";
      if (field->Secret()) {
        if (!field->IsNull(model)) out += "***";
      } else {
        field->AppendText(out, model);
      }
      out += '\n';
    }
    out += "}\n";
    return out;
  }

  std::vector<ValidationResult> Validate(const M& model) const {
    std::vector<ValidationResult> results;
    for (const Rule& rule : rules_)
      if (auto result = rule(model)) results.push_back(std::move(*result));
    return results;
  }

  // Member-wise comparison (nested models and lists compared by content).
  bool Equal(const M& a, const M& b) const {
    for (const auto& field : fields_)
      if (!field->Equal(a, b)) return false;
    return true;
  }

 private:
  const FieldDescriptor<M>* FirstNullRequired(const M& model) const {
    for (const auto& field : fields_)
      if (field->Required() && field->IsReferenceKind() && field->IsNull(model)) return field.get();
    return nullptr;
  }
  std::string RequiredMessage(const FieldDescriptor<M>& field) const {
    return field.WireName() + " is a required property for " + className_ + " and cannot be null";
  }

  template <class V>
  class TypedField final : public FieldDescriptor<M> {
   public:
    TypedField(std::string_view wireName, V M::*member, bool required, FieldOptions options)
        : FieldDescriptor<M>(wireName, required, options), member_(member) {}
    bool IsEnumKind() const override { return JsonValue<V>::kEnum; }
    bool IsReferenceKind() const override { return JsonValue<V>::kReference; }
    bool IsNullable() const override { return JsonValue<V>::kNullable; }
    bool IsNull(const M& model) const override { return JsonValue<V>::IsNull(model.*member_); }
    bool IsDefault(const M& model) const override { return JsonValue<V>::IsDefault(model.*member_); }
    void Write(JsonWriter& writer, const M& model, const WriteOptions& options) const override {
      JsonValue<V>::Write(writer, model.*member_, options);
    }
    void Read(const Json& json, M& model, ReadContext& context) const override {
      JsonValue<V>::Read(json, model.*member_, context);
    }
    void AppendText(std::string& out, const M& model) const override {
      JsonValue<V>::AppendText(out, model.*member_);
    }
    bool Equal(const M& a, const M& b) const override { return JsonValue<V>::Equal(a.*member_, b.*member_); }

   private:
    V M::*member_;
  };

  template <class V>
  ModelDescription&& Add(std::string_view wireName, V M::*member, bool required, FieldOptions options) && {
    fields_.push_back(std::make_unique<TypedField<V>>(wireName, member, required, options));
    writeOrder_.clear();
    for (int enums = 1; enums >= 0; --enums)
      for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i]->IsEnumKind() == (enums == 1)) writeOrder_.push_back(i);
    return std::move(*this);
  }

  // Bodies usually list members in written order, so the member written after the last match
  // is tried first. Gives a position in the written order, or the member count.
  std::size_t FindPosition(std::string_view key, std::size_t hint) const {
    const std::size_t count = writeOrder_.size();
    for (std::size_t step = 0; step < count; ++step) {
      std::size_t position = (hint + step) % count;
      if (fields_[writeOrder_[position]]->WireName() == key) return position;
    }
    return count;
  }

  // Which members a body held; no allocation for models of up to 64 members.
  class SeenMembers {
   public:
    explicit SeenMembers(std::size_t count) {
      if (count > 64) more_.assign(count, false);
    }
    void Mark(std::size_t index) {
      if (more_.empty()) {
        bits_ |= std::uint64_t{1} << index;
      } else {
        more_[index] = true;
      }
    }
    bool Has(std::size_t index) const {
      return more_.empty() ? (bits_ >> index & 1U) != 0 : more_[index];
    }

   private:
    std::uint64_t bits_ = 0;
    std::vector<bool> more_;
  };

  std::string className_;
  std::vector<std::unique_ptr<FieldDescriptor<M>>> fields_;
  std::vector<std::size_t> writeOrder_;
  std::vector<Rule> rules_;
  bool decodesThroughConstructor_ = false;
};

// Property name from a wire name: first letter and every letter after "_" upper-cased, "_"
// dropped.
std::string PropertyNameOf(std::string_view wireName);
// The constructor parameter of a property: its first letter lower-cased ("AccessToken" is
// accessToken).
std::string ParameterNameOf(std::string_view propertyName);

template <class M>
FieldDescriptor<M>::FieldDescriptor(std::string_view wireName, bool required, FieldOptions options)
    : wireName_(wireName),
      propertyName_(options.property.empty() ? PropertyNameOf(wireName) : std::string(options.property)),
      required_(required),
      secret_(options.secret) {}

}  // namespace Velmo::Client
