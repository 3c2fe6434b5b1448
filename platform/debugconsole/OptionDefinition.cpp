/*
 * Builds the two kinds of option, moving the arguments into place and filling just the callbacks
 * that belong to the kind.
 */
#include "platform/debugconsole/OptionDefinition.h"

#include <utility>

namespace debugconsole {

OptionDefinition OptionDefinition::Property(std::string category, std::string displayName,
                                            std::function<std::string()> get,
                                            std::function<void(const std::string&)> set) {
  OptionDefinition option;
  option.category = std::move(category);
  option.displayName = std::move(displayName);
  option.kind = Kind::Property;
  option.get = std::move(get);
  option.set = std::move(set);
  return option;
}

OptionDefinition OptionDefinition::Action(std::string category, std::string displayName,
                                          std::function<void()> invoke) {
  OptionDefinition option;
  option.category = std::move(category);
  option.displayName = std::move(displayName);
  option.kind = Kind::Action;
  // get and set stay empty here, and calling an empty std::function throws std::bad_function_call,
  // so callers go by kind first.
  option.invoke = std::move(invoke);
  return option;
}

}  // namespace debugconsole
