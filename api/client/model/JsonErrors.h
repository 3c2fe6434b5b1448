#pragma once
#include <stdexcept>
#include <string>

namespace Velmo::Client {

// A body that does not decode into the asked type: malformed JSON, a missing required member,
// a value of the wrong JSON kind or an enum text outside the table. The client runtime turns it
// into its ApiException with error code 500 and this message.
class JsonDecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value that cannot be written as JSON (text that is not valid UTF-8). It reaches the caller
// as it is.
class JsonEncodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Velmo::Client
