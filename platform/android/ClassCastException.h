#pragma once
#include <stdexcept>

namespace android {

// What a read of a preference stored with another type throws.
class ClassCastException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace android
