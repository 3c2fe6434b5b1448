#pragma once
#include <string>

namespace android {

// An intent to start an activity: the package it opens and its flags.
class Intent {
 public:
  static constexpr int FLAG_ACTIVITY_NEW_TASK = 0x10000000;
  static constexpr int FLAG_ACTIVITY_CLEAR_TASK = 0x8000;

  explicit Intent(std::string package) : package_(std::move(package)) {}
  Intent& addFlags(int flags) {
    flags_ |= flags;
    return *this;
  }
  int getFlags() const { return flags_; }
  const std::string& getPackage() const { return package_; }

 private:
  std::string package_;
  int flags_ = 0;
};

}  // namespace android
