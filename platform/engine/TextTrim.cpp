/*
 * Finds the outermost characters that are not white space and returns the view between them, still
 * pointing into the caller's characters.
 */
#include "platform/engine/TextTrim.h"

namespace engine {

std::string_view TrimWhiteSpace(std::string_view text) {
  const auto first = text.find_first_not_of(kWhiteSpace);
  // Text that is empty or all white space has no first character to keep.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

}  // namespace engine
