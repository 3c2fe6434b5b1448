#include "platform/http/CurlEngine.h"

#include <curl/curl.h>

#include <algorithm>
#include <any>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/EngineLog.h"
#include "platform/http/HeaderCollector.h"
#include "platform/http/HttpActivity.h"
#include "platform/http/HttpErrors.h"

namespace http {

// A libcurl handle kept from transfer to transfer, with what it was last given: a request with
// the same address, header lines or connection settings as the one before sets them again only
// when they differ. The callbacks reach the transfer of the moment through the handle.
struct CurlEngine::Handle {
  CURL* easy = nullptr;
  CurlEngine::Transfer* transfer = nullptr;  // the one this handle runs now
  char error[CURL_ERROR_SIZE] = {};
  curl_slist* headers = nullptr;
  std::vector<std::string> lines;  // what headers holds

  // Sets a text option unless it already holds that text (null: unset).
  void SetText(CURLoption option, std::optional<std::string>& held, const char* text) {
    if (text == nullptr ? !held.has_value() : held.has_value() && *held == text) return;
    curl_easy_setopt(easy, option, text);
    if (text == nullptr) {
      held.reset();
    } else {
      held = text;
    }
  }
  // The same for a number option.
  void SetNumber(CURLoption option, std::optional<long>& held, long value) {
    if (held == value) return;
    curl_easy_setopt(easy, option, value);
    held = value;
  }
  struct Held {
    std::optional<std::string> url, redirectProtocols, proxy, certificate, key, password;
    std::optional<long> followRedirects;
  } held;

  Handle();
  ~Handle() {
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  // Gives libcurl these lines; wanted is left with unspecified lines whose storage the next
  // request may reuse.
  void SetHeaderLines(std::vector<std::string>& wanted) {
    if (wanted != lines) {
      curl_slist* list = nullptr;
      for (const std::string& line : wanted) list = curl_slist_append(list, line.c_str());
      curl_slist_free_all(headers);
      headers = list;
      lines.swap(wanted);
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  }
};

struct CurlEngine::Transfer {
  CurlJob job;
  std::unique_ptr<Handle> handle;
  CURL* easy = nullptr;  // the handle's
  std::shared_ptr<HttpResponseMessage> response = std::make_shared<HttpResponseMessage>();
  HeaderCollector received;  // the headers of the answer block being read
  bool headerBlockEnded = false;  // the blank line after the final answer's headers arrived
  std::size_t maxBodyBytes = 0;   // the request's limit, 0 for none
  bool bodyTooLarge = false;      // the body passed the limit and the transfer stopped
  std::uint64_t activity = 0;
  bool portKnown = false;
  std::atomic<bool> cancelled{false};
  engine::CancellationRegistration registration;

  // The handle, for the next transfer; this one no longer uses it.
  std::unique_ptr<Handle> ReleaseHandle() {
    handle->transfer = nullptr;
    easy = nullptr;
    return std::move(handle);
  }
};

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.remove_suffix(1);
  return text;
}

// Both callbacks end a cancelled transfer at once (libcurl stops on a short count), so a
// time-out holds however fast or slow the answer streams in. A body that would pass the
// request's limit ends the transfer the same way, before the bytes are kept.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<CurlEngine::Handle*>(user)->transfer;
  if (transfer->cancelled.load()) return 0;
  const std::size_t limit = transfer->maxBodyBytes;
  if (limit > 0 && size * count > limit - transfer->response->Body.size()) {
    transfer->bodyTooLarge = true;
    return 0;
  }
  transfer->response->Body.append(data, size * count);
  return size * count;
}

// Each header line of the answer. A new status line starts a new block (after an interim 1xx
// answer, say), so only the final answer's headers remain; the blank line ends a block.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<CurlEngine::Handle*>(user)->transfer;
  if (transfer->cancelled.load()) return 0;
  std::string_view line(data, size * count);
  if (line.rfind("HTTP/", 0) == 0) {
    transfer->received.Clear();
    transfer->headerBlockEnded = false;
    std::string_view rest = line.substr(line.find(' ') == std::string_view::npos ? line.size() : line.find(' ') + 1);
    char code[4] = {};
    rest.copy(code, 3);
    transfer->response->StatusCode = std::atoi(code);
    transfer->response->ReasonPhrase.assign(Trim(rest.size() > 3 ? rest.substr(4) : std::string_view()));
    return size * count;
  }
  if (line == "\r\n" || line == "\n") {
    transfer->headerBlockEnded = true;
    return size * count;
  }
  auto colon = line.find(':');
  if (colon == std::string_view::npos) return size * count;
  transfer->received.Add(Trim(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1))));
  return size * count;
}

