/*
 * Accepts connections on a loopback socket with one thread and gives each its own worker, which
 * reads the header block, runs the test's script and shuts the socket down. A shared stopping flag
 * ends the threads: the acceptor and the header reader look at it between polls of 10 ms, and
 * Write checks it around its sends.
 */
#include "tests/support/RawAnswerServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/http/HttpActivity.h"

namespace testing_support {

RawAnswerServer::Connection::Connection(int socket, int clientPort, const std::atomic<bool>& stopping)
    : socket_(socket), clientPort_(clientPort), stopping_(stopping) {}

// Ends the hold once the script has returned. held_ keeps the two calls paired, however often the
// script called Hold.
RawAnswerServer::Connection::~Connection() {
  if (held_) http::HttpActivity::Instance().PeerReleases(clientPort_);
}

bool RawAnswerServer::Connection::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    if (stopping_.load()) return false;
    // send may take only part of the bytes: if 60 of 100 go out, the next round offers the other
    // 40. MSG_NOSIGNAL makes a vanished client an error return instead of a SIGPIPE, which would
    // end the test process.
    const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return !stopping_.load();
}

void RawAnswerServer::Connection::Hold() {
  if (held_) return;
  held_ = true;
  http::HttpActivity::Instance().PeerHolds(clientPort_);
}

struct RawAnswerServer::Impl {
  Script script;
  int listener = -1;
  int port = 0;
  std::atomic<bool> stopping{false};
  std::atomic<std::size_t> requests{0};
  std::thread acceptor;
  std::mutex mutex;
  std::vector<std::thread> workers;
  std::vector<int> sockets;

  // Reads up to the blank line that ends the request's header block; false when the client
  // went away first. A request body is not read.
  bool ReadHeaderBlock(int socket) {
    // The text is gathered across reads because the blank line may arrive split between two of
    // them.
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
      pollfd ready{socket, POLLIN, 0};
      if (::poll(&ready, 1, 10) == 0) {
        if (stopping.load()) return false;
        continue;
      }
      const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
      if (got <= 0) return false;
      head.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
  }

  void Serve(int socket, int clientPort) {
    if (ReadHeaderBlock(socket)) {
      // Counted before the script runs, so a request shows up in Count() while its answer is still
      // being written.
      requests.fetch_add(1);
      Connection connection(socket, clientPort, stopping);
      script(connection);
    }
    ::shutdown(socket, SHUT_RDWR);
  }

  void Accept() {
    while (!stopping.load()) {
      pollfd ready{listener, POLLIN, 0};
      if (::poll(&ready, 1, 10) <= 0) continue;
      sockaddr_in peer{};
      socklen_t length = sizeof peer;
      const int socket = ::accept(listener, reinterpret_cast<sockaddr*>(&peer), &length);
      if (socket < 0) continue;
      std::lock_guard lock(mutex);
      // The descriptor is kept here for the destructor to close. A worker only shuts its socket
      // down, so the number cannot be reused for another connection while it is still in this
      // list.
      sockets.push_back(socket);
      workers.emplace_back([this, socket, port = ntohs(peer.sin_port)] { Serve(socket, port); });
    }
  }
};

RawAnswerServer::RawAnswerServer(Script script) : impl_(std::make_unique<Impl>()) {
  impl_->script = std::move(script);
  impl_->listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The port in address is still zero, so bind takes a free one and getsockname writes the chosen
  // number back.
  if (impl_->listener < 0 || ::bind(impl_->listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(impl_->listener, 16) != 0 ||
      ::getsockname(impl_->listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("the raw answer server could not listen");
  impl_->port = ntohs(address.sin_port);
  impl_->acceptor = std::thread([this] { impl_->Accept(); });
}

// The acceptor is joined first, so no worker can be added after the swap, and the sockets are
// closed only when the workers have ended. A script that loops must return once Write gives false,
// or the join here never finishes.
RawAnswerServer::~RawAnswerServer() {
  impl_->stopping.store(true);
  impl_->acceptor.join();
  std::vector<std::thread> workers;
  {
    std::lock_guard lock(impl_->mutex);
    workers.swap(impl_->workers);
  }
  for (auto& worker : workers) worker.join();
  for (int socket : impl_->sockets) ::close(socket);
  ::close(impl_->listener);
}

std::string RawAnswerServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

std::size_t RawAnswerServer::Count() const { return impl_->requests.load(); }

}  // namespace testing_support
