#pragma once
#include <string>

namespace android {

// The system clipboard: it keeps the last text put on it, for the whole process. Any thread.
class ClipboardManager {
 public:
  static void setText(const std::string& text);
  // The last text put on the clipboard; "" when nothing was.
  static std::string getText();
  // An empty clipboard, as on a fresh device.
  static void ResetForTesting();
};

}  // namespace android
