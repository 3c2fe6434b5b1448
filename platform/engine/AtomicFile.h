#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class IoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Replaces the file whole: the bytes go to a temporary file beside it, are flushed to disk and
// then renamed over the old one, so a crash leaves the old or the new content, never half.
// The temporary file is named "<name>.atomic-<pid>-<n>.tmp". The new file is created with the
// given permission bits (less the process's umask); 0600 keeps a secret readable by the owner
// only from its first byte on.
void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, unsigned permissions = 0644);
// True for a name WriteFileAtomic gives its temporary files.
bool IsAtomicWriteTempName(const std::string& fileName);
// Removes the temporary files that interrupted writes left anywhere under the folder, and
// nothing else; links are neither followed nor removed. Run at start, before anything writes.
// Returns how many were removed.
size_t RemoveAbandonedTempFiles(const std::filesystem::path& folder);
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Tests simulate a crash between writing the temporary file and the rename: while the hook
// returns true for a path, the write stops there with an IoError.
void SetAtomicWriteFaultForTesting(std::function<bool(const std::filesystem::path&)> fault);

}  // namespace engine
