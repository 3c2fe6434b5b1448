#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "api/session/ILogger.h"

namespace Velmo::Api::Session {

// Whole-file text storage directly inside one existing folder. Every write replaces the file
// atomically and creates it readable by its owner only, since the files hold session tokens.
class FileStorage {
 public:
  // A blank folder fails with ArgumentError "Data directory cannot be null or empty."
  // ("dataDirectory"); a missing one with DirectoryNotFoundError. The folder is not created.
  FileStorage(const std::string& dataDirectory, std::shared_ptr<Core::ILogger> logger);

  // The whole file, or "" when it does not exist or cannot be read (the latter is logged).
  std::string ReadData(const std::string& fileName) const;
  // Failures reach the caller.
  void WriteData(const std::string& fileName, std::string_view text) const;
  // A failure is logged and swallowed.
  void DeleteFile(const std::string& fileName) const;
  // Replaces the target; a missing source fails with FileNotFoundError, other failures reach
  // the caller.
  void Copy(const std::string& sourceName, const std::string& targetName) const;

 private:
  std::filesystem::path PathOf(const std::string& fileName) const { return dataDirectory_ / fileName; }

  std::filesystem::path dataDirectory_;
  std::shared_ptr<Core::ILogger> logger_;
};

}  // namespace Velmo::Api::Session