bool HasHeader(const HeaderList& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return HeaderNameEquals(h.first, name); });
}

void AddLine(std::vector<std::string>& lines, std::size_t& count, std::string_view name, std::string_view value) {
  if (count == lines.size()) lines.emplace_back();
  std::string& line = lines[count++];
  // "Name;" is libcurl's form for a header with an empty value; "Name:" would remove it.
  line.assign(name);
  if (value.empty()) {
    line += ';';
  } else {
    line += ": ";
    line += value;
  }
}

}  // namespace

// What every transfer shares: HTTP/1.1 over http or https only, TLS peer and host verification,
// no redirects, the path as built, no signals, the answer callbacks. Handles are kept for later
// transfers with these settings; only what a request changes is set again.
CurlEngine::Handle::Handle() : easy(curl_easy_init()) {
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 50L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
  curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
}

namespace {

// What one request sets on its handle, each option every time (a kept handle still holds the
// previous request's).
void Configure(CurlEngine::Transfer& transfer) {
  const HttpRequestMessage& request = *transfer.job.request;
  CURL* easy = transfer.easy;
  CurlEngine::Handle& handle = *transfer.handle;
  auto& held = handle.held;
  handle.transfer = &transfer;
  handle.error[0] = '\0';
  handle.SetText(CURLOPT_URL, held.url, request.RequestUri.c_str());
  // Redirects only when the handler opted in: at most 50 hops, and a request that starts on
  // https stays on https.
  handle.SetNumber(CURLOPT_FOLLOWLOCATION, held.followRedirects, transfer.job.followRedirects ? 1L : 0L);
  const bool secure = request.RequestUri.rfind("https:", 0) == 0;
  handle.SetText(CURLOPT_REDIR_PROTOCOLS_STR, held.redirectProtocols, secure ? "https" : "http,https");
  handle.SetText(CURLOPT_PROXY, held.proxy, transfer.job.proxy ? transfer.job.proxy->Address.c_str() : "");
  const ClientCertificate* certificate = transfer.job.certificate ? &*transfer.job.certificate : nullptr;
  auto unlessEmpty = [](const std::string& text) { return text.empty() ? nullptr : text.c_str(); };
  handle.SetText(CURLOPT_SSLCERT, held.certificate, certificate ? certificate->CertificateFile.c_str() : nullptr);
  handle.SetText(CURLOPT_SSLKEY, held.key, certificate ? unlessEmpty(certificate->PrivateKeyFile) : nullptr);
  handle.SetText(CURLOPT_KEYPASSWD, held.password, certificate ? unlessEmpty(certificate->KeyPassword) : nullptr);

  // Back to a plain GET first: no custom verb, a body expected.
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, static_cast<const char*>(nullptr));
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

  thread_local std::vector<std::string> lines;
  std::size_t count = 0;
  for (const auto& [name, value] : request.Headers) AddLine(lines, count, name, value);
  if (transfer.job.cookies && !HasHeader(request.Headers, "Cookie")) {
    std::string cookie = transfer.job.cookies->GetCookieHeader(request.RequestUri);
    if (!cookie.empty()) AddLine(lines, count, "Cookie", cookie);
  }
  bool hasContentType = false;
  if (hasBody) {
    for (const auto& [name, value] : request.Content->Headers) {
      if (HeaderNameEquals(name, "Content-Length")) continue;  // libcurl writes it from the body size
      hasContentType = hasContentType || HeaderNameEquals(name, "Content-Type");
      AddLine(lines, count, name, value);
    }
  }
  // Headers libcurl would add on its own; the request carries exactly what it was built with.
  // ("Name:" with nothing after it removes libcurl's own line.)
  auto suppress = [&](std::string_view line) {
    if (count == lines.size()) lines.emplace_back();
    lines[count++].assign(line);
  };
  if (!HasHeader(request.Headers, "Accept")) suppress("Accept:");
  if (sendsBody && !hasContentType) suppress("Content-Type:");
  suppress("Expect:");
  lines.resize(count);
  transfer.handle->SetHeaderLines(lines);
}

