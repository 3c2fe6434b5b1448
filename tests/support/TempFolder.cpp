/*
 * Creates a uniquely named folder on construction and deletes it on destruction.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <string>

namespace testing_support {

TempFolder::TempFolder() : TempFolder(std::filesystem::temp_directory_path()) {}

TempFolder::TempFolder(const std::filesystem::path& base) {
  std::string pattern = (base / "velmo-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real path afterwards.
  if (!::mkdtemp(pattern.data())) throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code overload doesn't throw on filesystem errors.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support
