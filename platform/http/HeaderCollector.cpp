#include "platform/http/HeaderCollector.h"

#include <cctype>
#include <utility>

namespace http {

void HeaderCollector::Add(std::string_view name, std::string value) {
  std::string key(name);
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto [position, added] = positions_.try_emplace(std::move(key), headers_.size());
  if (added) {
    headers_.push_back({std::string(name), {std::move(value)}});
  } else {
    headers_[position->second].Values.push_back(std::move(value));
  }
}

void HeaderCollector::Clear() {
  headers_.clear();
  positions_.clear();
}

HttpHeaders HeaderCollector::Take() {
  positions_.clear();
  return std::exchange(headers_, {});
}

}  // namespace http
