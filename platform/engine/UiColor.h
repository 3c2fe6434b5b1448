#pragma once

namespace engine {

// A colour as four channels from 0 to 1.
struct UiColor {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const UiColor&) const = default;
  static UiColor White() { return {1, 1, 1, 1}; }
};

}  // namespace engine
