#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The app's persistent data folder. Names are relative to it and may not leave it.
class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }
  // Throws std::invalid_argument for an absolute name or one with a ".." part.
  std::filesystem::path PathOf(const std::string& name) const;

  bool Exists(const std::string& name) const;
  std::optional<std::string> Read(const std::string& name) const;
  // Replaces the file whole (temporary file, flush, rename).
  void Write(const std::string& name, const std::string& bytes) const;
  // Names of the entries of a folder ("" for the root), sorted.
  std::vector<std::string> List(const std::string& folder = "") const;
  bool Delete(const std::string& name) const;
  // Deletes a file or a folder with everything in it; links are removed, never followed.
  void DeleteRecursive(const std::string& name) const;

 private:
  std::filesystem::path root_;
};

}  // namespace engine
