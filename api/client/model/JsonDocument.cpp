#include "api/client/model/JsonDocument.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "api/client/model/FastJsonReader.h"
#include "api/client/model/JsonErrors.h"

namespace Velmo::Client {
namespace {

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// Builds the tree like the library's own reader and notes the fractional numbers whose shortest
// double text differs from the written one.
class TreeBuilder {
 public:
  explicit TreeBuilder(Json& root) : root_(root) {}

  WrittenNumbers& Written() { return written_; }

  bool null() { return Place(nullptr) != nullptr; }
  bool boolean(bool value) { return Place(value) != nullptr; }
  bool number_integer(std::int64_t value) { return Place(value) != nullptr; }
  bool number_unsigned(std::uint64_t value) { return Place(value) != nullptr; }
  bool number_float(double value, const std::string& text) {
    Place(value);
    if (WrittenNumbers::Differ(value, text)) written_.Add(childPositions_, text);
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
    memberSlot_ = &member->second;
    childPositions_.back() = static_cast<std::size_t>(member - members.begin());
    // The value it replaces takes its written numbers with it.
    if (!inserted && !written_.Empty()) written_.ForgetUnder(childPositions_);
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
  WrittenNumbers written_;
};

// The library's reader into `root`, with the written numbers by address.
void ReadWithLibrary(std::string_view text, Json& root, std::unordered_map<const Json*, std::string>& writtenNumbers) {
  if (IsBlank(text)) return;
  TreeBuilder builder(root);
  Json::sax_parse(text.begin(), text.end(), &builder);
  builder.Written().MoveInto(root, writtenNumbers);
}

}  // namespace

JsonDocument JsonDocument::Parse(std::string_view text) {
  JsonDocument document;
  document.root_ = std::make_unique<Json>();
  WrittenNumbers written;
  if (FastJsonReader::Read(text, *document.root_, written)) {
    written.MoveInto(*document.root_, document.writtenNumbers_);
  } else {
    *document.root_ = nullptr;
    ReadWithLibrary(text, *document.root_, document.writtenNumbers_);
  }
  return document;
}

JsonDocument JsonDocument::ParseWithLibrary(std::string_view text) {
  JsonDocument document;
  document.root_ = std::make_unique<Json>();
  ReadWithLibrary(text, *document.root_, document.writtenNumbers_);
  return document;
}

const std::string* JsonDocument::WrittenNumber(const Json& number) const {
  if (writtenNumbers_.empty()) return nullptr;
  auto it = writtenNumbers_.find(&number);
  return it == writtenNumbers_.end() ? nullptr : &it->second;
}

}  // namespace Velmo::Client
