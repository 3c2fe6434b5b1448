#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/http/HttpClientHandler.h"

namespace http {

// One send as the network thread runs it.
struct CurlJob {
  std::shared_ptr<const HttpRequestMessage> request;
  std::optional<WebProxy> proxy;
  std::optional<ClientCertificate> certificate;
  std::shared_ptr<CookieContainer> cookies;
  bool followRedirects = false;
  engine::CancellationToken token;
  HttpCompletion done;
};

// The process's network thread: every send of every HttpClientHandler runs on one libcurl
// multi handle, which also keeps the connections for reuse.
class CurlEngine {
 public:
  static CurlEngine& Instance();
  ~CurlEngine();
  CurlEngine(const CurlEngine&) = delete;
  CurlEngine& operator=(const CurlEngine&) = delete;

  // Any thread. The job's done runs on the network thread.
  void Start(CurlJob job);
  // The same exchange on the calling thread, which waits for it anyway: no hand-over to the
  // network thread and back. Each thread keeps its own connections for reuse. The job's done
  // runs on the calling thread before Perform returns.
  void Perform(CurlJob job);

  struct Transfer;
  struct Handle;

 private:
  CurlEngine();
  void Run();
  void Wake();
  // Keeps the finished transfer's handle for a later Start, up to a few.
  void Recycle(Transfer& transfer);

  static constexpr std::size_t kIdleHandles = 8;

  void* multi_ = nullptr;
  std::mutex mutex_;
  std::vector<std::shared_ptr<Transfer>> incoming_;
  std::vector<std::unique_ptr<Handle>> idle_;  // configured handles of finished transfers
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace http
