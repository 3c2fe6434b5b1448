#include "platform/http/ListenerStart.h"

#include <atomic>
#include <memory>
#include <stdexcept>

namespace http {

std::thread ListenerStart::Start() const {
  auto ended = std::make_shared<std::atomic<bool>>(false);
  std::thread thread([listen = listen, ended] {
    listen();
    *ended = true;
  });
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // A loop that ends at once may have been running too briefly to be seen: its end counts.
  while (!isRunning()) {
    if (*ended || std::chrono::steady_clock::now() >= deadline) {
      stop();
      thread.join();
      throw std::runtime_error(what + " did not start listening within " + std::to_string(limit.count()) + " ms");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return thread;
}

}  // namespace http
