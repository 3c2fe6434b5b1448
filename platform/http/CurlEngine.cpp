#include "platform/http/CurlEngine.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "platform/engine/EngineLog.h"
#include "platform/http/HttpActivity.h"
#include "platform/http/HttpErrors.h"

namespace http {

struct CurlEngine::Transfer {
  CurlJob job;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char error[CURL_ERROR_SIZE] = {};
  std::shared_ptr<HttpResponseMessage> response = std::make_shared<HttpResponseMessage>();
  HttpHeaders received;  // the headers of the answer block being read
  std::uint64_t activity = 0;
  bool portKnown = false;
  std::atomic<bool> cancelled{false};
  engine::CancellationRegistration registration;

  ~Transfer() {
    if (easy != nullptr) curl_easy_cleanup(easy);
    if (headers != nullptr) curl_slist_free_all(headers);
  }
};

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.remove_suffix(1);
  return text;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  static_cast<CurlEngine::Transfer*>(user)->response->Body.append(data, size * count);
  return size * count;
}

// Each header line of the answer. A new status line starts a new block (after an interim 1xx
// answer, say), so only the final answer's headers remain.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<CurlEngine::Transfer*>(user);
  std::string_view line(data, size * count);
  if (line.rfind("HTTP/", 0) == 0) {
    transfer->received.clear();
    std::string_view rest = line.substr(line.find(' ') == std::string_view::npos ? line.size() : line.find(' ') + 1);
    transfer->response->StatusCode = std::atoi(std::string(rest.substr(0, 3)).c_str());
    transfer->response->ReasonPhrase = std::string(Trim(rest.size() > 3 ? rest.substr(4) : std::string_view()));
    return size * count;
  }
  auto colon = line.find(':');
  if (colon == std::string_view::npos) return size * count;
  AppendHeaderValue(transfer->received, Trim(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1))));
  return size * count;
}

bool HasHeader(const HeaderList& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return HeaderNameEquals(h.first, name); });
}

void AddLine(curl_slist*& list, const std::string& name, const std::string& value) {
  // "Name;" is libcurl's form for a header with an empty value; "Name:" would remove it.
  std::string line = value.empty() ? name + ";" : name + ": " + value;
  list = curl_slist_append(list, line.c_str());
}

void Configure(CurlEngine::Transfer& transfer) {
  const HttpRequestMessage& request = *transfer.job.request;
  CURL* easy = transfer.easy;
  curl_easy_setopt(easy, CURLOPT_URL, request.RequestUri.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, transfer.job.followRedirects ? 1L : 0L);
  if (transfer.job.followRedirects) {
    // Opt-in redirects: at most 50 hops, and a request that starts on https stays on https.
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 50L);
    const bool secure = request.RequestUri.rfind("https:", 0) == 0;
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  }
  curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
  curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
  curl_easy_setopt(easy, CURLOPT_PROXY, transfer.job.proxy ? transfer.job.proxy->Address.c_str() : "");
  if (transfer.job.certificate) {
    const ClientCertificate& certificate = *transfer.job.certificate;
    curl_easy_setopt(easy, CURLOPT_SSLCERT, certificate.CertificateFile.c_str());
    if (!certificate.PrivateKeyFile.empty()) curl_easy_setopt(easy, CURLOPT_SSLKEY, certificate.PrivateKeyFile.c_str());
    if (!certificate.KeyPassword.empty()) curl_easy_setopt(easy, CURLOPT_KEYPASSWD, certificate.KeyPassword.c_str());
  }

  const std::string& method = request.Method;
  const bool hasBody = request.Content.has_value();
  // POST, PUT and PATCH always carry a body, if only an empty one (Content-Length: 0).
  const bool sendsBody = hasBody || method == "POST" || method == "PUT" || method == "PATCH";
  if (method == "HEAD") {
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else if (method == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
  } else if (method != "GET" || hasBody) {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
  }
  if (sendsBody) {
    static const char kNoBytes[] = "";
    const char* bytes = hasBody ? request.Content->Bytes.data() : kNoBytes;
    const size_t length = hasBody ? request.Content->Bytes.size() : 0;
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(length));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, bytes);
  }

  curl_slist* list = nullptr;
  for (const auto& [name, value] : request.Headers) AddLine(list, name, value);
  if (transfer.job.cookies && !HasHeader(request.Headers, "Cookie")) {
    std::string cookie = transfer.job.cookies->GetCookieHeader(request.RequestUri);
    if (!cookie.empty()) AddLine(list, "Cookie", cookie);
  }
  bool hasContentType = false;
  if (hasBody) {
    for (const auto& [name, value] : request.Content->Headers) {
      if (HeaderNameEquals(name, "Content-Length")) continue;  // libcurl writes it from the body size
      hasContentType = hasContentType || HeaderNameEquals(name, "Content-Type");
      AddLine(list, name, value);
    }
  }
  // Headers libcurl would add on its own; the request carries exactly what it was built with.
  if (!HasHeader(request.Headers, "Accept")) list = curl_slist_append(list, "Accept:");
  if (sendsBody && !hasContentType) list = curl_slist_append(list, "Content-Type:");
  list = curl_slist_append(list, "Expect:");
  transfer.headers = list;
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
}

