#pragma once
#include <stdexcept>

namespace firebase {

// What the SDK's calls throw when they fail (scripted failures, a fetch that timed out).
class FirebaseException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace firebase
