#pragma once
#include <string>

namespace engine {

// A built-in image, named after its file among the resources. The UI tree shows it by name;
// two sprites with the same name are the same picture.
struct Sprite {
  std::string name;
  bool operator==(const Sprite&) const = default;
};

}  // namespace engine