void Finish(CurlEngine::Transfer& transfer, std::exception_ptr error) {
  std::shared_ptr<HttpResponseMessage> response;
  if (!error) {
    response = transfer.response;
    const HttpRequestMessage& request = *transfer.job.request;
    response->RequestMethod = request.Method;
    response->RequestUri = request.RequestUri;
    for (HttpHeader& header : transfer.received) {
      if (transfer.job.cookies && HeaderNameEquals(header.Name, "Set-Cookie"))
        for (const std::string& value : header.Values) transfer.job.cookies->SetCookies(request.RequestUri, value);
      (IsContentHeaderName(header.Name) ? response->ContentHeaders : response->Headers).push_back(std::move(header));
    }
  }
  transfer.registration.Dispose();
  try {
    transfer.job.done(error, std::move(response));
  } catch (const std::exception& e) {
    engine::EngineLog::Error(std::string("HTTP completion failed: ") + e.what());
  }
  HttpActivity::Instance().End(transfer.activity);
}

std::exception_ptr CancellationOf(const engine::CancellationToken& token) {
  try {
    token.ThrowIfCancellationRequested();
  } catch (...) {
    return std::current_exception();
  }
  return std::make_exception_ptr(engine::OperationCanceledException());
}

std::exception_ptr FailureOf(CURLcode code, const char* detail) {
  std::string message = detail != nullptr && detail[0] != '\0' ? detail : curl_easy_strerror(code);
  return std::make_exception_ptr(HttpRequestError(static_cast<int>(code), message));
}

}  // namespace

CurlEngine& CurlEngine::Instance() {
  static CurlEngine instance;
  return instance;
}

CurlEngine::CurlEngine() {
  // The network thread reports to the activity record until it is joined, so that record must
  // be made first and thus outlive this engine at exit.
  HttpActivity::Instance();
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  thread_ = std::thread([this] { Run(); });
}

CurlEngine::~CurlEngine() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  Wake();
  if (thread_.joinable()) thread_.join();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlEngine::Wake() { curl_multi_wakeup(static_cast<CURLM*>(multi_)); }

namespace {

// A configured transfer whose cancellation marks it and wakes the multi handle that drives it.
std::shared_ptr<CurlEngine::Transfer> NewTransfer(CurlJob job, void* multi, CURL* easy = nullptr) {
  auto transfer = std::make_shared<CurlEngine::Transfer>();
  transfer->job = std::move(job);
  transfer->activity = HttpActivity::Instance().Begin();
  transfer->easy = easy != nullptr ? easy : curl_easy_init();
  Configure(*transfer);
  std::weak_ptr<CurlEngine::Transfer> weak = transfer;
  transfer->registration = transfer->job.token.Register([weak, multi] {
    if (auto t = weak.lock()) {
      HttpActivity::Instance().MarkFinishing(t->activity);
      t->cancelled.store(true);
      curl_multi_wakeup(static_cast<CURLM*>(multi));
    }
  });
  return transfer;
}

}  // namespace

void CurlEngine::Start(CurlJob job) {
  auto transfer = NewTransfer(std::move(job), multi_);
  {
    std::lock_guard lock(mutex_);
    incoming_.push_back(std::move(transfer));
  }
  Wake();
}

