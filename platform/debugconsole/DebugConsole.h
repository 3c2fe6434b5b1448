#pragma once
#include <string>
#include <vector>

#include "platform/debugconsole/IOptionContainer.h"
#include "platform/debugconsole/OptionDefinition.h"

namespace debugconsole {

// Our stand-in for the in-game debug console: one per process, on the main thread. Containers
// add their options; the panel (and tests) list them, read and write the text properties and
// press the actions. Options are listed by container in the order they were added, each
// container's in its own order.
class DebugConsole {
 public:
  struct OptionInfo {
    std::string category;
    std::string displayName;
    OptionDefinition::Kind kind;
  };

  static DebugConsole& Instance();

  // Adding a container that is already there changes nothing.
  void AddOptionContainer(IOptionContainer& container);
  void RemoveOptionContainer(IOptionContainer& container);
  bool HasOptionContainer(const IOptionContainer& container) const;

  std::vector<OptionInfo> Options() const;
  std::vector<OptionInfo> Options(const std::string& category) const;

  // A name that no option has fails with std::out_of_range; reading, writing an action or
  // pressing a property with std::logic_error. A failure inside the option reaches the caller.
  std::string GetValue(const std::string& category, const std::string& displayName) const;
  void SetValue(const std::string& category, const std::string& displayName, const std::string& value);
  void Press(const std::string& category, const std::string& displayName);

  // An empty console, as in a new process.
  void ResetForTesting();

 private:
  DebugConsole() = default;
  struct Entry {
    IOptionContainer* container;
    std::vector<OptionDefinition> options;
  };
  const OptionDefinition& Find(const std::string& category, const std::string& displayName,
                               OptionDefinition::Kind kind) const;

  std::vector<Entry> entries_;
};

}  // namespace debugconsole
