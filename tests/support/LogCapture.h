#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/EngineLog.h"

namespace testing_support {

// Records every engine log line while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<engine::LogLine> Lines() const;
  std::vector<std::string> Texts() const;
  std::vector<std::string> Texts(engine::LogType type) const;
  // True when some line contains the fragment.
  bool Contains(const std::string& fragment) const;
  size_t Count(const std::string& fragment) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<engine::LogLine> lines_;
  int sink_;
};

}  // namespace testing_support
