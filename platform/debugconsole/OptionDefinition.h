#pragma once
#include <functional>
#include <string>

namespace debugconsole {

// One entry of an option panel: a text property shown as an editable field (read with `get`,
// written with `set`) or an action shown as a button (`invoke`).
struct OptionDefinition {
  enum class Kind { Property, Action };

  std::string category;
  std::string displayName;
  Kind kind = Kind::Action;
  std::function<std::string()> get;
  std::function<void(const std::string&)> set;
  std::function<void()> invoke;

  static OptionDefinition Property(std::string category, std::string displayName, std::function<std::string()> get,
                                   std::function<void(const std::string&)> set);
  static OptionDefinition Action(std::string category, std::string displayName, std::function<void()> invoke);
};

}  // namespace debugconsole
