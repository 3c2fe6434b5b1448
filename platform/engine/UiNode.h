#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/UiColor.h"

namespace engine {

// A node of the retained UI tree that screens build and repaint: a name, an active flag, an
// alpha and children in layout order. What a person sees is the active nodes whose ancestors are
// all active (a hidden canvas hides its subtree too). Every change bumps one revision counter,
// so a view repaints only when something changed. Main thread only.
class UiNode : public std::enable_shared_from_this<UiNode> {
 public:
  enum class Kind { Node, Text, Image, RawImage, Button, Toggle, InputField, Canvas, ScrollList };

  explicit UiNode(std::string name) : name_(std::move(name)) {}
  // Children that live on (a screen may hold its own root) no longer point at this node.
  virtual ~UiNode();
  UiNode(const UiNode&) = delete;
  UiNode& operator=(const UiNode&) = delete;

  virtual Kind kind() const { return Kind::Node; }
  const std::string& name() const { return name_; }
  bool activeSelf() const { return active_; }
  void SetActive(bool active);
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  // Active here and in every ancestor (and every canvas on the way is shown).
  bool IsVisible() const;
  UiNode* parent() const { return parent_; }
  const std::vector<std::shared_ptr<UiNode>>& children() const { return children_; }

  // Appends a new child of type T and gives it back.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto child = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *child;
    Attach(child);
    return ref;
  }
  void Attach(std::shared_ptr<UiNode> child);
  // Takes this node out of its parent's children.
  void Detach();

  // The first descendant with this name in layout order, inactive ones included; null if none.
  UiNode* Find(const std::string& name) const;
  // Every descendant with this name, in layout order, inactive ones included.
  std::vector<UiNode*> FindAll(const std::string& name) const;
  // The node at a path of child names below this one ("Rows/Row 3/Rank"); null if none.
  UiNode* FindPath(const std::string& path) const;
  template <class T>
  T* Find(const std::string& name) const {
    return dynamic_cast<T*>(Find(name));
  }
  template <class T>
  T* FindPath(const std::string& path) const {
    return dynamic_cast<T*>(FindPath(path));
  }

  // The tree the app shows; screens hang their layouts below it.
  static UiNode& SceneRoot();
  // Bumped by every change of any node.
  static uint64_t Revision() { return revision_; }

 protected:
  static void Changed() { ++revision_; }
  // Sets a field and counts a change, unless the value is the same.
  template <class T>
  static void Assign(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    Changed();
  }

 private:
  std::string name_;
  bool active_ = true;
  float alpha_ = 1;
  UiNode* parent_ = nullptr;
  std::vector<std::shared_ptr<UiNode>> children_;
  static inline uint64_t revision_ = 0;
};

}  // namespace engine
