#pragma once
#include <stdexcept>
#include <string>

namespace gameserver {

// The request never reached a server (nothing listens at the client's address, or the line dropped).
class NetworkException : public std::runtime_error {
 public:
  explicit NetworkException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace gameserver
