#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "api/session/ILogger.h"
#include "api/settings/ServiceAddresses.h"
#include "tests/support/ClientTestSupport.h"

namespace session_testing {

// Every line the session writes, with its level.
class RecordingLogger : public Velmo::Api::Core::ILogger {
 public:
  enum class Level { Info, Warning, Error };
  struct Line {
    Level level;
    std::string text;
  };

  void Log(std::string_view message) override { Add(Level::Info, message); }
  void LogWarning(std::string_view message) override { Add(Level::Warning, message); }
  void LogError(std::string_view message) override { Add(Level::Error, message); }

  std::vector<Line> Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  std::vector<std::string> Texts(Level level) const {
    std::vector<std::string> texts;
    for (const auto& line : Lines())
      if (line.level == level) texts.push_back(line.text);
    return texts;
  }
  bool Contains(const std::string& fragment) const {
    for (const auto& line : Lines())
      if (line.text.find(fragment) != std::string::npos) return true;
    return false;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }

 private:
  void Add(Level level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
  }
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};

std::string Base64Url(const std::string& bytes);
// An unsigned JWT whose payload is the given JSON text.
std::string JwtWithPayload(const std::string& payloadJson);
// A JWT expiring at the given second since 1970 (the text is written as given: "1.5e9", say).
std::string JwtExpiringAt(const std::string& expText);
std::string ReadText(const std::filesystem::path& path);
void WriteText(const std::filesystem::path& path, const std::string& text);

// An engine on virtual time, a loopback server standing in for every back-end service (the
// service addresses point at it while the fixture lives) and the facade's JSON defaults.
class SessionFixture : public testing_support::LoopbackEndpointTest {
 protected:
  SessionFixture();
  ~SessionFixture() override;

  std::filesystem::path File(const std::string& name) const { return data_.Path() / name; }
  bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }
  // Fails the test when a captured line holds one of the texts.
  void ExpectNoLineHolds(const std::vector<std::string>& secrets) const;

  std::shared_ptr<RecordingLogger> logger_ = std::make_shared<RecordingLogger>();
  testing_support::FacadeJsonDefaults jsonDefaults_;
};

}  // namespace session_testing
