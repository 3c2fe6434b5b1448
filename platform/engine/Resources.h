#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Built-in resources by name, from the assets folder. A name may omit its file extension.
class Resources {
 public:
  explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}
  std::optional<std::string> LoadText(const std::string& name) const;
  std::optional<std::string> LoadBytes(const std::string& name) const { return LoadText(name); }
  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace engine
