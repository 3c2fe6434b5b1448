/*
 * Produces the text form of an AnyValue by visiting its variant, with one overload for each kind
 * that needs its own rule.
 */
#include "Runtime/FirebaseService/AnyValue.h"

#include <charconv>

namespace Velmo::FirebaseService {
namespace {
template <class F>
std::string Shortest(F value) {
  // to_chars writes no terminator, so the length comes from result.ptr. Keeping F as float
  // matters: 0.1f gives "0.1", while widened to double it would give "0.10000000149011612".
  char buffer[48];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}
struct TextVisitor {
  std::optional<std::string> operator()(std::monostate) const { return std::nullopt; }
  std::optional<std::string> operator()(float v) const { return Shortest(v); }
  std::optional<std::string> operator()(double v) const { return Shortest(v); }
  std::optional<std::string> operator()(bool v) const { return v ? "True" : "False"; }
  std::optional<std::string> operator()(const std::string& v) const { return v; }
  std::optional<std::string> operator()(const EnumValue& v) const { return v.text; }
  std::optional<std::string> operator()(const std::shared_ptr<const OtherValue>& v) const { return v->Text(); }
  std::optional<std::string> operator()(std::int8_t v) const { return std::to_string(int(v)); }
  std::optional<std::string> operator()(std::uint8_t v) const { return std::to_string(unsigned(v)); }
  // Takes the 16- to 64-bit integers. The exact non-template overloads above win over it, which
  // keeps true as "True" rather than "1".
  std::optional<std::string> operator()(auto v) const { return std::to_string(v); }
};
}  // namespace

std::optional<std::string> AnyValue::Text() const {
  return std::visit(TextVisitor{}, value_);
}

}  // namespace Velmo::FirebaseService
