#pragma once
#include <stdexcept>

namespace attribution {

// A failure the SDK stand-in was told to throw.
class AdjustException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace attribution
