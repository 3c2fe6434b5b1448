#pragma once
#include <stdexcept>

namespace admediation {

// What a call of the mediation SDK stand-in throws when a test tells it to.
class MaxSdkException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace admediation
