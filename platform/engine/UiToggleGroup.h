#pragma once
#include <vector>

namespace engine {

class UiToggle;

// Toggles of which at most one is on. Turning one on first turns the others off, so the
// deselected toggle's handlers run before those of the selected one.
class UiToggleGroup {
 public:
  UiToggleGroup() = default;
  UiToggleGroup(const UiToggleGroup&) = delete;
  UiToggleGroup& operator=(const UiToggleGroup&) = delete;
  ~UiToggleGroup();
  const std::vector<UiToggle*>& toggles() const { return toggles_; }

 private:
  friend class UiToggle;
  void Register(UiToggle& toggle);
  void Remove(UiToggle& toggle);
  void TurnOffOthers(UiToggle& selected);
  std::vector<UiToggle*> toggles_;
};

}  // namespace engine
