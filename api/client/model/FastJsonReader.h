#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "api/client/model/Json.h"
#include "api/client/model/JsonDocument.h"
#include "api/client/model/KeyIndex.h"

namespace Velmo::Client {

// The written digits of fractional numbers whose shortest double text differs from them, noted
// while a tree grows, each by the path of child positions to its value (addresses are only final
// once the tree is complete).
class WrittenNumbers {
 public:
  // Whether the shortest text of `value` differs from `text`, so that the text must be kept.
  static bool Differ(double value, std::string_view text);

  bool Empty() const { return numbers_.empty(); }
  void Add(std::vector<std::size_t> path, std::string text) { numbers_.push_back({std::move(path), std::move(text)}); }
  // A repeated key replaces the member's value: what was noted at `path` or inside it until now
  // goes. Only the replacement is noted here; the texts it drops are passed over when they move.
  void ForgetUnder(const std::vector<std::size_t>& path) { replacements_.push_back({path, numbers_.size()}); }
  // Moves the texts into `byAddress`, keyed by the values they belong to in the finished `root`.
  void MoveInto(const Json& root, std::unordered_map<const Json*, std::string>& byAddress);

 private:
  struct Number {
    std::vector<std::size_t> path;
    std::string text;
  };
  // The texts noted before `before` at the path or inside it are replaced.
  struct Replacement {
    std::vector<std::size_t> path;
    std::size_t before;
  };
  struct PathHash {
    std::size_t operator()(const std::vector<std::size_t>& path) const;
  };
  // Whether the text noted as `index`th was replaced, given each replaced path's last replacement.
  static bool Replaced(const Number& number, std::size_t index,
                       const std::unordered_map<std::vector<std::size_t>, std::size_t, PathHash>& lastReplaced);

  std::vector<Number> numbers_;
  std::vector<Replacement> replacements_;
};

// A single-pass reader of well-formed JSON that builds the same tree as the library's reader
// (value types, strings, member order, repeated keys) without its token copies. It gives up on
// anything malformed or unusual (lone surrogates, control characters, a number past the double
// range, nesting past JsonDocument::kMaxDepth) so that the library's reader judges the text and
// reports its own error. Numbers are read by the C rules whatever the process locale.
class FastJsonReader {
 public:
  // Reads `text` into `root` (null for blank text) and notes its written numbers; false when it
  // gives up, leaving both in no useful state.
  static bool Read(std::string_view text, Json& root, WrittenNumbers& written);

 private:
  // An open container: where its members or elements start on the scratch stacks, the place
  // of the value being read in it, and its own position in its parent.
  // Left uninitialized: a frame is written when its container opens.
  struct Frame {
    bool isObject;
    std::size_t start;
    std::size_t slot;
    std::size_t positionInParent;
  };

  FastJsonReader(std::string_view text, Json& root, WrittenNumbers& written)
      : p_(text.data()), end_(text.data() + text.size()), root_(root), written_(written) {}

  bool ReadDocument();
  bool ReadScalar(Json& target);
  bool ReadString(std::string_view& text);
  bool ReadEscape();
  bool ReadHex4(unsigned& codepoint);
  bool ReadNumber(Json& target);
  bool ReadLiteral(std::string_view literal);
  bool ReadKey();
  bool Open(bool isObject);
  void Close();
  Json& Target();
  Json& Current();
  std::size_t PositionInTop() const;
  std::vector<std::size_t> PathHere() const;
  void SkipBlank();

  const char* p_;
  const char* end_;
  Json& root_;
  WrittenNumbers& written_;
  std::array<Frame, JsonDocument::kMaxDepth> frames_;
  std::size_t depth_ = 0;
  // The keys of each open object, by depth; grown as objects nest.
  std::vector<KeyIndex> keyIndexes_;
  // A string with escapes, decoded; reused from string to string.
  std::string decoded_;
  std::vector<Json> elements_;
  std::vector<std::pair<std::string, Json>> members_;
};

}  // namespace Velmo::Client