namespace {
// The connections of blocking sends, one set per calling thread.
struct ThreadMulti {
  CURLM* multi = curl_multi_init();
  CURL* idle = nullptr;  // the last transfer's handle, reset for the next one
  ~ThreadMulti() {
    if (idle != nullptr) curl_easy_cleanup(idle);
    curl_multi_cleanup(multi);
  }
  void Keep(CurlEngine::Transfer& transfer) {
    if (idle != nullptr) curl_easy_cleanup(idle);
    idle = std::exchange(transfer.easy, nullptr);
    curl_easy_reset(idle);
  }
};
}  // namespace

void CurlEngine::Perform(CurlJob job) {
  thread_local ThreadMulti local;
  CURLM* multi = local.multi;
  auto transfer = NewTransfer(std::move(job), multi, std::exchange(local.idle, nullptr));
  curl_multi_add_handle(multi, transfer->easy);
  while (true) {
    if (transfer->cancelled.load()) {
      curl_multi_remove_handle(multi, transfer->easy);
      Finish(*transfer, CancellationOf(transfer->job.token));
      local.Keep(*transfer);
      return;
    }
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE || message->easy_handle != transfer->easy) continue;
      const CURLcode code = message->data.result;
      curl_multi_remove_handle(multi, transfer->easy);
      if (transfer->cancelled.load()) {
        Finish(*transfer, CancellationOf(transfer->job.token));
      } else {
        Finish(*transfer, code == CURLE_OK ? nullptr : FailureOf(code, transfer->error));
      }
      local.Keep(*transfer);
      return;
    }
    if (!transfer->portKnown) {
      long port = 0;
      if (curl_easy_getinfo(transfer->easy, CURLINFO_LOCAL_PORT, &port) == CURLE_OK && port > 0) {
        transfer->portKnown = true;
        HttpActivity::Instance().SetLocalPort(transfer->activity, static_cast<int>(port));
      }
    }
    curl_multi_poll(multi, nullptr, 0, transfer->portKnown ? 1000 : 2, nullptr);
  }
}

void CurlEngine::Run() {
  auto* multi = static_cast<CURLM*>(multi_);
  std::vector<std::shared_ptr<Transfer>> active;
  while (true) {
    {
      std::lock_guard lock(mutex_);
      if (stop_) break;
      for (auto& transfer : incoming_) {
        curl_multi_add_handle(multi, transfer->easy);
        active.push_back(std::move(transfer));
      }
      incoming_.clear();
    }
    for (auto it = active.begin(); it != active.end();) {
      if ((*it)->cancelled.load()) {
        curl_multi_remove_handle(multi, (*it)->easy);
        Finish(**it, CancellationOf((*it)->job.token));
        it = active.erase(it);
      } else {
        ++it;
      }
    }
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* easy = message->easy_handle;
      CURLcode code = message->data.result;
      auto it = std::find_if(active.begin(), active.end(), [&](const auto& t) { return t->easy == easy; });
      curl_multi_remove_handle(multi, easy);
      if (it == active.end()) continue;
      std::shared_ptr<Transfer> transfer = std::move(*it);
      active.erase(it);
      if (transfer->cancelled.load()) {
        Finish(*transfer, CancellationOf(transfer->job.token));
      } else {
        Finish(*transfer, code == CURLE_OK ? nullptr : FailureOf(code, transfer->error));
      }
    }
    bool learningPorts = false;
    for (auto& transfer : active) {
      if (transfer->portKnown) continue;
      long port = 0;
      if (curl_easy_getinfo(transfer->easy, CURLINFO_LOCAL_PORT, &port) == CURLE_OK && port > 0) {
        transfer->portKnown = true;
        HttpActivity::Instance().SetLocalPort(transfer->activity, static_cast<int>(port));
      } else {
        learningPorts = true;
      }
    }
    // Short waits only while a connection's port is still to be learned.
    curl_multi_poll(multi, nullptr, 0, learningPorts ? 2 : 1000, nullptr);
  }
  for (auto& transfer : active) curl_multi_remove_handle(multi, transfer->easy);
}

}  // namespace http
