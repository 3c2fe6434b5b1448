#pragma once
#include <stdexcept>

namespace Velmo::ThirdPartyInitiator {

// A start-up step's work did not finish within its time-out.
class SdkInitTimeoutException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Velmo::ThirdPartyInitiator
