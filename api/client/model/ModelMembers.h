#pragma once

// Models whose members are written once: a model lists its members in schema order in one list
// macro, one X(...) entry per line (api/game/UserTag.h is one):
//
//   #define VELMO_GAME_USER_TAG_MEMBERS(X) X(Uuid, Id, "id", Optional) X(Text, Tag, "tag", Required)
//   class UserTag : public Velmo::Client::ModelBase<UserTag> {
//    public:
//     VELMO_MODEL(UserTag, VELMO_GAME_USER_TAG_MEMBERS)
//   };
//   // UserTag.cpp, inside the namespace:
//   VELMO_MODEL_DEFINITION(UserTag, VELMO_GAME_USER_TAG_MEMBERS)
//
// An entry is: the member's type (the short names Text, List<T>, Map, MapOf<V>, Json, Uuid,
// DateTime, Decimal are in scope; no commas in a type: use an alias), its name, its wire name,
// Required or Optional, and optionally FieldOptions members (.secret = true, .property = "...").
// From the list come the members (each at its type's default), the full constructor taking them
// in list order (every argument defaulted) which refuses a missing required reference member,
// the decoding constructor, and the description. Extra steps of the description
// (.DecodesThroughConstructor(), .Validation(...)) follow the list in VELMO_MODEL_DEFINITION.
// Name the list macro after the service and the model: macros share one global space.

// Marks the end of a full constructor's arguments; never passed.
namespace Velmo::Client {
struct MembersEnd {};
}  // namespace Velmo::Client

#define VELMO_MODEL_MEMBER_(type, name, wire, required, ...) type name{};
#define VELMO_MODEL_PARAMETER_(type, name, wire, required, ...) type name##_ = {},
#define VELMO_MODEL_ARGUMENT_(type, name, wire, required, ...) type name##_,
#define VELMO_MODEL_ASSIGN_(type, name, wire, required, ...) this->name = std::move(name##_);
#define VELMO_MODEL_DESCRIBE_(type, name, wire, required, ...) \
  .required(wire, &Self::name, ::Velmo::Client::FieldOptions{__VA_ARGS__})

// Inside the model's class body (public).
#define VELMO_MODEL(Class, MEMBERS)                                                    \
  explicit Class(MEMBERS(VELMO_MODEL_PARAMETER_)::Velmo::Client::MembersEnd = {});     \
  /* Decoding starts from here: every member at its default, nothing checked. */       \
  explicit Class(::Velmo::Client::DecodeKey) {}                                        \
  MEMBERS(VELMO_MODEL_MEMBER_)                                                         \
  static const ::Velmo::Client::ModelDescription<Class>& Describe();

// Inside the class body instead of VELMO_MODEL, for a model that can also be made without
// arguments: that leaves every member at its default and checks nothing. The full constructor is
// then a template on its end mark only so that a call without arguments picks the parameterless
// one; called with arguments it checks as usual. Its source has VELMO_MODEL_DESCRIPTION alone.
#define VELMO_MODEL_WITH_PARAMETERLESS_CONSTRUCTOR(Class, MEMBERS)                        \
  Class() = default;                                                                    \
  template <class End = ::Velmo::Client::MembersEnd>                                     \
  explicit Class(MEMBERS(VELMO_MODEL_PARAMETER_) End = {}) {                            \
    MEMBERS(VELMO_MODEL_ASSIGN_)                                                         \
    this->CheckRequired();                                                              \
  }                                                                                     \
  explicit Class(::Velmo::Client::DecodeKey) {}                                         \
  MEMBERS(VELMO_MODEL_MEMBER_)                                                          \
  static const ::Velmo::Client::ModelDescription<Class>& Describe();

// In the model's source, inside its namespace: the description alone.
#define VELMO_MODEL_DESCRIPTION(Class, MEMBERS, ...)                                          \
  const ::Velmo::Client::ModelDescription<Class>& Class::Describe() {                         \
    using Self [[maybe_unused]] = Class; /* an empty member list leaves it unused */         \
    static const auto description =                                                           \
        ::Velmo::Client::ModelDescription<Class>(#Class) MEMBERS(VELMO_MODEL_DESCRIBE_) __VA_ARGS__; \
    return description;                                                                       \
  }

// In the model's source, inside its namespace.
#define VELMO_MODEL_DEFINITION(Class, MEMBERS, ...)                                           \
  Class::Class(MEMBERS(VELMO_MODEL_ARGUMENT_)::Velmo::Client::MembersEnd) {                   \
    MEMBERS(VELMO_MODEL_ASSIGN_)                                                              \
    CheckRequired();                                                                          \
  }                                                                                           \
  VELMO_MODEL_DESCRIPTION(Class, MEMBERS, __VA_ARGS__)
