#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace testing_support {

// A TCP server on 127.0.0.1 that reads each request's header block and then answers with
// bytes the test writes itself, for answers no well-behaved HTTP server gives: a header block
// that breaks off, header lines that trickle in without end, very many header lines. The
// connection closes when the script returns.
class RawAnswerServer {
 public:
  class Connection {
   public:
    // Sends the bytes; false once the client is gone or the server stops.
    bool Write(std::string_view bytes);
    // Marks the exchange as held on purpose, so virtual time may run ahead to a client's
    // time-out while the script goes on.
    void Hold();

   private:
    friend class RawAnswerServer;
    Connection(int socket, int clientPort, const std::atomic<bool>& stopping);
    ~Connection();
    int socket_;
    int clientPort_;
    const std::atomic<bool>& stopping_;
    bool held_ = false;
  };
  using Script = std::function<void(Connection&)>;

  explicit RawAnswerServer(Script script);
  ~RawAnswerServer();
  RawAnswerServer(const RawAnswerServer&) = delete;
  RawAnswerServer& operator=(const RawAnswerServer&) = delete;

  // "http://127.0.0.1:<port>"
  std::string BaseUrl() const;
  // The requests whose header block arrived.
  std::size_t Count() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace testing_support
