#pragma once
#include <stdexcept>

namespace notifications {

// A failure the notification stand-in was told to throw.
class NotificationException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace notifications