void Finish(CurlEngine::Transfer& transfer, std::exception_ptr error) {
  std::shared_ptr<HttpResponseMessage> response;
  if (!error) {
    response = transfer.response;
    const HttpRequestMessage& request = *transfer.job.request;
    response->RequestMethod = request.Method;
    response->RequestUri = request.RequestUri;
    // The answer's headers stay where they are; those that describe the body move to their own
    // list, each list in arrival order.
    HttpHeaders headers = transfer.received.Take();
    std::size_t contentHeaders = 0;
    for (const HttpHeader& header : headers) {
      if (transfer.job.cookies && HeaderNameEquals(header.Name, "Set-Cookie"))
        for (const std::string& value : header.Values) transfer.job.cookies->SetCookies(request.RequestUri, value);
      if (IsContentHeaderName(header.Name)) ++contentHeaders;
    }
    if (contentHeaders > 0) {
      response->ContentHeaders.reserve(response->ContentHeaders.size() + contentHeaders);
      std::size_t kept = 0;
      for (HttpHeader& header : headers) {
        if (IsContentHeaderName(header.Name)) {
          response->ContentHeaders.push_back(std::move(header));
        } else {
          if (&headers[kept] != &header) headers[kept] = std::move(header);
          ++kept;
        }
      }
      headers.erase(headers.begin() + static_cast<std::ptrdiff_t>(kept), headers.end());
    }
    if (response->Headers.empty()) {
      response->Headers = std::move(headers);
    } else {
      response->Headers.insert(response->Headers.end(), std::make_move_iterator(headers.begin()),
                               std::make_move_iterator(headers.end()));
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

// Ends a transfer libcurl reports done: the caller's cancellation wins, then a body past its
// limit; an answer whose header block never ended (the connection closed after the status line,
// say) is no answer.
void Complete(CurlEngine::Transfer& transfer, CURLcode code) {
  if (transfer.cancelled.load()) {
    Finish(transfer, CancellationOf(transfer.job.token));
  } else if (transfer.bodyTooLarge) {
    const std::string limit = std::to_string(transfer.maxBodyBytes);
    Finish(transfer, std::make_exception_ptr(ResponseTooLargeError(
                         static_cast<int>(CURLE_WRITE_ERROR), "The answer's body is larger than " + limit + " bytes.")));
  } else if (code != CURLE_OK) {
    Finish(transfer, FailureOf(code, transfer.handle->error));
  } else if (!transfer.headerBlockEnded) {
    Finish(transfer, FailureOf(CURLE_PARTIAL_FILE, "The answer ended inside its header block."));
  } else {
    Finish(transfer, nullptr);
  }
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
  idle_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlEngine::Wake() { curl_multi_wakeup(static_cast<CURLM*>(multi_)); }

namespace {

// A configured transfer whose cancellation marks it and wakes the multi handle that drives it.
std::shared_ptr<CurlEngine::Transfer> NewTransfer(CurlJob job, void* multi,
                                                 std::unique_ptr<CurlEngine::Handle> handle = nullptr) {
  auto transfer = std::make_shared<CurlEngine::Transfer>();
  transfer->job = std::move(job);
  transfer->activity = HttpActivity::Instance().Begin();
  transfer->handle = handle != nullptr ? std::move(handle) : std::make_unique<CurlEngine::Handle>();
  transfer->easy = transfer->handle->easy;
  const auto& properties = transfer->job.request->Properties;
  if (!properties.empty()) {
    auto limit = properties.find(HttpRequestMessage::MaxResponseBodyBytesKey);
    if (limit != properties.end())
      if (const auto* bytes = std::any_cast<std::size_t>(&limit->second)) transfer->maxBodyBytes = *bytes;
  }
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
  std::unique_ptr<Handle> handle;
  {
    std::lock_guard lock(mutex_);
    if (!idle_.empty()) {
      handle = std::move(idle_.back());
      idle_.pop_back();
    }
  }
  auto transfer = NewTransfer(std::move(job), multi_, std::move(handle));
  {
    std::lock_guard lock(mutex_);
    incoming_.push_back(std::move(transfer));
  }
  Wake();
}

void CurlEngine::Recycle(Transfer& transfer) {
  std::unique_ptr<Handle> handle = transfer.ReleaseHandle();
  std::lock_guard lock(mutex_);
  if (idle_.size() < kIdleHandles) idle_.push_back(std::move(handle));
}

namespace {
// The connections of blocking sends, one set per calling thread.
struct ThreadMulti {
  CURLM* multi = curl_multi_init();
  std::unique_ptr<CurlEngine::Handle> idle;  // the last transfer's handle, kept for the next one
  ~ThreadMulti() {
    idle.reset();
    curl_multi_cleanup(multi);
  }
  void Keep(CurlEngine::Transfer& transfer) { idle = transfer.ReleaseHandle(); }
};
}  // namespace

void CurlEngine::Perform(CurlJob job) {
  thread_local ThreadMulti local;
  CURLM* multi = local.multi;
  auto transfer = NewTransfer(std::move(job), multi, std::move(local.idle));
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
      curl_multi_remove_handle(multi, transfer->easy);
      Complete(*transfer, message->data.result);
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
        Recycle(**it);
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
      Complete(*transfer, code);
      Recycle(*transfer);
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
