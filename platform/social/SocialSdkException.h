#pragma once
#include <stdexcept>

namespace social {

// A failure the social SDK stand-in was told to throw.
class SocialSdkException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace social
