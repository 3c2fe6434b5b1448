#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's way to hand an address to the system browser. This machine has no browser to
// hand it to, so each address asked for is kept, in order, for whoever needs to see what the
// app opened. Safe from any thread.
class UrlOpener {
 public:
  static void OpenURL(std::string_view url);
  // Every address asked for since the start or the last Clear, oldest first.
  static std::vector<std::string> Opened();
  static void Clear();
};

}  // namespace engine
