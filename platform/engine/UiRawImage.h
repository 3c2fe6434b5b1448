#pragma once
#include <memory>
#include <string>

#include "platform/engine/Texture.h"
#include "platform/engine/UiNode.h"

namespace engine {

// An image element that shows a texture made at run time rather than a built-in sprite.
class UiRawImage : public UiNode {
 public:
  explicit UiRawImage(std::string name) : UiNode(std::move(name)) {}
  Kind kind() const override { return Kind::RawImage; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture);

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine
