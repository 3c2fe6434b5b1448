#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace http {

// Starts an in-process HTTP server's listening loop on a thread of its own and waits, on the
// real clock, until the server runs. A loop that ends before it runs, or a server still not
// running after `limit`, is stopped and joined, and the start fails with std::runtime_error
// naming `what`: a caller waiting for a server that will never listen must not wait for ever.
struct ListenerStart {
  std::function<bool()> listen;     // the blocking listening loop
  std::function<bool()> isRunning;  // whether it accepts connections now
  std::function<void()> stop;       // ends the loop from another thread
  std::chrono::milliseconds limit = std::chrono::seconds(5);
  std::string what = "the server";

  std::thread Start() const;
};

}  // namespace http
