/*
 * Keeps the tree's links and answers questions about it. Parents own their children through shared
 * pointers, while the raw pointer back to the parent is kept in step by Attach, Detach and the
 * destructor. Visibility is not stored but worked out by walking up to the root at each call.
 */
#include "platform/engine/UiNode.h"

#include <algorithm>

#include "platform/engine/UiCanvas.h"

namespace engine {

void UiNode::SetActive(bool active) { Assign(active_, active); }

void UiNode::SetAlpha(float alpha) { Assign(alpha_, alpha); }

bool UiNode::IsVisible() const {
  for (const UiNode* n = this; n; n = n->parent_) {
    if (!n->active_) return false;
    if (auto* canvas = dynamic_cast<const UiCanvas*>(n); canvas && !canvas->IsShown()) return false;
  }
  return true;
}

UiNode::~UiNode() {
  for (auto& child : children_)
    if (child->parent_ == this) child->parent_ = nullptr;
}

void UiNode::Attach(std::shared_ptr<UiNode> child) {
  // Leaving the old parent first keeps a node in one list of children; the shared pointer held
  // here keeps it alive meanwhile.
  child->Detach();
  child->parent_ = this;
  children_.push_back(std::move(child));
  Changed();
}

void UiNode::Detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  auto self = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
  // Cleared before the erase, which may destroy this node; Changed is static and so needs no live
  // object.
  parent_ = nullptr;
  if (self != siblings.end()) siblings.erase(self);  // may end this node's life: touch nothing after
  Changed();
}

namespace {
void Collect(const UiNode& node, const std::string& name, bool firstOnly, std::vector<UiNode*>& out) {
  for (auto& child : node.children()) {
    if (!out.empty() && firstOnly) return;
    if (child->name() == name) out.push_back(child.get());
    // A match's own subtree is searched too, so FindAll also returns nested nodes of the same
    // name.
    Collect(*child, name, firstOnly, out);
  }
}
}  // namespace

UiNode* UiNode::Find(const std::string& name) const {
  std::vector<UiNode*> found;
  Collect(*this, name, true, found);
  return found.empty() ? nullptr : found.front();
}

std::vector<UiNode*> UiNode::FindAll(const std::string& name) const {
  std::vector<UiNode*> found;
  Collect(*this, name, false, found);
  return found;
}

UiNode* UiNode::FindPath(const std::string& path) const {
  const UiNode* at = this;
  size_t start = 0;
  // A trailing slash still gives a last, empty part: "Rows/" looks for "Rows", then for a child
  // with an empty name.
  while (at && start <= path.size()) {
    auto end = path.find('/', start);
    auto part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const UiNode* next = nullptr;
    for (auto& child : at->children())
      if (child->name() == part) {
        next = child.get();
        break;
      }
    at = next;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return const_cast<UiNode*>(at);
}

UiNode& UiNode::SceneRoot() {
  static auto root = std::make_shared<UiNode>("Scene");
  return *root;
}

}  // namespace engine
