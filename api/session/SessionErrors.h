#pragma once
#include <stdexcept>

namespace Velmo::Api::Session {

// The data folder given to the session does not exist.
class DirectoryNotFoundError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A session file that must exist (the source of a copy) does not.
class FileNotFoundError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Velmo::Api::Session
