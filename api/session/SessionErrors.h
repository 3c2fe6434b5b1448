#pragma once
#include <exception>
#include <stdexcept>
#include <string>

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

// The message of a caught failure, as the session's log lines show it.
std::string MessageOf(const std::exception_ptr& failure);

}  // namespace Velmo::Api::Session
