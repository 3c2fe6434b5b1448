/*
 * Groups lines by name: Add appends a value to the group PositionOf finds, or opens a new group at
 * the end. Lookup is a scan while names are few and switches to a lower-case hash index at the
 * sixteenth distinct name, until Clear or Take resets it.
 */
#include "platform/http/HeaderCollector.h"

#include <cctype>
#include <utility>

namespace http {

namespace {
std::string Lower(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}
}  // namespace

std::size_t HeaderCollector::PositionOf(std::string_view name) const {
  if (!indexed_) {
    for (std::size_t at = 0; at < headers_.size(); ++at)
      if (HeaderNameEquals(headers_[at].Name, name)) return at;
    return headers_.size();
  }
  auto found = positions_.find(Lower(name));
  return found == positions_.end() ? headers_.size() : found->second;
}

void HeaderCollector::Add(std::string_view name, std::string value) {
  // For a new name this equals headers_.size(), which is exactly the place the group built below
  // will get.
  const std::size_t at = PositionOf(name);
  if (at < headers_.size()) {
    headers_[at].Values.push_back(std::move(value));
    return;
  }
  if (headers_.empty()) headers_.reserve(kUsualCount);
  // Built in place: a braced list would copy the value.
  HttpHeader& header = headers_.emplace_back();
  header.Name.assign(name);
  header.Values.push_back(std::move(value));
  if (indexed_) {
    positions_.emplace(Lower(name), at);
  } else if (headers_.size() >= kIndexFrom) {
    // Indexes all sixteen names at once, the new one included; later names add their own entry
    // above.
    for (std::size_t i = 0; i < headers_.size(); ++i) positions_.emplace(Lower(headers_[i].Name), i);
    indexed_ = true;
  }
}

void HeaderCollector::Clear() {
  headers_.clear();
  positions_.clear();
  indexed_ = false;
}

HttpHeaders HeaderCollector::Take() {
  positions_.clear();
  indexed_ = false;
  return std::exchange(headers_, {});
}

}  // namespace http
