#pragma once
#include <optional>

#include "platform/engine/Sprite.h"
#include "platform/engine/UiNode.h"

namespace engine {

// An image element: a sprite tinted by a colour, drawn only while enabled; optionally painted
// with a two-colour vertical gradient from top to bottom instead of its plain tint.
class UiImage : public UiNode {
 public:
  struct Gradient {
    UiColor top, bottom;
    bool operator==(const Gradient&) const = default;
  };

  explicit UiImage(std::string name, Sprite sprite = {}) : UiNode(std::move(name)), sprite_(std::move(sprite)) {}
  Kind kind() const override { return Kind::Image; }
  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite sprite);
  const UiColor& color() const { return color_; }
  void SetColor(UiColor color);
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  const std::optional<Gradient>& gradient() const { return gradient_; }
  void SetGradient(Gradient gradient);

 private:
  Sprite sprite_;
  UiColor color_;
  bool enabled_ = true;
  std::optional<Gradient> gradient_;
};

}  // namespace engine
