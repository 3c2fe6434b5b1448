/*
 * Keeps file operations inside one root folder, which the constructor creates if absent. Each
 * operation turns its name into a path through PathOf, so a bad name throws before the disk is
 * touched. Existence checks and single deletion turn disk errors into false, while recursive
 * deletion throws.
 */
#include "platform/engine/DataFolder.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/AtomicFile.h"

namespace engine {

DataFolder::DataFolder(std::filesystem::path root) : root_(std::move(root)) {
  std::filesystem::create_directories(root_);
}

std::filesystem::path DataFolder::PathOf(const std::string& name) const {
  std::filesystem::path relative(name);
  if (relative.is_absolute()) throw std::invalid_argument("data file name must be relative: " + name);
  // Compares whole path parts, so "a/../b" is refused while "a..b" passes.
  for (auto& part : relative)
    if (part == "..") throw std::invalid_argument("data file name may not leave the data folder: " + name);
  return name.empty() ? root_ : root_ / relative;
}

bool DataFolder::Exists(const std::string& name) const {
  std::error_code ec;
  // Looks at the link itself, so a dangling symbolic link still counts as existing.
  return std::filesystem::exists(std::filesystem::symlink_status(PathOf(name), ec));
}

std::optional<std::string> DataFolder::Read(const std::string& name) const { return ReadFile(PathOf(name)); }

void DataFolder::Write(const std::string& name, const std::string& bytes) const { WriteFileAtomic(PathOf(name), bytes); }

std::vector<std::string> DataFolder::List(const std::string& folder) const {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto& entry : std::filesystem::directory_iterator(PathOf(folder), ec))
    names.push_back(entry.path().filename().string());
  // Directory iteration has no fixed order; the sort makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

bool DataFolder::Delete(const std::string& name) const {
  std::error_code ec;
  return std::filesystem::remove(PathOf(name), ec);
}

void DataFolder::DeleteRecursive(const std::string& name) const {
  // remove_all unlinks symbolic links themselves and does not descend through them.
  std::error_code ec;
  std::filesystem::remove_all(PathOf(name), ec);
  if (ec) throw IoError("cannot delete " + name + ": " + ec.message());
}

}  // namespace engine
