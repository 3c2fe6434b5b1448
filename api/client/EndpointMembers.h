#pragma once
#include <utility>

#include "api/client/ApiAccessor.h"
#include "platform/engine/Task.h"

// Endpoint classes whose operations are each written once, in one entry of a list macro in the
// class's header, inside the endpoint namespace (next to the copy's Client namespace), one X(...)
// entry per operation in declaration order (the lines joined by backslashes):
//
//   #define VELMO_GAME_USER_TAG_OPERATIONS(X)
//     X(std::vector<Model::UserTag>, GetUserTags, (Get, "/v1/user-tags"))
//     X(void, DeleteUserTag, (Delete, "/v1/user-tags/{tag}"),
//       (std::optional<std::string>, tag, Path), (std::int32_t, page, Query, 0))
//   VELMO_ENDPOINT(UserTagRestControllerApi, VELMO_GAME_USER_TAG_OPERATIONS);
//
// and the source expands the descriptions and the forwards, with the endpoint's defaults when
// they differ from EndpointDefaults (identity GameIdAndBearer, a JSON body):
//
//   VELMO_ENDPOINT_DEFINITIONS(UserTagRestControllerApi, VELMO_GAME_USER_TAG_OPERATIONS)
//   VELMO_ENDPOINT_DEFINITIONS(GameSettingsApi, VELMO_GAME_SETTINGS_OPERATIONS, .identity = Identity::BuildKey)
//
// An entry is the result type, the operation's name, its route (verb, path template, then what
// it changes of the endpoint's defaults as OperationOverrides fields: .identity, .contentTypes,
// .accepts), then up to eight parameters in call order, each (type, name, place) or (type, name,
// place, default). The place is one of EntryPlaces (Path, Query, Header, Form, File, Body),
// followed by .Required() for a value that must be present and .As("wire") for a wire name other
// than the parameter's. The result is what the with-response forms decode (a model, a list, a
// map, a number, std::string for the body as it came, Velmo::Client::Json for untyped JSON) or
// void for an operation without a result: its plain forms then only wait for the exchange and its
// errors, and its with-response forms decode untyped JSON. No commas in a type: use an alias.
//
// From the list come the interfaces I<Class>Sync (plain and with-response forms), I<Class>Async
// (the task forms, each taking a cancellation token last) and I<Class>, the class with the
// accessor's constructors, its override declarations and one private description per operation
// (k<Name>), and in the source the descriptions, the four one-line forwards and the entry's
// checks: a type that cannot travel in its place, a parameter without a place, a path
// placeholder without its Path parameter (or the reverse) and a second body fail to compile at
// the entry's line. Declarations given after the list (a result alias, say) open I<Class>Sync.
// Name the list macro after the service and the class: macros share one global space.

#include "api/client/OperationEntry.h"

// Which of the numbered macros below takes this many arguments (up to eight parameters).
#define VELMO_EP_CAT_(a, b) VELMO_EP_CAT_I_(a, b)
#define VELMO_EP_CAT_I_(a, b) a##b
#define VELMO_EP_COUNT_(...) VELMO_EP_COUNT_I_(__VA_ARGS__ __VA_OPT__(, ) 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define VELMO_EP_COUNT_I_(_1, _2, _3, _4, _5, _6, _7, _8, n, ...) n

// M applied to each parameter entry, joined by commas.
#define VELMO_EP_LIST_(M, ...) \
  VELMO_EP_CAT_(VELMO_EP_LIST, VELMO_EP_COUNT_(__VA_ARGS__))(M __VA_OPT__(, ) __VA_ARGS__)
