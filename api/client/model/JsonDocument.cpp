#include "api/client/model/JsonDocument.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "api/client/model/JsonErrors.h"
#include "api/client/model/NumberText.h"

namespace Velmo::Client {
namespace {

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// Builds the tree like the library's own reader and notes where each fractional number whose
// shortest double text differs from the written one sits, as a path of child positions (the
// addresses are only final once the tree is complete).
class TreeBuilder {
 public:
  struct WrittenNumber {
    std::vector<std::size_t> path;
    std::string text;
  };

  explicit TreeBuilder(Json& root) : root_(root) {}

  std::vector<WrittenNumber>& WrittenNumbers() { return writtenNumbers_; }

  bool null() { return Place(nullptr) != nullptr; }
  bool boolean(bool value) { return Place(value) != nullptr; }
  bool number_integer(std::int64_t value) { return Place(value) != nullptr; }
  bool number_unsigned(std::uint64_t value) { return Place(value) != nullptr; }
  bool number_float(double value, const std::string& text) {
    Place(value);
    std::string shortest;
    AppendShortestNumber(shortest, value);
    if (shortest != text) writtenNumbers_.push_back({childPositions_, text});
    return true;
  }
  bool string(std::string& value) { return Place(std::move(value)) != nullptr; }
  bool binary(Json::binary_t& value) { return Place(std::move(value)) != nullptr; }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& name) {
    auto& members = containers_.back()->get_ref<Json::object_t&>();
    // A repeated key keeps its first position and takes the later value, as the library does.
    auto [member, inserted] = members.emplace(std::move(name), nullptr);
    (void)inserted;
    memberSlot_ = &member->second;
    childPositions_.back() = static_cast<std::size_t>(member - members.begin());
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    throw JsonDecodeError(error.what());
  }

 private:
  template <class V>
  Json* Place(V&& value) {
    if (containers_.empty()) {
      root_ = Json(std::forward<V>(value));
      return &root_;
    }
    Json& container = *containers_.back();
    if (container.is_array()) {
      auto& elements = container.get_ref<Json::array_t&>();
      childPositions_.back() = elements.size();
      elements.emplace_back(std::forward<V>(value));
      return &elements.back();
    }
    *memberSlot_ = Json(std::forward<V>(value));
    return memberSlot_;
  }
  bool Open(Json&& empty) {
    // Copying and writing a tree recurse; a body nested without end must fail, not overflow.
    if (containers_.size() >= JsonDocument::kMaxDepth)
      throw JsonDecodeError("The body nests deeper than " + std::to_string(JsonDocument::kMaxDepth) + " levels");
    Json* container = Place(std::move(empty));
    containers_.push_back(container);
    childPositions_.push_back(0);
    return true;
  }
  bool Close() {
    containers_.pop_back();
    childPositions_.pop_back();
    return true;
  }

  Json& root_;
  std::vector<Json*> containers_;
  std::vector<std::size_t> childPositions_;
  Json* memberSlot_ = nullptr;
  std::vector<WrittenNumber> writtenNumbers_;
};

const Json* Resolve(const Json& root, const std::vector<std::size_t>& path) {
  const Json* value = &root;
  for (std::size_t position : path) {
    if (value->is_array()) {
      value = &value->get_ref<const Json::array_t&>()[position];
    } else {
      value = &(value->get_ref<const Json::object_t&>().begin() + static_cast<std::ptrdiff_t>(position))->second;
    }
  }
  return value;
}

}  // namespace

JsonDocument JsonDocument::Parse(std::string_view text) {
  JsonDocument document;
  document.root_ = std::make_unique<Json>();
  if (IsBlank(text)) return document;
  TreeBuilder builder(*document.root_);
  Json::sax_parse(text.begin(), text.end(), &builder);
  for (auto& written : builder.WrittenNumbers())
    document.writtenNumbers_.emplace(Resolve(*document.root_, written.path), std::move(written.text));
  return document;
}

const std::string* JsonDocument::WrittenNumber(const Json& number) const {
  if (writtenNumbers_.empty()) return nullptr;
  auto it = writtenNumbers_.find(&number);
  return it == writtenNumbers_.end() ? nullptr : &it->second;
}

}  // namespace Velmo::Client
