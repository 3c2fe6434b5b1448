/*
 * Finds an asset by trying the name as given, then with each listed extension, and returns the
 * first regular file that can be read.
 */
#include "platform/engine/Resources.h"

#include "platform/engine/AtomicFile.h"

namespace engine {

std::optional<std::string> Resources::LoadText(const std::string& name) const {
  std::filesystem::path relative(name);
  if (name.empty() || relative.is_absolute()) return std::nullopt;
  // The check is by path component, so "a/../b" is refused although it stays under the root, while
  // "a..b" passes.
  for (auto& part : relative)
    if (part == "..") return std::nullopt;
  for (const char* extension : {"", ".txt", ".json", ".bytes"}) {
    auto path = root_ / (name + extension);
    if (std::filesystem::is_regular_file(path))
      if (auto text = ReadFile(path)) return text;
  }
  return std::nullopt;
}

}  // namespace engine
