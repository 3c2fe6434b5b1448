/*
 * Turns the text of a list file into parallel vectors of names, package ids, remote addresses and
 * cache paths. SplitLines gives the lines that Read expects: the count first, then three lines an
 * entry. Read adds to all four vectors together, so one index picks out the same game in each, and
 * reports through the outcome how far it got. LocalPathOf decides the cache path alone, so an
 * entry can lack one and still be listed.
 */
#include "integration/CrossPromo/CrossPromoList.h"

#include <charconv>

#include "platform/engine/AsciiText.h"

namespace VelmoStudio::VelmoLibs::CrossPromo {
namespace {

// A decimal integer with blanks around it and an optional sign.
std::optional<int> ReadCount(std::string_view line) {
  // Blanks and one leading sign are taken off first because from_chars skips no white space and
  // accepts no plus sign.
  std::string_view digits = engine::TrimWhiteSpace(line);
  bool negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty()) return std::nullopt;
  long long value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The number must use up the whole line: "12 games" gives none. 2147483648 passes here only
  // because its negative still fits an int; the check after the sign is applied turns the positive
  // one away.
  if (error != std::errc() || end != digits.data() + digits.size() || value > 2147483648LL) return std::nullopt;
  value = negative ? -value : value;
  if (value > 2147483647LL) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

std::vector<std::string> CrossPromoList::SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // For "a\r\nb" the CR ends "a", the LF then ends an empty piece that is dropped, and "b" runs to
  // the end of the text. Setting start past the size is what ends the loop.
  while (start <= text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

CrossPromoList::Reading CrossPromoList::Read(const std::vector<std::string>& lines, const std::string& videoBase,
                                             const std::filesystem::path& dataFolder) {
  Reading reading;
  if (lines.empty()) return reading;
  auto count = ReadCount(lines.front());
  if (!count) {
    reading.outcome = Outcome::NotAList;
    return reading;
  }
  reading.announced = *count;
  reading.outcome = Outcome::Read;
  for (int i = 0; i < *count; ++i) {
    size_t first = 1 + 3 * static_cast<size_t>(i);
    if (first + 2 >= lines.size()) {
      reading.outcome = Outcome::Short;
      break;
    }
    auto& list = reading.list;
    list.Names.push_back(lines[first]);
    list.AndroidAppBundleID.push_back(lines[first + 1]);
    list.VideoClipRemoteURL.push_back(videoBase + lines[first + 2]);
    // An empty string stands in for a missing path so that this vector keeps the same length as
    // the others.
    auto local = LocalPathOf(lines[first + 2], dataFolder);
    list.VideoClipLocalURL.push_back(local ? local->string() : std::string());
  }
  return reading;
}

std::optional<std::filesystem::path> CrossPromoList::LocalPathOf(std::string_view videoName,
                                                                 const std::filesystem::path& dataFolder) {
  // A name such as "a/b.mp4" is cached as "b.mp4"; names that differ only in their folders share
  // one cache file.
  auto slash = videoName.find_last_of("/\\");
  std::string_view last = slash == std::string_view::npos ? videoName : videoName.substr(slash + 1);
  if (last.empty() || last == "." || last == "..") return std::nullopt;
  for (unsigned char c : last)
    if (c < 0x20 || c == 0x7F) return std::nullopt;
  return dataFolder / CacheFolder / std::string(last);
}

}  // namespace VelmoStudio::VelmoLibs::CrossPromo
