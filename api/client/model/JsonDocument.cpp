#include "api/client/model/JsonDocument.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "api/client/model/ErrorExcerpt.h"
#include "api/client/model/FastJsonReader.h"
#include "api/client/model/JsonErrors.h"
#include "api/client/model/KeyIndex.h"
#include "api/client/model/NumberText.h"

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
  bool number_float(double value, const std::string& localeText) {
    // The library writes the locale's decimal point into the text it converts: the number is
    // read again from the text with a '.', by the C rules.
    std::string text = localeText;
    for (char& c : text)
      if ((c < '0' || c > '9') && c != '-' && c != '+' && c != 'e' && c != 'E') c = '.';
    ReadJsonDouble(text, value);
    Place(value);
    if (WrittenNumbers::Differ(value, text)) written_.Add(childPositions_, std::move(text));
    return true;
  }
  bool string(std::string& value) { return Place(std::move(value)) != nullptr; }
  bool binary(Json::binary_t& value) { return Place(std::move(value)) != nullptr; }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& name) {
    // The members as the vector under the map, whose look-up by key is a linear search.
    auto& members = static_cast<Json::object_t::Container&>(containers_.back()->get_ref<Json::object_t&>());
    const std::size_t position = keyIndexes_[containers_.size() - 1].FindOrAdd(
        name, [&members](std::size_t at) -> std::string_view { return members[at].first; });
    if (position == KeyIndex::kNew) {
      members.emplace_back(std::move(name), nullptr);
      childPositions_.back() = members.size() - 1;
    } else {
      // A repeated key keeps its first position and takes the later value, as the library does;
      // the value it replaces takes its written numbers with it.
      childPositions_.back() = position;
      if (!written_.Empty()) written_.ForgetUnder(childPositions_);
    }
    memberSlot_ = &members[childPositions_.back()].second;
    return true;
  }
  bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& error) {
    // The message quotes the last token whole; a huge one is cut.
    std::string message = error.what();
    if (token.size() > kExcerptLimit) {
      const std::string quoted = "'" + token + "'";
      if (const std::size_t at = message.rfind(quoted); at != std::string::npos)
        message.replace(at, quoted.size(), QuotedExcerpt(token));
    }
    throw JsonDecodeError(message);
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
    if (keyIndexes_.size() < containers_.size()) keyIndexes_.resize(containers_.size());
    keyIndexes_[containers_.size() - 1].Clear();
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
  // The keys of each open object, by depth.
  std::vector<KeyIndex> keyIndexes_;
  WrittenNumbers written_;
};

// The library takes a NUL byte for the end of the text, so a NUL after a whole value hides what
// follows it. A NUL is never JSON (inside a string it must be escaped, and the library refuses it
// there): it fails as any other stray byte after the value does.
[[noreturn]] void RefuseNul(std::string_view text, std::size_t at) {
  const std::size_t lastNewLine = text.rfind('\n', at);
  const std::size_t lineStart = lastNewLine == std::string_view::npos ? 0 : lastNewLine + 1;
  const auto line = static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
  throw JsonDecodeError("[json.exception.parse_error.101] parse error at line " + std::to_string(line + 1) +
                        ", column " + std::to_string(at - lineStart + 1) +
                        ": syntax error while parsing value - invalid literal; last read: '<U+0000>'; expected end of input");
}

// The library's reader into `root`, with the written numbers by address.
void ReadWithLibrary(std::string_view text, Json& root, std::unordered_map<const Json*, std::string>& writtenNumbers) {
  if (IsBlank(text)) return;
  TreeBuilder builder(root);
  Json::sax_parse(text.begin(), text.end(), &builder);
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) RefuseNul(text, nul);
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
