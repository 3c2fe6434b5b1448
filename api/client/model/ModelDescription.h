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

// One member of a model, type-erased so a description can list members of any type and do its
// work without knowing the model's type.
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
  virtual bool IsNullable() const = 0;
  virtual bool IsNull(const void* model) const = 0;
  virtual bool IsDefault(const void* model) const = 0;
  virtual void Write(JsonWriter& writer, const void* model, const WriteOptions& options) const = 0;
  virtual void Read(const Json& json, void* model, ReadContext& context) const = 0;
  virtual void AppendText(std::string& out, const void* model) const = 0;
  virtual bool Equal(const void* a, const void* b) const = 0;

 private:
  std::string wireName_;
  std::string propertyName_;
  bool required_;
  bool secret_;
};

// What every model description does, on a model seen as an untyped address (compiled once, not
// per model).
class ModelDescriptionCore {
 public:
  explicit ModelDescriptionCore(std::string_view className) : className_(className) {}
  ModelDescriptionCore(ModelDescriptionCore&&) noexcept = default;
  ModelDescriptionCore(const ModelDescriptionCore&) = delete;

  const std::string& ClassName() const { return className_; }
  const std::vector<std::unique_ptr<FieldDescriptor>>& Fields() const { return fields_; }

  // Throws ArgumentNullError (a std::invalid_argument) naming the constructor's parameter for
  // the first required reference member, in schema order, that holds null: "<wire name> is a
  // required property for <class> and cannot be null".
  void CheckRequired(const void* model) const;
  void Write(JsonWriter& writer, const void* model, const WriteOptions& options) const;
  // Reads a JSON object into a model that starts at its defaults. Members are matched by wire
  // name (in any letter case when the options say so, an exact match first); unknown ones are ignored unless the options reject them; every required member must
  // be present (a JSON null is accepted where the member can hold null) unless the options keep
  // absent members at their defaults.
  void Read(const Json& json, void* model, ReadContext& context) const;
  // "class <name> {\n", one "  <Property>: <value>\n" per member in schema order, "}\n".
  std::string ToText(const void* model) const;
  // Member-wise comparison (nested models and lists compared by content).
  bool Equal(const void* a, const void* b) const;

 protected:
  void AddField(std::unique_ptr<FieldDescriptor> field);
  void SetDecodesThroughConstructor() { decodesThroughConstructor_ = true; }

 private:
  const FieldDescriptor* FirstNullRequired(const void* model) const;
  std::string RequiredMessage(const FieldDescriptor& field) const;
  std::size_t FindPosition(std::string_view key, std::size_t hint, bool caseInsensitive) const;

  std::string className_;
  std::vector<std::unique_ptr<FieldDescriptor>> fields_;
  std::vector<std::size_t> writeOrder_;
  bool decodesThroughConstructor_ = false;
};

// The one description of a model: its members in schema order with wire names, requiredness
// and types, and the validation rules it has. Everything a model does beyond holding its
// values comes from here: JSON writing and reading, the full constructor's required checks,
// the text form and member-wise comparison. Models declare it through the member list of
// ModelMembers.h; by hand it reads:
//
//   const ModelDescription<UserTag>& UserTag::Describe() {
//     static const auto description = ModelDescription<UserTag>("UserTag")
//         .Optional("id", &UserTag::Id)
//         .Required("tag", &UserTag::Tag);
//     return description;
//   }
//
// A required member must be present in a decoded body and is always written (null only while
// nulls are not omitted); an optional member may be absent and is left out while it holds its
// type's default. Enum members are written first, then the others, each in schema order.
template <class M>
class ModelDescription : public ModelDescriptionCore {
 public:
  using Rule = std::function<std::optional<ValidationResult>(const M&)>;

  explicit ModelDescription(std::string_view className) : ModelDescriptionCore(className) {}
  ModelDescription(ModelDescription&&) noexcept = default;

  template <class V>
  ModelDescription&& Required(std::string_view wireName, V M::*member, FieldOptions options = {}) && {
    AddField(std::make_unique<TypedField<V>>(wireName, member, true, options));
    return std::move(*this);
  }
  template <class V>
  ModelDescription&& Optional(std::string_view wireName, V M::*member, FieldOptions options = {}) && {
    AddField(std::make_unique<TypedField<V>>(wireName, member, false, options));
    return std::move(*this);
  }
  // A validation rule; Validate runs the rules in the order they were added.
  ModelDescription&& Validation(Rule rule) && {
    rules_.push_back(std::move(rule));
    return std::move(*this);
  }
  // Decoding goes through the full constructor's checks: a required reference member that is
  // absent or null fails the decode with the constructor's message (before the presence check).
  ModelDescription&& DecodesThroughConstructor() && {
    SetDecodesThroughConstructor();
    return std::move(*this);
  }

  void CheckRequired(const M& model) const { ModelDescriptionCore::CheckRequired(&model); }
  void Write(JsonWriter& writer, const M& model, const WriteOptions& options) const {
    ModelDescriptionCore::Write(writer, &model, options);
  }
  void Read(const Json& json, M& model, ReadContext& context) const { ModelDescriptionCore::Read(json, &model, context); }
  std::string ToText(const M& model) const { return ModelDescriptionCore::ToText(&model); }
  bool Equal(const M& a, const M& b) const { return ModelDescriptionCore::Equal(&a, &b); }
  std::vector<ValidationResult> Validate(const M& model) const {
    std::vector<ValidationResult> results;
    for (const Rule& rule : rules_)
      if (auto result = rule(model)) results.push_back(std::move(*result));
    return results;
  }

 private:
  template <class V>
  class TypedField final : public FieldDescriptor {
   public:
    TypedField(std::string_view wireName, V M::*member, bool required, FieldOptions options)
        : FieldDescriptor(wireName, required, options), member_(member) {}
    bool IsEnumKind() const override { return JsonValue<V>::kEnum; }
    bool IsReferenceKind() const override { return JsonValue<V>::kReference; }
    bool IsNullable() const override { return JsonValue<V>::kNullable; }
    bool IsNull(const void* model) const override { return JsonValue<V>::IsNull(Of(model)); }
    bool IsDefault(const void* model) const override { return JsonValue<V>::IsDefault(Of(model)); }
    void Write(JsonWriter& writer, const void* model, const WriteOptions& options) const override {
      JsonValue<V>::Write(writer, Of(model), options);
    }
    void Read(const Json& json, void* model, ReadContext& context) const override {
      JsonValue<V>::Read(json, static_cast<M*>(model)->*member_, context);
    }
    void AppendText(std::string& out, const void* model) const override { JsonValue<V>::AppendText(out, Of(model)); }
    bool Equal(const void* a, const void* b) const override { return JsonValue<V>::Equal(Of(a), Of(b)); }

   private:
    const V& Of(const void* model) const { return static_cast<const M*>(model)->*member_; }
    V M::*member_;
  };

  std::vector<Rule> rules_;
};

// Property name from a wire name: first letter and every letter after "_" upper-cased, "_"
// dropped.
std::string PropertyNameOf(std::string_view wireName);

}  // namespace Velmo::Client
