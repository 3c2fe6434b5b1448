/*
 * Keeps an ordered list of entries, each pairing a container's address with the options it made
 * when it was added, and answers the panel from that stored list. Reading, writing and pressing
 * share one lookup by category and display name, which checks the option's kind before its
 * callback is used.
 */
#include "platform/debugconsole/DebugConsole.h"

#include <algorithm>
#include <stdexcept>

namespace debugconsole {

DebugConsole& DebugConsole::Instance() {
  static DebugConsole console;
  return console;
}

void DebugConsole::AddOptionContainer(IOptionContainer& container) {
  // Checked before CreateOptions runs, so adding a container again neither builds its options a
  // second time nor lists them twice.
  if (HasOptionContainer(container)) return;
  entries_.push_back(Entry{&container, container.CreateOptions()});
}

void DebugConsole::RemoveOptionContainer(IOptionContainer& container) {
  // Containers are matched by address. The entry's options and their callbacks go with it, and an
  // unknown container leaves the list as it was.
  std::erase_if(entries_, [&](const Entry& entry) { return entry.container == &container; });
}

bool DebugConsole::HasOptionContainer(const IOptionContainer& container) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& entry) { return entry.container == &container; });
}

std::vector<DebugConsole::OptionInfo> DebugConsole::Options() const {
  std::vector<OptionInfo> listed;
  for (const auto& entry : entries_)
    for (const auto& option : entry.options) listed.push_back({option.category, option.displayName, option.kind});
  return listed;
}

std::vector<DebugConsole::OptionInfo> DebugConsole::Options(const std::string& category) const {
  auto listed = Options();
  std::erase_if(listed, [&](const OptionInfo& option) { return option.category != category; });
  return listed;
}

std::string DebugConsole::GetValue(const std::string& category, const std::string& displayName) const {
  return Find(category, displayName, OptionDefinition::Kind::Property).get();
}

void DebugConsole::SetValue(const std::string& category, const std::string& displayName, const std::string& value) {
  Find(category, displayName, OptionDefinition::Kind::Property).set(value);
}

void DebugConsole::Press(const std::string& category, const std::string& displayName) {
  Find(category, displayName, OptionDefinition::Kind::Action).invoke();
}

void DebugConsole::ResetForTesting() { entries_.clear(); }

const OptionDefinition& DebugConsole::Find(const std::string& category, const std::string& displayName,
                                           OptionDefinition::Kind kind) const {
  for (const auto& entry : entries_)
    for (const auto& option : entry.options) {
      if (option.category != category || option.displayName != displayName) continue;
      // The first option with the name decides: a wrong kind throws here, and a later option of
      // the same name is not tried.
      if (option.kind != kind)
        throw std::logic_error("option '" + category + " / " + displayName + "' is " +
                               (option.kind == OptionDefinition::Kind::Action ? "an action" : "a property"));
      // The reference points into entries_, so it holds only until containers are added or
      // removed.
      return option;
    }
  throw std::out_of_range("no option '" + category + " / " + displayName + "'");
}

}  // namespace debugconsole
