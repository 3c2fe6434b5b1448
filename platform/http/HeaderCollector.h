#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/http/HttpHeaders.h"

namespace http {

// Groups the header lines of one answer by name as they arrive: names compare without case,
// the first spelling stays, each name's values keep their order. A line costs the same however
// many came before it.
class HeaderCollector {
 public:
  void Add(std::string_view name, std::string value);
  // Forgets every line (a new answer block begins).
  void Clear();
  // The grouped headers, in the order their names first arrived; the collector is left empty.
  HttpHeaders Take();

 private:
  // Up to this many names a line is compared with each; from here on an index finds its name.
  static constexpr std::size_t kIndexFrom = 16;
  // Room made at the first line: most answers carry no more headers than this.
  static constexpr std::size_t kUsualCount = 8;
  // The place of the name in headers_, or headers_.size() when it is new.
  std::size_t PositionOf(std::string_view name) const;

  HttpHeaders headers_;
  std::unordered_map<std::string, std::size_t> positions_;  // lower-case name -> place in headers_
  bool indexed_ = false;
};

}  // namespace http
