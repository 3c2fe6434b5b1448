/*
 * Links toggles without owning them; whichever side is destroyed first clears the other's pointer
 * to it.
 */
#include "platform/engine/UiToggleGroup.h"

#include <algorithm>

#include "platform/engine/UiToggle.h"

namespace engine {

UiToggleGroup::~UiToggleGroup() {
  for (auto* toggle : toggles_) toggle->group_ = nullptr;
}

void UiToggleGroup::Register(UiToggle& toggle) { toggles_.push_back(&toggle); }

void UiToggleGroup::Remove(UiToggle& toggle) { std::erase(toggles_, &toggle); }

void UiToggleGroup::TurnOffOthers(UiToggle& selected) {
  // Handlers run by Apply may join or leave the group, which would invalidate iteration over the
  // list itself.
  auto others = toggles_;
  for (auto* toggle : others)
    if (toggle != &selected) toggle->Apply(false);
}

}  // namespace engine
