/*
 * Decodes leaderboard metadata and scores without trusting their form. JSON is parsed with
 * exceptions off and types are checked before conversion, so bad input becomes a default owner or
 * an empty optional.
 */
#include "online/RecordReader.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace sudoku {

RecordReader::Owner RecordReader::ReadMetadata(const std::string& metadata, const std::string& avatarKey) {
  auto document = nlohmann::json::parse(metadata, nullptr, false);
  if (!document.is_object()) return {};
  auto nickname = document.find("nickname");
  auto avatar = document.find(avatarKey);
  // An absent member is acceptable, but one of the wrong type discards both: a valid nickname
  // beside a textual avatar still gives "" and -1.
  bool nicknameOk = nickname == document.end() || nickname->is_string();
  bool avatarOk = avatar == document.end() ||
                  (avatar->is_number_integer() && avatar->get<int64_t>() >= std::numeric_limits<int>::min() &&
                   avatar->get<int64_t>() <= std::numeric_limits<int>::max());
  if (!nicknameOk || !avatarOk) return {};
  Owner owner;
  owner.nickname = nickname == document.end() ? "" : nickname->get<std::string>();
  owner.avatar = avatar == document.end() ? 0 : avatar->get<int>();
  return owner;
}

std::optional<int64_t> RecordReader::ParseInteger(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars does not accept a leading plus, so it is skipped here; "+7" gives 7 and a lone "+"
  // gives nothing.
  if (begin != end && *begin == '+') ++begin;
  int64_t value = 0;
  auto [ptr, error] = std::from_chars(begin, end, value);
  if (begin == end || error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<int64_t> RecordReader::ReadScore(const std::string& score) {
  return score.empty() ? std::optional<int64_t>(0) : ParseInteger(score);
}

}  // namespace sudoku