#define VELMO_EP_LIST0(M)
#define VELMO_EP_LIST1(M, a) M a
#define VELMO_EP_LIST2(M, a, ...) M a, VELMO_EP_LIST1(M, __VA_ARGS__)
#define VELMO_EP_LIST3(M, a, ...) M a, VELMO_EP_LIST2(M, __VA_ARGS__)
#define VELMO_EP_LIST4(M, a, ...) M a, VELMO_EP_LIST3(M, __VA_ARGS__)
#define VELMO_EP_LIST5(M, a, ...) M a, VELMO_EP_LIST4(M, __VA_ARGS__)
#define VELMO_EP_LIST6(M, a, ...) M a, VELMO_EP_LIST5(M, __VA_ARGS__)
#define VELMO_EP_LIST7(M, a, ...) M a, VELMO_EP_LIST6(M, __VA_ARGS__)
#define VELMO_EP_LIST8(M, a, ...) M a, VELMO_EP_LIST7(M, __VA_ARGS__)

// The same without separators.
#define VELMO_EP_SEQ_(M, ...) \
  VELMO_EP_CAT_(VELMO_EP_SEQ, VELMO_EP_COUNT_(__VA_ARGS__))(M __VA_OPT__(, ) __VA_ARGS__)
#define VELMO_EP_SEQ0(M)
#define VELMO_EP_SEQ1(M, a) M a
#define VELMO_EP_SEQ2(M, a, ...) M a VELMO_EP_SEQ1(M, __VA_ARGS__)
#define VELMO_EP_SEQ3(M, a, ...) M a VELMO_EP_SEQ2(M, __VA_ARGS__)
#define VELMO_EP_SEQ4(M, a, ...) M a VELMO_EP_SEQ3(M, __VA_ARGS__)
#define VELMO_EP_SEQ5(M, a, ...) M a VELMO_EP_SEQ4(M, __VA_ARGS__)
#define VELMO_EP_SEQ6(M, a, ...) M a VELMO_EP_SEQ5(M, __VA_ARGS__)
#define VELMO_EP_SEQ7(M, a, ...) M a VELMO_EP_SEQ6(M, __VA_ARGS__)
#define VELMO_EP_SEQ8(M, a, ...) M a VELMO_EP_SEQ7(M, __VA_ARGS__)

// One parameter entry (type, name, place[, default]) as a declaration (with its default), a
// definition's parameter, a move, a bare name, its description and its check. A parameter
// without a place picks the ..._NO_PLACE_ forms: the check then fails at the parameter's name.
#define VELMO_EP_HAS_(...) __VA_OPT__(_PLACED)
#define VELMO_EP_DEFAULT_(place, ...) __VA_OPT__(= __VA_ARGS__)
#define VELMO_EP_DECLARE_(type, name, ...) type name VELMO_EP_DEFAULT_(__VA_ARGS__)
#define VELMO_EP_PARAMETER_(type, name, ...) type name
#define VELMO_EP_MOVE_(type, name, ...) std::move(name)
#define VELMO_EP_NAME_(type, name, ...) name
#define VELMO_EP_DESCRIBE_PARAMETER_(type, name, ...) \
  VELMO_EP_CAT_(VELMO_EP_DESCRIBE_PARAMETER, VELMO_EP_HAS_(__VA_ARGS__))(type, name, __VA_ARGS__)
