#pragma once
#include <stdexcept>

namespace consent {

// The error the SDK's queries throw when the SDK is not available.
class ConsentSdkException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace consent
