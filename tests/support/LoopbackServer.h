#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

// One part of a multipart/form-data body as the server parsed it.
struct ReceivedPart {
  std::string Name;
  std::string FileName;
  std::string ContentType;
  std::string Content;
};

// One request as the server read it. The server decodes the path and trims header values, so
// byte-level checks of escaping and header values belong on the client's captured request.
struct ReceivedRequest {
  std::string Method;
  std::string Target;  // path and query as sent, still escaped
  std::string Path;    // decoded
  std::multimap<std::string, std::string> Query;  // decoded
  std::vector<std::pair<std::string, std::string>> Headers;
  std::string Body;  // empty for a multipart body, whose parts are in Parts
  std::vector<ReceivedPart> Parts;  // ordered by part name
  int RemotePort = 0;

  // The value of a header (names compare without case), or "" when it is missing.
  std::string Header(const std::string& name) const;
  bool HasHeader(const std::string& name) const;
};

// How the server answers a request.
struct Reply {
  int Status = 200;
  std::string Body;
  std::string ContentType = "application/json";
  std::vector<std::pair<std::string, std::string>> Headers;
  // Hold the request until Release() or the server stops, then answer 503.
  bool Never = false;
  // Wait this long (real time, on the server's thread) before answering.
  std::chrono::milliseconds Delay{0};
  // Announce the whole body's length, send half of it and drop the connection.
  bool BreakBody = false;

  static Reply Json(int status, std::string body) {
    Reply reply;
    reply.Status = status;
    reply.Body = std::move(body);
    return reply;
  }
  static Reply Text(int status, std::string body) {
    Reply reply = Json(status, std::move(body));
    reply.ContentType = "text/plain";
    return reply;
  }
};

// An HTTP server on 127.0.0.1 on a port the OS chose. Tests route method and decoded path to a
// reply (anything unrouted gets 404) and read back what arrived. Only the most recent requests
// are kept, so a long benchmark run does not grow without limit; the count covers them all.
class LoopbackServer {
 public:
  using Handler = std::function<Reply(const ReceivedRequest&)>;
  static constexpr std::size_t KeptRequests = 256;

  // Each answer closes its connection unless keepAlive is set: a kept connection holds the
  // server's stop for seconds, which only a benchmark can afford.
  explicit LoopbackServer(bool keepAlive = false);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int Port() const { return port_; }
  // "http://127.0.0.1:<port>"
  std::string BaseUrl() const;

  void Route(const std::string& method, const std::string& path, Handler handler);
  void Route(const std::string& method, const std::string& path, Reply reply);

  // The last KeptRequests requests (all of them while fewer arrived), oldest first.
  std::vector<ReceivedRequest> Received() const;
  // Every request that arrived, kept or not.
  std::size_t Count() const;
  // The most recent request; fails the test when none arrived.
  ReceivedRequest Last() const;
  // Blocks until n requests arrived or the real-time limit passed; true when they arrived.
  bool WaitForRequests(std::size_t n, std::chrono::milliseconds limit = std::chrono::seconds(5)) const;
  // Lets every held (Never) request end.
  void Release();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
};

}  // namespace testing_support