#define VELMO_EP_DESCRIBE_PARAMETER_PLACED(type, name, place, ...) \
  ::Velmo::Client::EntryPlaces<type>::place.Named(#name)
#define VELMO_EP_DESCRIBE_PARAMETER(type, name, ...) ::Velmo::Client::Parameter{}
#define VELMO_EP_CHECK_PARAMETER_(type, name, ...) \
  VELMO_EP_CAT_(VELMO_EP_CHECK_PARAMETER, VELMO_EP_HAS_(__VA_ARGS__))(type, name, __VA_ARGS__)
#define VELMO_EP_CHECK_PARAMETER_PLACED(type, name, place, ...)                                            \
  static_assert(::Velmo::Client::EntryPlaces<type>::place,                                                 \
                "this type cannot travel in this place: a File parameter is a FileParameter, a Body one " \
                "a copyable value, any other no FileParameter");
#define VELMO_EP_CHECK_PARAMETER(type, name, ...)              \
  struct VELMO_EP_CAT_(VelmoParameterWithoutPlace_, name) {    \
    static constexpr bool name = false;                        \
  };                                                           \
  static_assert(VELMO_EP_CAT_(VelmoParameterWithoutPlace_, name)::name, \
                "a parameter entry is (type, name, place) or (type, name, place, default)");

// An entry's route (verb, path, overrides...) as Describe's arguments, its verb and its path.
#define VELMO_EP_ROUTE_(verb, path, ...) \
  ::Velmo::Client::Verb::verb, path, ::Velmo::Client::OperationOverrides { __VA_ARGS__ }
#define VELMO_EP_VERB_(verb, ...) verb
#define VELMO_EP_PATH_(verb, path, ...) path

#define VELMO_EP_PLAIN_(R) ::Velmo::Client::Result<R>
#define VELMO_EP_RESPONSE_(R) ::Velmo::Client::ApiResponse<::Velmo::Client::WireResult<R>>

// The four forms of one operation as declarations: PRE before, POST after each.
#define VELMO_EP_SYNC_FORMS_(PRE, POST, R, Name, route, ...)                                                   \
  PRE VELMO_EP_PLAIN_(R) Name(VELMO_EP_LIST_(VELMO_EP_DECLARE_, __VA_ARGS__)) POST;                     \
  PRE VELMO_EP_RESPONSE_(R) Name##WithHttpInfo(VELMO_EP_LIST_(VELMO_EP_DECLARE_, __VA_ARGS__)) POST;
#define VELMO_EP_ASYNC_FORMS_(PRE, POST, R, Name, route, ...)                                                  \
  PRE ::engine::Task<VELMO_EP_PLAIN_(R)> Name##Async(VELMO_EP_LIST_(VELMO_EP_DECLARE_, __VA_ARGS__)     \
                                                         __VA_OPT__(, )::engine::CancellationToken token = {}) POST; \
  PRE ::engine::Task<VELMO_EP_RESPONSE_(R)> Name##WithHttpInfoAsync(                                    \
      VELMO_EP_LIST_(VELMO_EP_DECLARE_, __VA_ARGS__) __VA_OPT__(, )::engine::CancellationToken token = {}) POST;
#define VELMO_EP_SYNC_INTERFACE_(R, Name, ...) VELMO_EP_SYNC_FORMS_(virtual, = 0, R, Name, __VA_ARGS__)
#define VELMO_EP_ASYNC_INTERFACE_(R, Name, ...) VELMO_EP_ASYNC_FORMS_(virtual, = 0, R, Name, __VA_ARGS__)
#define VELMO_EP_SYNC_OVERRIDE_(R, Name, ...) VELMO_EP_SYNC_FORMS_(, override, R, Name, __VA_ARGS__)
#define VELMO_EP_ASYNC_OVERRIDE_(R, Name, ...) VELMO_EP_ASYNC_FORMS_(, override, R, Name, __VA_ARGS__)
#define VELMO_EP_DESCRIPTION_(R, Name, ...) static const ::Velmo::Client::Operation k##Name;

// In the endpoint namespace of the header, followed by a semicolon.
#define VELMO_ENDPOINT(Class, OPERATIONS, ...)                                 \
  class I##Class##Sync : public virtual Client::IApiAccessor {                 \
   public:                                                                     \
    __VA_ARGS__                                                                \
    OPERATIONS(VELMO_EP_SYNC_INTERFACE_)                                       \
  };                                                                           \
  class I##Class##Async : public virtual Client::IApiAccessor {                \
   public:                                                                     \
    OPERATIONS(VELMO_EP_ASYNC_INTERFACE_)                                      \
  };                                                                           \
  class I##Class : public I##Class##Sync, public I##Class##Async {};           \
  class Class : public Client::ApiAccessor, public I##Class {                  \
   public:                                                                     \
    using ApiAccessor::ApiAccessor;                                            \
    OPERATIONS(VELMO_EP_SYNC_OVERRIDE_)                                        \
    OPERATIONS(VELMO_EP_ASYNC_OVERRIDE_)                                       \
                                                                               \
   private:                                                                    \
    static const ::Velmo::Client::EndpointDefaults kEndpointDefaults;          \
    OPERATIONS(VELMO_EP_DESCRIPTION_)                                          \
  }

