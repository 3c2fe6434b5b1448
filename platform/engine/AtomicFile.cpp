/*
 * Writes files by way of a uniquely named temporary file and a rename, reads them whole, and
 * clears up temporary files left by interrupted writes. The name that the writer builds and the
 * pattern that the cleanup accepts must stay in step, or leftovers would be missed.
 */
#include "platform/engine/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

namespace engine {
namespace {
std::mutex g_faultMutex;
std::function<bool(const std::filesystem::path&)> g_fault;
std::atomic<uint64_t> g_counter{0};

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path) {
  throw IoError(what + " " + path.string() + ": " + std::strerror(errno));
}

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write", path);
    }
    // write may take fewer bytes than asked, so the loop goes on with the rest.
    bytes.remove_prefix(size_t(n));
  }
}
}  // namespace

void SetAtomicWriteFaultForTesting(std::function<bool(const std::filesystem::path&)> fault) {
  std::lock_guard lock(g_faultMutex);
  g_fault = std::move(fault);
}

void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, unsigned permissions) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  auto temp = path;
  // The process id keeps processes apart and the counter keeps writes within one process apart, so
  // two writers of the same path do not share a temporary file.
  temp += ".atomic-" + std::to_string(::getpid()) + "-" + std::to_string(g_counter++) + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, static_cast<mode_t>(permissions));
  if (fd < 0) Fail("cannot create", temp);
  try {
    WriteAll(fd, bytes, temp);
    // Flushed before the rename, so the new name cannot come to point at content that has not
    // reached the disk.
    if (::fsync(fd) != 0) Fail("cannot flush", temp);
  } catch (...) {
    ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  ::close(fd);
  {
    std::lock_guard lock(g_faultMutex);
    // The temporary file is left behind, as a real crash would leave it. The hook runs with the
    // mutex held, so it must not set the hook itself.
    if (g_fault && g_fault(path)) throw IoError("simulated crash before replacing " + path.string());
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    Fail("cannot replace", path);
  }
  // Flushing the folder makes the rename itself durable. It is best effort: the file is already
  // replaced, so a failure here is not reported.
  int dir = ::open(path.has_parent_path() ? path.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

bool IsAtomicWriteTempName(const std::string& fileName) {
  static constexpr std::string_view kMark = ".atomic-", kEnd = ".tmp";
  if (fileName.size() <= kEnd.size() || !fileName.ends_with(kEnd)) return false;
  std::string_view rest(fileName);
  rest.remove_suffix(kEnd.size());
  // Searches from the end, so a target whose own name contains the mark still parses. For
  // "a.json.atomic-412-7.tmp" the mark is at 6, leaving "412-7", which splits into "412" and "7".
  size_t mark = rest.rfind(kMark);
  if (mark == std::string_view::npos || mark == 0) return false;
  rest.remove_prefix(mark + kMark.size());
  // "<pid>-<n>", both decimal.
  size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return false;
  auto digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return digits(rest.substr(0, dash)) && digits(rest.substr(dash + 1));
}

size_t RemoveAbandonedTempFiles(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  size_t removed = 0;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    // Separate from ec, so trouble with one file does not end the walk.
    std::error_code statusError;
    // is_regular_file follows links, so links need their own test.
    if (!it->is_regular_file(statusError) || it->is_symlink(statusError)) continue;
    if (!IsAtomicWriteTempName(it->path().filename().string())) continue;
    if (fs::remove(it->path(), statusError)) ++removed;
  }
  return removed;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives nullopt, an empty one an empty string.
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace engine
