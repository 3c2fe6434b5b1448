#pragma once
#include <algorithm>
#include <cstddef>
#include <string_view>

namespace Velmo::BGameApi::Model {

// A schema name as a template argument, so that a family of models that differ only in the
// type of their members is written once and each member of the family keeps its own name.
template <std::size_t N>
struct SchemaName {
  constexpr SchemaName(const char (&text)[N]) { std::copy_n(text, N, chars); }  // NOLINT: implicit on purpose
  constexpr std::string_view View() const { return {chars, N - 1}; }
  char chars[N]{};
};

}  // namespace Velmo::BGameApi::Model
