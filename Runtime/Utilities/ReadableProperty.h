#pragma once
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Velmo::Utilities {

// A property's value as a settings dump prints it: absent, text (anything else already in its
// text form), or a collection of texts whose absent elements print as nothing.
using PropertyValue = std::variant<std::monostate, std::string, std::vector<std::optional<std::string>>>;

// One readable property of a settings object, for dumps that list an object's properties
// without reflection: its name and a read that may fail.
struct ReadableProperty {
  std::string Name;
  std::function<PropertyValue()> Read;
};

}  // namespace Velmo::Utilities
