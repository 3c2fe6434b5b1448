#pragma once
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <type_traits>

#include "api/client/FileParameter.h"
#include "api/client/Operation.h"

// The compile-time side of an operation entry (EndpointMembers.h): the places its parameters
// name and the checks that make a mistake in an entry fail to compile at the entry's line.
namespace Velmo::Client {

// Where an entry sends one parameter, as the entry writes it after the type and the name: Path,
// Query, Header, Form, File or Body, then .Required() and .As("wire-name") where needed. It
// tests true when a value of the parameter's type can travel there.
class EntryPlace {
 public:
  // A path parameter is always required: a placeholder left unfilled would name another resource.
  constexpr EntryPlace(Place place, bool fits) : parameter_{{}, place, place == Place::Path}, fits_(fits) {}

  // A missing value fails the call before anything is sent.
  constexpr EntryPlace Required() const {
    EntryPlace required = *this;
    required.parameter_.required = true;
    return required;
  }
  // The placeholder, query, header or form name, when it is not the parameter's own.
  constexpr EntryPlace As(std::string_view wireName) const {
    EntryPlace renamed = *this;
    renamed.parameter_.wireName = wireName;
    return renamed;
  }
  constexpr Parameter Named(std::string_view name) const {
    Parameter parameter = parameter_;
    parameter.name = name;
    return parameter;
  }
  constexpr explicit operator bool() const { return fits_; }

 private:
  Parameter parameter_;
  bool fits_;
};

// The places a parameter of type T may name: a file travels only as a File part and only a file
// does; a body is copied into the request once its depth is checked.
template <class T>
struct EntryPlaces {
  static constexpr bool kFile = std::is_same_v<ArgumentValueOf<T>, FileParameter>;
  static constexpr EntryPlace Path{Place::Path, !kFile};
  static constexpr EntryPlace Query{Place::Query, !kFile};
  static constexpr EntryPlace Header{Place::Header, !kFile};
  static constexpr EntryPlace Form{Place::Form, !kFile};
  static constexpr EntryPlace File{Place::File, kFile};
  static constexpr EntryPlace Body{Place::Body, std::is_copy_constructible_v<ArgumentValueOf<T>>};
};

// Whether the path holds the placeholder "{name}".
consteval bool HasPlaceholder(std::string_view path, std::string_view name) {
  for (std::size_t open = path.find('{'); open != std::string_view::npos; open = path.find('{', open + 1)) {
    const std::size_t close = path.find('}', open);
    if (close != std::string_view::npos && path.substr(open + 1, close - open - 1) == name) return true;
  }
  return false;
}

// Whether every placeholder of the path is the wire name of exactly one Path parameter and every
// Path parameter fills a placeholder.
consteval bool PathMatchesParameters(std::string_view path, std::initializer_list<Parameter> parameters) {
  for (const Parameter& parameter : parameters)
    if (parameter.place == Place::Path && !HasPlaceholder(path, parameter.WireName())) return false;
  for (std::size_t open = path.find('{'); open != std::string_view::npos; open = path.find('{', open + 1)) {
    const std::size_t close = path.find('}', open);
    if (close == std::string_view::npos) return false;
    const std::string_view placeholder = path.substr(open + 1, close - open - 1);
    int filledBy = 0;
    for (const Parameter& parameter : parameters)
      if (parameter.place == Place::Path && parameter.WireName() == placeholder) ++filledBy;
    if (filledBy != 1) return false;
  }
  return true;
}

consteval bool HasAtMostOneBody(std::initializer_list<Parameter> parameters) {
  int bodies = 0;
  for (const Parameter& parameter : parameters)
    if (parameter.place == Place::Body) ++bodies;
  return bodies <= 1;
}

// A check of an entry's route under the name of each verb, so that the entry's verb names it
// and a failure points at the entry.
template <bool Holds>
struct RouteCheck {
  static constexpr bool Get = Holds;
  static constexpr bool Post = Holds;
  static constexpr bool Put = Holds;
  static constexpr bool Delete = Holds;
  static constexpr bool Head = Holds;
  static constexpr bool Options = Holds;
  static constexpr bool Patch = Holds;
};

}  // namespace Velmo::Client
