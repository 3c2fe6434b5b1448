#pragma once
#include <string>

namespace engine {

// A picture made at run time (a video's frames, say), shown by a UiRawImage. What a person sees
// of it here is its label.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual std::string Label() const = 0;
};

}  // namespace engine