// One operation in the endpoint's source: its description, its checks and its four forwards.
#define VELMO_EP_DEFINE_(Class, R, Name, route, ...)                                                             \
  const ::Velmo::Client::Operation Class::k##Name = ::Velmo::Client::Describe(                                  \
      #Class, #Name, VELMO_EP_ROUTE_ route, kEndpointDefaults,                                                   \
      {VELMO_EP_LIST_(VELMO_EP_DESCRIBE_PARAMETER_, __VA_ARGS__)});                                              \
  VELMO_EP_SEQ_(VELMO_EP_CHECK_PARAMETER_, __VA_ARGS__)                                                          \
  static_assert(::Velmo::Client::RouteCheck<::Velmo::Client::PathMatchesParameters(                             \
                    VELMO_EP_PATH_ route, {VELMO_EP_LIST_(VELMO_EP_DESCRIBE_PARAMETER_, __VA_ARGS__)})>::VELMO_EP_VERB_ route, \
                "every {placeholder} of the path is filled by exactly one Path parameter, and every Path "          \
                "parameter fills one");                                                                          \
  static_assert(::Velmo::Client::RouteCheck<::Velmo::Client::HasAtMostOneBody(                                  \
                    {VELMO_EP_LIST_(VELMO_EP_DESCRIBE_PARAMETER_, __VA_ARGS__)})>::VELMO_EP_VERB_ route,          \
                "an operation has at most one Body parameter");                                                  \
  VELMO_EP_PLAIN_(R) Class::Name(VELMO_EP_LIST_(VELMO_EP_PARAMETER_, __VA_ARGS__)) {                            \
    return Plain<R>(Name##WithHttpInfo(VELMO_EP_LIST_(VELMO_EP_MOVE_, __VA_ARGS__)), k##Name);                   \
  }                                                                                                              \
  VELMO_EP_RESPONSE_(R) Class::Name##WithHttpInfo(VELMO_EP_LIST_(VELMO_EP_PARAMETER_, __VA_ARGS__)) {           \
    return Send<::Velmo::Client::WireResult<R>>(k##Name, {VELMO_EP_LIST_(VELMO_EP_NAME_, __VA_ARGS__)});        \
  }                                                                                                              \
  ::engine::Task<VELMO_EP_PLAIN_(R)> Class::Name##Async(                                                         \
      VELMO_EP_LIST_(VELMO_EP_PARAMETER_, __VA_ARGS__) __VA_OPT__(, )::engine::CancellationToken token) {       \
    return PlainAsync<R>(                                                                                        \
        Name##WithHttpInfoAsync(VELMO_EP_LIST_(VELMO_EP_MOVE_, __VA_ARGS__) __VA_OPT__(, ) std::move(token)),   \
        k##Name);                                                                                                \
  }                                                                                                              \
  ::engine::Task<VELMO_EP_RESPONSE_(R)> Class::Name##WithHttpInfoAsync(                                          \
      VELMO_EP_LIST_(VELMO_EP_PARAMETER_, __VA_ARGS__) __VA_OPT__(, )::engine::CancellationToken token) {       \
    return SendAsync<::Velmo::Client::WireResult<R>>(k##Name, {VELMO_EP_LIST_(VELMO_EP_NAME_, __VA_ARGS__)},    \
                                                     std::move(token));                                          \
  }

// The list's entries as one comma-separated run of tuples, so that each can be handed the class.
#define VELMO_EP_TUPLE_(...) , (__VA_ARGS__)
#define VELMO_EP_UNPACK_(...) __VA_ARGS__
#define VELMO_EP_DEFINE_TUPLE_(Class, tuple) VELMO_EP_DEFINE_I_(Class, VELMO_EP_UNPACK_ tuple)
#define VELMO_EP_DEFINE_I_(Class, ...) VELMO_EP_DEFINE_(Class, __VA_ARGS__)

