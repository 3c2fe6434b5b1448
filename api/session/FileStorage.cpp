/*
 * Reads, replaces, deletes and copies whole files by name inside one folder that is checked at
 * construction. Reading and deleting report trouble to the logger and carry on, while writing and
 * copying throw. Both writing paths use the same atomic replacement and file mode.
 */
#include "api/session/FileStorage.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "api/client/ClientErrors.h"
#include "api/session/SessionErrors.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/AtomicFile.h"

namespace Velmo::Api::Session {
namespace {

// Octal mode: read and write for the owner, nothing for group or others.
constexpr unsigned kOwnerOnly = 0600;

}  // namespace

FileStorage::FileStorage(const std::string& dataDirectory, std::shared_ptr<Core::ILogger> logger)
    : logger_(std::move(logger)) {
  if (engine::IsBlank(dataDirectory)) throw Client::ArgumentError("Data directory cannot be null or empty.", "dataDirectory");
  std::error_code error;
  // The error_code form returns false instead of throwing, so a folder that cannot be examined is
  // reported as missing as well.
  if (!std::filesystem::is_directory(dataDirectory, error))
    throw DirectoryNotFoundError("The specified data directory does not exist: " + dataDirectory);
  dataDirectory_ = dataDirectory;
}

std::string FileStorage::ReadData(const std::string& fileName) const {
  const auto path = PathOf(fileName);
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    logger_->LogError("Error reading file " + fileName + ": " + std::strerror(errno));
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    logger_->LogError("Error reading file " + fileName + ": the read failed");
    return {};
  }
  return text.str();
}

void FileStorage::WriteData(const std::string& fileName, std::string_view text) const {
  engine::WriteFileAtomic(PathOf(fileName), text, kOwnerOnly);
}

void FileStorage::DeleteFile(const std::string& fileName) const {
  std::error_code error;
  // Removing a file that does not exist sets no error, so deleting twice is silent.
  std::filesystem::remove(PathOf(fileName), error);
  if (error) logger_->LogError("Error deleting file " + fileName + ": " + error.message());
}

void FileStorage::Copy(const std::string& sourceName, const std::string& targetName) const {
  const auto source = PathOf(sourceName);
  auto bytes = engine::ReadFile(source);
  std::error_code error;
  // The regular-file test makes a directory under the source name count as not found.
  if (!bytes || !std::filesystem::is_regular_file(source, error))
    throw FileNotFoundError("Could not find file '" + source.string() + "'.");
  // The source is completely in memory by now, so a failed read leaves the target untouched.
  engine::WriteFileAtomic(PathOf(targetName), *bytes, kOwnerOnly);
}

}  // namespace Velmo::Api::Session
