/*
 * Collects log lines through a sink that is registered for the object's lifetime. One mutex guards
 * the lines, and the queries scan the copy that Lines returns, so they hold no lock meanwhile.
 */
#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
  sink_ = engine::EngineLog::AddSink([this](const engine::LogLine& line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
  });
}

LogCapture::~LogCapture() { engine::EngineLog::RemoveSink(sink_); }

std::vector<engine::LogLine> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> LogCapture::Texts() const {
  std::vector<std::string> out;
  for (auto& line : Lines()) out.push_back(line.text);
  return out;
}

std::vector<std::string> LogCapture::Texts(engine::LogType type) const {
  std::vector<std::string> out;
  for (auto& line : Lines())
    if (line.type == type) out.push_back(line.text);
  return out;
}

bool LogCapture::Contains(const std::string& fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds one, and an empty fragment
// matches every line.
size_t LogCapture::Count(const std::string& fragment) const {
  size_t n = 0;
  for (auto& line : Lines())
    if (line.text.find(fragment) != std::string::npos) ++n;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace testing_support
