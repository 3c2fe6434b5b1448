/*
 * Runs an httplib server on its own thread and sends the requests of the registered methods to one
 * function, which records them, looks up the route and shapes the answer. Test and server threads
 * share the routes, records and counters under one mutex, while two condition variables signal an
 * arrival and the end of a hold. Route handlers run outside that mutex, so they may call back into
 * the server object.
 */
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <strings.h>

#include <deque>

#include "platform/http/HttpActivity.h"
#include "platform/http/ListenerStart.h"

namespace testing_support {

// With a repeated header the first stored value wins. A header sent with an empty value also gives
// "", so telling it from a missing one takes HasHeader.
std::string ReceivedRequest::Header(const std::string& name) const {
  for (const auto& [key, value] : Headers)
    if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
  return {};
}

bool ReceivedRequest::HasHeader(const std::string& name) const {
  for (const auto& header : Headers)
    if (strcasecmp(header.first.c_str(), name.c_str()) == 0) return true;
  return false;
}

struct LoopbackServer::Impl {
  httplib::Server server;
  std::thread thread;
  mutable std::mutex mutex;
  mutable std::condition_variable arrived;
  std::condition_variable released;
  std::map<std::pair<std::string, std::string>, Handler> routes;
  std::deque<ReceivedRequest> received;  // the most recent ones
  std::size_t count = 0;                 // all that arrived
  std::uint64_t releaseGeneration = 0;
  bool stopping = false;

  void Serve(const httplib::Request& request, httplib::Response& response) {
    ReceivedRequest record;
    record.Method = request.method;
    record.Target = request.target;
    record.Path = request.path;
    for (const auto& [key, value] : request.params) record.Query.emplace(key, value);
    for (const auto& [key, value] : request.headers) {
      // httplib puts these four entries among the headers itself; they are not lines the client
      // sent.
      if (key == "REMOTE_ADDR" || key == "REMOTE_PORT" || key == "LOCAL_ADDR" || key == "LOCAL_PORT") continue;
      record.Headers.emplace_back(key, value);
    }
    record.Body = request.body;
    for (const auto& [name, part] : request.files)
      record.Parts.push_back({part.name, part.filename, part.content_type, part.content});
    record.RemotePort = request.remote_port;

    Handler handler;
    // A Release() once the request is seen lets it go, however soon it comes.
    std::uint64_t generation = 0;
    {
      // The generation is read in the same critical section that makes the request visible. If it
      // reads 0 and a test calls Release() right after seeing the request, the generation becomes
      // 1 and the wait below ends at once, because 1 differs from 0.
      std::lock_guard lock(mutex);
      generation = releaseGeneration;
      received.push_back(record);
      if (received.size() > KeptRequests) received.pop_front();
      ++count;
      // The handler is copied out, so a Route call made while it runs can replace the entry
      // without disturbing it.
      auto route = routes.find({record.Method, record.Path});
      if (route != routes.end()) handler = route->second;
    }
    arrived.notify_all();

    Reply reply = handler ? handler(record) : Reply::Text(404, "no route");
    if (reply.Never) {
      http::HttpActivity::Instance().PeerHolds(record.RemotePort);
      std::unique_lock lock(mutex);
      released.wait(lock, [&] { return stopping || releaseGeneration != generation; });
      lock.unlock();
      http::HttpActivity::Instance().PeerReleases(record.RemotePort);
      // This replaces the whole reply, so a delay, header or body set along with Never is dropped.
      reply = Reply::Text(503, "released");
    }
    if (reply.Delay.count() > 0) std::this_thread::sleep_for(reply.Delay);

    response.status = reply.Status;
    for (const auto& [key, value] : reply.Headers) response.headers.emplace(key, value);
    if (reply.BreakBody) {
      // httplib calls the provider after this function has returned and the reply is gone, so the
      // body is kept alive by a shared pointer. For a 10-byte body the length header says 10, the
      // first call writes 5 bytes, and returning false ends the transfer there.
      auto body = std::make_shared<std::string>(reply.Body);
      response.set_content_provider(body->size(), reply.ContentType,
                                    [body](size_t offset, size_t, httplib::DataSink& sink) {
                                      if (offset == 0) sink.write(body->data(), body->size() / 2);
                                      return false;
                                    });
    } else {
      response.set_content(reply.Body, reply.ContentType.c_str());
      // Without this, an answer with neither body nor type would still carry an empty Content-Type
      // header.
      if (reply.Body.empty() && reply.ContentType.empty()) response.headers.erase("Content-Type");
    }
  }
};

LoopbackServer::LoopbackServer(bool keepAlive) : impl_(std::make_unique<Impl>()) {
  auto serve = [this](const httplib::Request& request, httplib::Response& response) { impl_->Serve(request, response); };
  // Every decoded path, line breaks included (which "." does not match).
  const char* any = "[\\s\\S]*";
  impl_->server.Get(any, serve);
  impl_->server.Post(any, serve);
  impl_->server.Put(any, serve);
  impl_->server.Delete(any, serve);
  impl_->server.Patch(any, serve);
  impl_->server.Options(any, serve);
  impl_->server.set_keep_alive_max_count(keepAlive ? 100000 : 1);
  // Headers and body go out in separate writes; without this the body waits for a delayed ACK.
  impl_->server.set_tcp_nodelay(true);
  // Binding happens here rather than on the thread, so the port is known, and a failure can throw,
  // before the constructor returns.
  port_ = impl_->server.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the loopback server could not bind");
  // Listening starts on the thread; requests sent before that wait in the socket's backlog, but
  // stop() must not race the start.
  auto& server = impl_->server;
  impl_->thread = http::ListenerStart{[&server] { return server.listen_after_bind(); },
                                      [&server] { return server.is_running(); }, [&server] { server.stop(); },
                                      std::chrono::seconds(5), "the loopback server"}
                      .Start();
}

LoopbackServer::~LoopbackServer() {
  {
    // The flag must be set and announced before the join: a thread still held in Serve would
    // otherwise go on waiting and the server could not finish.
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->released.notify_all();
  impl_->server.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

std::string LoopbackServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void LoopbackServer::Route(const std::string& method, const std::string& path, Handler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->routes[{method, path}] = std::move(handler);
}

void LoopbackServer::Route(const std::string& method, const std::string& path, Reply reply) {
  Route(method, path, [reply](const ReceivedRequest&) { return reply; });
}

std::vector<ReceivedRequest> LoopbackServer::Received() const {
  std::lock_guard lock(impl_->mutex);
  return {impl_->received.begin(), impl_->received.end()};
}

std::size_t LoopbackServer::Count() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->count;
}

ReceivedRequest LoopbackServer::Last() const {
  std::lock_guard lock(impl_->mutex);
  if (impl_->received.empty()) {
    ADD_FAILURE() << "the loopback server received no request";
    return {};
  }
  return impl_->received.back();
}

// Waits on the total and not on the kept records, so n may be larger than KeptRequests. With n = 0
// it returns true at once.
bool LoopbackServer::WaitForRequests(std::size_t n, std::chrono::milliseconds limit) const {
  std::unique_lock lock(impl_->mutex);
  return impl_->arrived.wait_for(lock, limit, [&] { return impl_->count >= n; });
}

// Lets go only the requests recorded so far. A later one reads the raised generation and waits for
// the next call.
void LoopbackServer::Release() {
  {
    std::lock_guard lock(impl_->mutex);
    ++impl_->releaseGeneration;
  }
  impl_->released.notify_all();
}

}  // namespace testing_support
