#pragma once
#include <memory>
#include <string>

#include "platform/engine/UiNode.h"

namespace sudoku {

// The part of the UI tree a screen builds: made with the screen, hung below its parent (the
// scene's UI root when none is given) when the screen wakes, and taken out when it is destroyed.
template <class Node>
class ScreenLayout {
 public:
  ScreenLayout(engine::UiNode* parent, std::string name)
      : parent_(parent), node_(std::make_shared<Node>(std::move(name))) {}
  Node& operator*() const { return *node_; }
  Node* get() const { return node_.get(); }
  void Attach() { (parent_ ? *parent_ : engine::UiNode::SceneRoot()).Attach(node_); }
  void Detach() { node_->Detach(); }

 private:
  engine::UiNode* parent_;
  std::shared_ptr<Node> node_;
};

}  // namespace sudoku
