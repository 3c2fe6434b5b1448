#pragma once
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "api/client/ClientUtils.h"
#include "api/client/Configuration.h"
#include "api/client/RequestOptions.h"

namespace Velmo::Client {

// The HTTP verb of an endpoint operation.
enum class Verb { Get, Post, Put, Delete, Head, Options, Patch };
std::string_view MethodOf(Verb verb);

// Where one parameter of an operation travels.
enum class Place { Path, Query, Header, Form, File, Body };

// How an operation tells the service who calls, from the configuration.
enum class Identity {
  None,
  // "X-GAME-ID" with the configuration's key (and prefix) when that is non-empty.
  GameId,
  // "X-GAME-ID" as above, then "Authorization: Bearer <access token>" when the token is non-empty.
  GameIdAndBearer,
  // "X-BUILD-KEY" with the configuration's key (and prefix) when that is non-empty.
  BuildKey,
  // "Authorization: Basic base64(username:password)" when either is non-empty (a missing one
  // counts as empty).
  Basic,
};

// One parameter of an operation, in declaration order.
struct Parameter {
  // The name the caller knows it by (the missing-parameter message names it).
  std::string_view name;
  Place place;
  // A required parameter that is missing fails the call before anything is sent.
  bool required = false;
  // The path placeholder, query, header or form name; empty means `name`.
  std::string_view wireName = {};

  constexpr std::string_view WireName() const { return wireName.empty() ? name : wireName; }
};

// The one description of an endpoint operation. Every request the operation sends is built from
// it: the required checks in declaration order, "Content-Type" and "Accept", path, query,
// header, form and file parameters, the body, then the identity headers. Descriptions live in
// static storage: tasks keep referring to them after the call returns.
struct Operation {
  std::string_view className;
  std::string_view name;
  Verb verb;
  // As declared, placeholders included ("/v1/users/{userId}").
  std::string_view path;
  std::vector<Parameter> parameters = {};
  // The body's content types; none sends no "Content-Type".
  std::vector<std::string> contentTypes = {};
  Identity identity = Identity::None;
  std::vector<std::string> accepts = {"application/json"};
};

// What the operations of one endpoint class share unless their entry says otherwise.
struct EndpointDefaults {
  Identity identity = Identity::GameIdAndBearer;
  // The content types of an operation with a Body parameter.
  std::vector<std::string> bodyContentTypes = {"application/json"};
};

// What one operation entry changes of its endpoint's defaults, in this order. An empty list keeps
// the default.
struct OperationOverrides {
  std::optional<Identity> identity = {};
  std::vector<std::string> contentTypes = {};
  std::vector<std::string> accepts = {};
};

// The description of one operation from its entry and its endpoint's defaults.
Operation Describe(std::string_view className, std::string_view name, Verb verb, std::string_view path,
                   const OperationOverrides& overrides, const EndpointDefaults& defaults,
                   std::vector<Parameter> parameters);

// The value an argument of type V carries: that of an optional or a pointer, or V itself.
template <class V>
struct ArgumentValue {
  using type = V;
};
template <class V>
struct ArgumentValue<std::optional<V>> {
  using type = V;
};
template <class V>
struct ArgumentValue<std::shared_ptr<V>> {
  using type = V;
};
template <class V>
struct ArgumentValue<V*> {
  using type = std::remove_const_t<V>;
};
template <class V>
using ArgumentValueOf = typename ArgumentValue<V>::type;

// One argument of a call, seen through its parameter's needs without copying it. It refers to
// the caller's value, so it lives only as long as the call that builds the request.
class Argument {
 public:
  template <class V>
  Argument(const V& value) : value_(&value), ops_(&kOps<V>) {}  // NOLINT(google-explicit-constructor)

  // A null optional or pointer is missing; plain values are always present.
  bool Present() const { return ops_->present(value_); }
  // The wire text (path, header and form values).
  std::string Text() const { return ops_->text(value_); }
  // The query entries under name.
  void AddQuery(Multimap<std::string, std::string>& query, std::string_view name) const {
    ops_->query(value_, query, name);
  }
  // The body (a present value).
  void SetBody(RequestOptions& options) const { ops_->body(value_, options); }
  // The file (a present FileParameter).
  void AddFile(RequestOptions& options, std::string_view name) const { ops_->file(value_, options, name); }

 private:
  struct Ops {
    bool (*present)(const void*);
    std::string (*text)(const void*);
    void (*query)(const void*, Multimap<std::string, std::string>&, std::string_view);
    void (*body)(const void*, RequestOptions&);
    void (*file)(const void*, RequestOptions&, std::string_view);
  };

  template <class V>
  static const V& Get(const void* value) {
    return *static_cast<const V*>(value);
  }
  template <class V>
  static bool IsPresent(const V& value) {
    if constexpr (client_utils::IsOptional<V>::value || client_utils::IsSharedPtr<V>::value || std::is_pointer_v<V>) {
      return static_cast<bool>(value);
    } else {
      return true;
    }
  }
  template <class V>
  static const auto& Unwrapped(const V& value) {
    if constexpr (client_utils::IsOptional<V>::value || client_utils::IsSharedPtr<V>::value || std::is_pointer_v<V>) {
      return *value;
    } else {
      return value;
    }
  }
  // The caller's value itself goes to the body, which checks its depth before copying it: a
  // copy made here would recurse once per level of a tree nested too deep to send.
  template <class V>
  static void SetBodyOf(const void* value, RequestOptions& options) {
    if constexpr (std::is_copy_constructible_v<ArgumentValueOf<V>>) options.Data = Unwrapped(Get<V>(value));
  }
  // A file travels only as a part of a multipart body: it has no path, query or header text.
  template <class V>
  static constexpr bool kIsFile = std::is_same_v<ArgumentValueOf<V>, FileParameter>;
  template <class V>
  static void AddFileOf(const void* value, RequestOptions& options, std::string_view name) {
    if constexpr (kIsFile<V>) options.FileParameters.Add(std::string(name), Unwrapped(Get<V>(value)));
  }

  template <class V>
  static std::string TextOf(const void* value) {
    if constexpr (kIsFile<V>) {
      return {};
    } else {
      return ClientUtils::ParameterToString(Get<V>(value));
    }
  }
  template <class V>
  static void AddQueryOf(const void* value, Multimap<std::string, std::string>& query, std::string_view name) {
    if constexpr (!kIsFile<V>)
      query.Add(ClientUtils::ParameterToMultiMap<Multimap<std::string, std::string>>("", name, Get<V>(value)));
  }

  template <class V>
  static constexpr Ops kOps = {
      [](const void* value) { return IsPresent(Get<V>(value)); },
      &TextOf<V>,
      &AddQueryOf<V>,
      &SetBodyOf<V>,
      &AddFileOf<V>,
  };

  const void* value_;
  const Ops* ops_;
};

// Raises the copy's ApiException with a status and message.
using RaiseApiError = void (*)(int status, const std::string& message);

// The options of one call of the operation: the missing-parameter check (raise(400, "Missing
// required parameter '<name>' when calling <Class>-><Operation>"), nothing built), then the
// headers, parameters, body and identity the description gives. Arguments come in the
// operation's parameter order, one per parameter: any other count is a logic error.
RequestOptions BuildRequestOptions(const Operation& operation, std::initializer_list<Argument> arguments,
                                   const ConfigurationCore& configuration, AcceptSelection acceptRule,
                                   RaiseApiError raise);

// Fresh options with "Content-Type" and "Accept" chosen from the given lists, for an operation
// that builds its own options.
RequestOptions NewRequestOptions(const std::vector<std::string>& contentTypes, const std::vector<std::string>& accepts,
                                 AcceptSelection acceptRule);

// Adds the identity headers of the scheme from the configuration.
void AddIdentity(RequestOptions& options, Identity identity, const ConfigurationCore& configuration);

}  // namespace Velmo::Client
