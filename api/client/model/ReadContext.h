#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "api/client/model/Json.h"
#include "api/client/model/JsonDocument.h"

namespace Velmo::Client {

// How members are written: the null rule in force for this write.
struct WriteOptions {
  bool omitNullMembers = false;
};

// How members are read, resolved from a settings record and the process defaults.
struct ReadOptions {
  bool rejectUnknownMembers = false;
  // A JSON null leaves the member at its default (counts as present).
  bool skipNullMembers = false;
  // A member name that matches no wire name exactly may match one in another letter case.
  bool caseInsensitiveNames = false;
  // A required member that is absent (or null in a model decoded through its constructor)
  // keeps its default.
  bool absentMembersKeepDefaults = false;
};

// State of one decode: its options and where in the document it is, so that a failure names
// the place ("$.gameSettings.ads.max").
class ReadContext {
 public:
  explicit ReadContext(ReadOptions options = {}, const JsonDocument* document = nullptr)
      : options_(options), document_(document) {}

  const ReadOptions& Options() const { return options_; }
  // The digits a fractional number was written with, when its double does not show them.
  const std::string* WrittenNumber(const Json& number) const {
    return document_ != nullptr ? document_->WrittenNumber(number) : nullptr;
  }

  std::string Path() const;
  // Throws JsonDecodeError with "<what> at <path>".
  [[noreturn]] void Fail(std::string_view what) const;
  // Throws JsonDecodeError naming the expected kind and the kind found.
  [[noreturn]] void FailKind(std::string_view expected, const Json& found) const;

  // Enters a member or an element for as long as the guard lives.
  class Scope {
   public:
    Scope(ReadContext& context, std::string_view key) : context_(context) {
      context_.path_.push_back({key, 0, true});
    }
    Scope(ReadContext& context, std::size_t index) : context_(context) {
      context_.path_.push_back({{}, index, false});
    }
    ~Scope() { context_.path_.pop_back(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ReadContext& context_;
  };

 private:
  struct Segment {
    std::string_view key;
    std::size_t index;
    bool isKey;
  };
  ReadOptions options_;
  const JsonDocument* document_;
  std::vector<Segment> path_;
};

}  // namespace Velmo::Client