// Up to 32 operations per class.
#define VELMO_EP_OPS_COUNT_(...)                                                                             \
  VELMO_EP_OPS_COUNT_I_(__VA_ARGS__, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, \
                        14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1)
#define VELMO_EP_OPS_COUNT_I_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, \
                              _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, n, ...)    \
  n
#define VELMO_EP_EACH_(Class, ...) \
  VELMO_EP_CAT_(VELMO_EP_EACH, VELMO_EP_OPS_COUNT_(__VA_ARGS__))(Class, __VA_ARGS__)
#define VELMO_EP_EACH1(C, t) VELMO_EP_DEFINE_TUPLE_(C, t)
#define VELMO_EP_EACH2(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH1(C, __VA_ARGS__)
#define VELMO_EP_EACH3(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH2(C, __VA_ARGS__)
#define VELMO_EP_EACH4(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH3(C, __VA_ARGS__)
#define VELMO_EP_EACH5(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH4(C, __VA_ARGS__)
#define VELMO_EP_EACH6(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH5(C, __VA_ARGS__)
#define VELMO_EP_EACH7(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH6(C, __VA_ARGS__)
#define VELMO_EP_EACH8(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH7(C, __VA_ARGS__)
#define VELMO_EP_EACH9(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH8(C, __VA_ARGS__)
#define VELMO_EP_EACH10(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH9(C, __VA_ARGS__)
#define VELMO_EP_EACH11(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH10(C, __VA_ARGS__)
#define VELMO_EP_EACH12(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH11(C, __VA_ARGS__)
#define VELMO_EP_EACH13(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH12(C, __VA_ARGS__)
#define VELMO_EP_EACH14(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH13(C, __VA_ARGS__)
#define VELMO_EP_EACH15(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH14(C, __VA_ARGS__)
#define VELMO_EP_EACH16(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH15(C, __VA_ARGS__)
#define VELMO_EP_EACH17(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH16(C, __VA_ARGS__)
#define VELMO_EP_EACH18(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH17(C, __VA_ARGS__)
#define VELMO_EP_EACH19(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH18(C, __VA_ARGS__)
#define VELMO_EP_EACH20(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH19(C, __VA_ARGS__)
#define VELMO_EP_EACH21(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH20(C, __VA_ARGS__)
#define VELMO_EP_EACH22(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH21(C, __VA_ARGS__)
#define VELMO_EP_EACH23(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH22(C, __VA_ARGS__)
#define VELMO_EP_EACH24(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH23(C, __VA_ARGS__)
#define VELMO_EP_EACH25(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH24(C, __VA_ARGS__)
#define VELMO_EP_EACH26(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH25(C, __VA_ARGS__)
#define VELMO_EP_EACH27(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH26(C, __VA_ARGS__)
#define VELMO_EP_EACH28(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH27(C, __VA_ARGS__)
#define VELMO_EP_EACH29(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH28(C, __VA_ARGS__)
#define VELMO_EP_EACH30(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH29(C, __VA_ARGS__)
#define VELMO_EP_EACH31(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH30(C, __VA_ARGS__)
#define VELMO_EP_EACH32(C, t, ...) VELMO_EP_DEFINE_TUPLE_(C, t) VELMO_EP_EACH31(C, __VA_ARGS__)
#define VELMO_EP_EACH_I_(...) VELMO_EP_EACH_(__VA_ARGS__)

// In the endpoint's source, inside its namespace: the endpoint's defaults (EndpointDefaults
// fields, where they differ), then every operation of the list.
#define VELMO_ENDPOINT_DEFINITIONS(Class, OPERATIONS, ...)                  \
  const ::Velmo::Client::EndpointDefaults Class::kEndpointDefaults{__VA_ARGS__}; \
  VELMO_EP_EACH_I_(Class OPERATIONS(VELMO_EP_TUPLE_))
