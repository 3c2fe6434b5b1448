/*
 * Builds an HTTP request from a base path, RequestOptions and a configuration, sends it, and takes
 * the answer apart into headers, cookies, text, files or streams. NewRequest runs first and sends
 * nothing. SendBlocking and SendAsync then follow the same path: a SendScope sets the time limit
 * and the token to observe, ApplyHandlerOptions writes proxy, certificates and cookies into the
 * handler, and the HTTP client sends, directly or under a retry policy. Errors of the exchange
 * pass through RethrowMapped, which separates a fired time-out from other failures. Both sends
 * write to the same handler, so its settings are state shared between requests.
 */
#include "api/client/ApiClientCore.h"

#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <random>
#include <sstream>

#include "api/client/ClientErrors.h"
#include "api/client/ClientUtils.h"
#include "api/client/UrlEncoding.h"
#include "api/client/WebRequestPathBuilder.h"
#include "platform/http/TimeoutSource.h"
#include "platform/http/Uri.h"

namespace Velmo::Client {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Nine dashes and a random version 4 UUID, 45 characters in all, within the 70 that multipart
// allows. Each thread has its own generator, so concurrent requests need no lock.
std::string NewBoundary() {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  std::uniform_int_distribution<int> digit(0, 15);
  std::string uuid;
  for (int i = 0; i < 32; ++i) {
    if (i == 8 || i == 12 || i == 16 || i == 20) uuid += '-';
    int value = digit(random);
    // Digit 12 is the UUID's version. Digit 16 carries the variant in its top two bits, so only 8,
    // 9, A or B can appear there: a drawn 13 keeps its low bits 01 and becomes 9.
    if (i == 12) value = 4;
    if (i == 16) value = 8 | (value & 3);
    uuid += kHex[value];
  }
  return "---------" + uuid;
}

// Reads from the stream's current position to its end and leaves it there, so a second read of the
// same stream gives nothing more. An empty stream gives an empty string.
std::string ReadAll(std::istream& stream) {
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

// A quoted-string parameter value of a form-data part.
std::string Quoted(std::string_view text) {
  // Puts a backslash before each quote and backslash, so a"b becomes "a\"b". Line breaks pass
  // through unchanged here; RequireSafePartField has to refuse them beforehand.
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// A part's name, file name and content type go into its header lines, where CR, LF or NUL
// would end or split them; refused before anything is sent, as header fields are.
void RequireSafePartField(std::string_view field, std::string_view value) {
  // The explicit length 3 keeps the NUL in the search set; built from the bare literal, the view
  // would end before it and look for CR and LF only.
  if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
    throw ArgumentError("The " + std::string(field) + " of a multipart part contains a line break or NUL character.");
}

http::HttpContent MultipartBody(const RequestOptions& options) {
  // All names and content types are checked before the first stream is read, so a refused request
  // leaves the caller's file streams unconsumed.
  for (const auto& [name, value] : options.FormParameters) RequireSafePartField("name", name);
  for (const auto& [name, files] : options.FileParameters) {
    RequireSafePartField("name", name);
    for (const FileParameter& file : files) {
      RequireSafePartField("file name", file.Name);
      RequireSafePartField("content type", file.ContentType);
    }
  }
  const std::string boundary = NewBoundary();
  http::HttpContent content;
  // The parts are appended straight into the content's own bytes, which spares a copy of the whole
  // body at the end.
  std::string& body = content.Bytes;
  for (const auto& [name, value] : options.FormParameters) {
    body += "--" + boundary + "\r\n";
    body += "Content-Type: text/plain; charset=utf-8\r\n";
    body += "Content-Disposition: form-data; name=" + Quoted(name) + "\r\n\r\n";
    body += value + "\r\n";
  }
  for (const auto& [name, files] : options.FileParameters) {
    // Several files under one name become separate parts that repeat the name.
    for (const FileParameter& file : files) {
      body += "--" + boundary + "\r\n";
      body += "Content-Type: " + file.ContentType + "\r\n";
      body += "Content-Disposition: form-data; name=" + Quoted(name) + "; filename=" + Quoted(file.Name) + "\r\n\r\n";
      // A file without a stream still gets its part, with an empty body.
      if (file.Content) body += ReadAll(*file.Content);
      body += "\r\n";
    }
  }
  // The trailing two dashes mark the end of the body. Without any parameters this closing line is
  // the whole body.
  body += "--" + boundary + "--\r\n";
  // The header names the boundary without the two leading dashes that each delimiter line in the
  // body adds.
  content.Headers.emplace_back("Content-Type", "multipart/form-data; boundary=\"" + boundary + "\"");
  return content;
}

// Stricter than the rule for a request's own headers: a content header among the defaults throws,
// while NewRequest merely skips one given in the options.
void RequireDefaultHeader(const std::string& name, const std::string& value) {
  http::RequireSafeHeaderField(name, value);
  if (!http::IsHeaderToken(name)) throw std::invalid_argument("The header name '" + name + "' has an invalid format.");
  if (http::IsContentHeaderName(name))
    throw std::invalid_argument("Misused header name, '" + name +
                                "'. Make sure request headers are used with the request and content headers with the content.");
}

// Only a cancellation can be remapped; any other exception leaves the rethrow unchanged. Taking an
// exception_ptr lets the blocking and the task path share this.
[[noreturn]] void RethrowMapped(std::exception_ptr failure, const http::TimeoutSource* timeout,
                                const http::HttpRequestMessage& request) {
  try {
    std::rethrow_exception(failure);
  } catch (const engine::OperationCanceledException& cancellation) {
    // Without a time limit, or before it has fired, the cancellation came from elsewhere and goes
    // on as it is. If the caller cancelled and the limit has fired as well, the result is reported
    // as a time-out.
    if (timeout == nullptr || !timeout->HasFired()) throw;
    // The errors nest: TaskCanceledError holds a TimeoutError, which holds the original
    // cancellation. The message names the address without its query values.
    auto inner = std::make_exception_ptr(TimeoutError(cancellation.what(), std::current_exception()));
    throw TaskCanceledError("[" + request.Method + "] " + http::WithoutQueryValues(request.RequestUri) + " was timeout.",
                            inner);
  }
}

// The time limit and the token one send observes.
struct SendScope {
  // Empty when the configured limit is zero or negative, which means no limit.
  std::optional<http::TimeoutSource> timeout;
  // Exists only when both a time limit and a cancellable caller can end the send.
  std::unique_ptr<engine::CancellationTokenSource> linked;
  engine::CancellationRegistration callerLink;
  engine::CancellationRegistration timeoutLink;
  engine::CancellationToken token;

  // Picks the token by case: no limit gives the caller's token, a limit with a caller that cannot
  // cancel gives the time-out's token, and both together give a linked token that whichever comes
  // first cancels.
  SendScope(engine::Duration limit, engine::CancellationToken caller, bool blocksCaller) : token(caller) {
    if (limit <= engine::Duration::zero()) return;
    timeout.emplace(limit, blocksCaller);
    // A caller that cannot cancel leaves the time-out alone to end the send.
    if (!caller.CanBeCanceled()) {
      token = timeout->Token();
      return;
    }
    linked = std::make_unique<engine::CancellationTokenSource>();
    // The callbacks keep this raw pointer, so both registrations must be disposed before the
    // linked source is freed.
    auto* source = linked.get();
    callerLink = caller.Register([source] { source->Cancel(); });
    timeoutLink = timeout->Token().Register([source] { source->Cancel(); });
    token = linked->Token();
  }
  // The order matters: no callback may remain registered once the source it points to is gone.
  ~SendScope() {
    // The time-out first, then the linked source.
    timeoutLink.Dispose();
    callerLink.Dispose();
    timeout.reset();
    linked.reset();
  }
};

}  // namespace

// Keeps the same handler it gives to the client, so that settings written to the handler before a
// send reach that client. disposeClient_ marks the client as owned.
ApiClientCore::ApiClientCore(const std::optional<std::string>& basePath) {
  if (!basePath || basePath->empty()) throw ArgumentError("basePath cannot be empty");
  httpClientHandler_ = std::make_shared<http::HttpClientHandler>();
  httpClient_ = std::make_shared<http::HttpClient>(httpClientHandler_, true);
  disposeClient_ = true;
  baseUrl_ = *basePath;
  serializerSettings_ = CustomJsonCodec().Settings();
}

// Does not set disposeClient_, since the client belongs to the caller. A null handler is accepted,
// but then sends that need a proxy, certificates or cookies are refused and ResponseCookies gives
// an empty list.
ApiClientCore::ApiClientCore(std::shared_ptr<http::HttpClient> client, const std::optional<std::string>& basePath,
                             std::shared_ptr<http::HttpClientHandler> handler) {
  if (!client) throw ArgumentNullError("client cannot be null");
  if (!basePath || basePath->empty()) throw ArgumentError("basePath cannot be empty");
  httpClient_ = std::move(client);
  httpClientHandler_ = std::move(handler);
  baseUrl_ = *basePath;
  serializerSettings_ = CustomJsonCodec().Settings();
}

ApiClientCore::~ApiClientCore() {
  if (disposeClient_ && httpClient_) httpClient_->Dispose();
}

// Neither the flag nor the pointer is cleared, so the destructor calls the client's Dispose again;
// that call has to tolerate repetition.
void ApiClientCore::Dispose() {
  if (disposeClient_ && httpClient_) httpClient_->Dispose();
}

// Headers are appended in the order user agent, defaults, request options, and none replaces an
// earlier one: a name in both the defaults and the options appears twice.
std::shared_ptr<http::HttpRequestMessage> ApiClientCore::NewRequest(std::string_view method, std::string_view path,
                                                                    const RequestOptions& options,
                                                                    const ConfigurationCore& configuration) const {
  WebRequestPathBuilder uri(baseUrl_, path);
  uri.AddPathParameters(options.PathParameters);
  uri.AddQueryParameters(options.QueryParameters);

  auto request = std::make_shared<http::HttpRequestMessage>();
  request->Method = std::string(method);
  request->RequestUri = uri.GetFullUri();
  // One place is for the user agent. This is only an estimate, as an option header with several
  // values adds one entry for each.
  request->Headers.reserve(1 + configuration.DefaultHeaders().Count() + options.HeaderParameters.Count());

  if (const auto& agent = configuration.UserAgent()) {
    http::RequireSafeHeaderField("User-Agent", *agent);
    request->Headers.emplace_back("User-Agent", *agent);
  }
  for (const auto& [name, value] : configuration.DefaultHeaders()) {
    RequireDefaultHeader(name, value);
    request->Headers.emplace_back(name, value);
  }
  for (const auto& [name, values] : options.HeaderParameters) {
    for (const std::string& value : values) {
      // Checked before content headers are skipped, because the Content-Type value is still used
      // below for a file body.
      http::RequireSafeHeaderField(name, value);
      // Headers that describe a body come from the body alone.
      if (http::IsContentHeaderName(name)) continue;
      request->Headers.emplace_back(name, value);
    }
  }

  // Points into options, which outlives this call. Only the first value counts; an absent or empty
  // list leaves it null.
  const std::string* contentType = nullptr;
  if (const auto* values = options.HeaderParameters.TryGetValue("Content-Type"); values != nullptr && !values->empty())
    contentType = &values->front();

  // The whole value must match exactly; one with parameters after the media type goes on to the
  // Data branch.
  if (contentType != nullptr && *contentType == "multipart/form-data") {
    request->Content = MultipartBody(options);
  } else if (contentType != nullptr && *contentType == "application/x-www-form-urlencoded") {
    http::HttpContent content;
    for (const auto& [name, value] : options.FormParameters) {
      // The separator goes in only once something is written: a=1 and b=2 give a=1&b=2. The first
      // pair writes at least its equals sign, so the test holds even for an empty name and value.
      if (!content.Bytes.empty()) content.Bytes += '&';
      content.Bytes += FormFieldEncode(name) + "=" + FormFieldEncode(value);
    }
    content.Headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    request->Content = std::move(content);
  } else if (options.Data.HasValue()) {
    http::HttpContent content;
    if (const auto& file = options.Data.File()) {
      if (file->Content) content.Bytes = ReadAll(*file->Content);
      content.Headers.emplace_back("Content-Type", contentType != nullptr ? *contentType : "application/octet-stream");
    } else {
      // Data that is not a file is sent with the JSON content type, whatever Content-Type the
      // options hold.
      content.Bytes = options.Data.Encode(CustomJsonCodec(serializerSettings_));
      content.Headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    }
    request->Content = std::move(content);
  }

  // Cookies travel beside the headers, as a property that ApplyHandlerOptions looks up by this
  // same key before the send.
  if (!options.Cookies.empty()) request->Properties["CookieContainer"] = options.Cookies;
  return request;
}

namespace {

// Steps that write the configuration's proxy, certificates and the request's cookies into the
// shared handler; without a handler they are refused.
void ApplyHandlerOptions(http::HttpClientHandler* handler, const http::HttpRequestMessage& request,
                         const ConfigurationCore& configuration) {
  // A null proxy writes nothing, so one set by an earlier send stays in the handler.
  if (configuration.Proxy()) {
    if (handler == nullptr)
      throw InvalidOperationError(
          "Configuration `Proxy` not supported when the client is explicitly created without an HttpClientHandler, "
          "use the proper constructor.");
    handler->SetProxy(configuration.Proxy());
  }
  if (configuration.ClientCertificates()) {
    if (handler == nullptr)
      throw InvalidOperationError(
          "Configuration `ClientCertificates` not supported when the client is explicitly created without an "
          "HttpClientHandler, use the proper constructor.");
    handler->AddClientCertificates(*configuration.ClientCertificates());
  }
  if (request.Properties.empty()) return;
  auto property = request.Properties.find("CookieContainer");
  if (property != request.Properties.end()) {
    // The pointer form of any_cast gives null for another type instead of throwing, so the
    // property must hold exactly this vector type or its cookies are skipped.
    if (const auto* cookies = std::any_cast<std::vector<http::Cookie>>(&property->second)) {
      if (handler == nullptr)
        throw InvalidOperationError(
            "Request property `CookieContainer` not supported when the client is explicitly created without an "
            "HttpClientHandler, use the proper constructor.");
      for (const http::Cookie& cookie : *cookies) handler->Cookies().Add(request.RequestUri, cookie);
    }
  }
}

// Sends once, or through the retry policy; done runs exactly once. A failed policy outcome is a
// failure, never an answer.
void StartSend(http::HttpClient& client, std::shared_ptr<const http::HttpRequestMessage> request,
               engine::CancellationToken token, const std::shared_ptr<http::AsyncRetryPolicy>& policy,
               http::HttpCompletion done) {
  // The request and token are captured by value because the policy may run this again later. The
  // client is captured by reference and must outlive every attempt.
  auto sendOnce = [&client, request, token](http::HttpCompletion completion) {
    try {
      // The completion is not moved here, so the handler below can still report an exception
      // thrown by Send itself.
      client.Send(request, token, completion);
    } catch (...) {
      completion(std::current_exception(), nullptr);
    }
  };
  if (!policy) {
    sendOnce(std::move(done));
    return;
  }
  policy->ExecuteAndCapture(sendOnce, [done = std::move(done)](http::PolicyOutcome outcome) {
    // Success without a response counts as failure too; if the policy names no exception, a
    // general one is made, so done always receives either a response or an error.
    if (outcome.Succeeded && outcome.Result) {
      done(nullptr, outcome.Result);
    } else {
      done(outcome.FinalException ? outcome.FinalException
                                  : std::make_exception_ptr(std::runtime_error("The retry policy gave up.")),
           nullptr);
    }
  });
}

}  // namespace

std::shared_ptr<http::HttpResponseMessage> ApiClientCore::SendBlocking(
    std::shared_ptr<const http::HttpRequestMessage> request, const ConfigurationCore& configuration,
    std::shared_ptr<http::AsyncRetryPolicy> policy) {
  // With an empty caller token, only the time limit can cancel this send. The scope is declared
  // outside the try block so that the handler can still ask whether the limit fired.
  SendScope scope(configuration.Timeout(), {}, true);
  const http::TimeoutSource* timeout = scope.timeout ? &*scope.timeout : nullptr;
  ApplyHandlerOptions(httpClientHandler_.get(), *request, configuration);
  try {
    // Without a policy the exchange runs on this thread, which waits for it anyway.
    if (!policy) return httpClient_->SendAndWait(request, scope.token);
    // Capturing by reference works because this frame stays in place until the wait returns.
    return http::WaitForCompletion(
        [&](http::HttpCompletion done) { StartSend(*httpClient_, request, scope.token, policy, std::move(done)); });
  } catch (...) {
    RethrowMapped(std::current_exception(), timeout, *request);
  }
}

// The parameters are taken by value so that they live in the coroutine's frame across the await.
// The scope lives there too, keeping the timer and links active until the answer or error arrives.
engine::Task<std::shared_ptr<http::HttpResponseMessage>> ApiClientCore::SendAsync(
    std::shared_ptr<const http::HttpRequestMessage> request, std::shared_ptr<const ConfigurationCore> configuration,
    engine::CancellationToken token, std::shared_ptr<http::AsyncRetryPolicy> policy) {
  auto scope = std::make_unique<SendScope>(configuration->Timeout(), token, false);
  ApplyHandlerOptions(httpClientHandler_.get(), *request, *configuration);

  engine::TaskCompletionSource<std::shared_ptr<http::HttpResponseMessage>> completion;
  // The callback holds its own copy of the completion source, which shares its state with the one
  // awaited below.
  StartSend(*httpClient_, request, scope->token, policy, [completion](std::exception_ptr error, auto response) mutable {
    if (error) {
      completion.TrySetException(error);
    } else {
      completion.TrySetResult(std::move(response));
    }
  });
  std::exception_ptr failure;
  std::shared_ptr<http::HttpResponseMessage> response;
  try {
    response = co_await completion.GetTask();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) RethrowMapped(failure, scope->timeout ? &*scope->timeout : nullptr, *request);
  co_return response;
}

// Joins general and content headers in one map and leaves the response's values moved out, so
// anything that reads those headers must run before.
HeaderMultimap ApiClientCore::TakeResponseHeaders(http::HttpResponseMessage& response) {
  HeaderMultimap headers;
  for (auto* group : {&response.Headers, &response.ContentHeaders}) {
    for (http::HttpHeader& header : *group) {
      // A name with one value, the usual header, moves in whole.
      if (header.Values.size() == 1 && !headers.ContainsKey(header.Name)) {
        headers.TryAdd(header.Name, std::move(header.Values));
      } else {
        // Reached for a repeated name or for a value count other than one. Several values are
        // first joined into one text.
        headers.Add(std::move(header.Name), header.Values.size() == 1 ? std::move(header.Values.front())
                                                                      : ClientUtils::ParameterToString(header.Values));
      }
    }
  }
  return headers;
}

// Reads the handler's container rather than the answer's headers, so the list can include cookies
// from earlier exchanges or from the request itself.
std::vector<http::Cookie> ApiClientCore::ResponseCookies(const std::string& uri) const {
  if (!httpClientHandler_) return {};
  return httpClientHandler_->Cookies().GetCookies(uri);
}

std::string ApiClientCore::RawText(const http::HttpResponseMessage& response) {
  try {
    return CustomJsonCodec::ReadAsText(response.Body, response.Charset());
  } catch (const std::exception&) {
    // An unknown charset: the raw text is still worth having for the error path.
    return response.Body;
  }
}

// Plain UTF-8 needs no conversion, so the body is moved out and the response is left without it.
// Other charsets go through RawText, which leaves the body in place.
std::string ApiClientCore::TakeRawText(http::HttpResponseMessage& response) {
  if (CustomJsonCodec::IsPlainUtf8(response.Body, response.Charset())) return std::move(response.Body);
  return RawText(response);
}

namespace {
// Covers both header groups, so the search for a file name sees the content headers as well.
std::vector<std::string> HeaderTexts(const http::HttpResponseMessage& response) {
  std::vector<std::string> texts;
  for (const auto* group : {&response.Headers, &response.ContentHeaders})
    for (const http::HttpHeader& header : *group) texts.push_back(ClientUtils::HeaderText(header.Name, header.Values));
  return texts;
}
}  // namespace

// The stream holds its own copy of the bytes and can outlive the response.
std::shared_ptr<std::istream> ApiClientCore::MemoryStream(const std::string& bytes) {
  return std::make_shared<std::istringstream>(bytes, std::ios::in | std::ios::binary);
}

// Writes nothing to disk: a name found in the headers only labels the in-memory content.
FileParameter ApiClientCore::FileResult(const http::HttpResponseMessage& response) {
  if (auto name = ClientUtils::FileNameFromHeaders(HeaderTexts(response))) return FileParameter(*name, MemoryStream(response.Body));
  return FileParameter(MemoryStream(response.Body));
}

// With a usable file name the body is written to the folder and a stream over that file is
// returned; otherwise the stream is in memory. ApiClient's Decode calls this for the written file
// and drops the stream.
std::shared_ptr<std::istream> ApiClientCore::StreamResult(const http::HttpResponseMessage& response,
                                                          const ConfigurationCore& configuration) {
  auto name = ClientUtils::FileNameFromHeaders(HeaderTexts(response));
  // A name the server proposes must stay a plain name inside the folder.
  if (!name || !ClientUtils::IsUsableFileName(*name)) return MemoryStream(response.Body);
  std::string folder = configuration.TempFolderPath().empty() ? ConfigurationCore::SystemTempFolder()
                                                              : configuration.TempFolderPath();
  // Gives /tmp and /tmp/ the same result. Calling back() requires a non-empty folder, which the
  // fallback above has to provide.
  if (folder.back() != '/') folder += '/';
  const std::string path = folder + *name;
  // An existing file of that name is emptied and overwritten, but a symbolic link in its place
  // makes the open fail. A newly created file is readable and writable by its owner only.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("Cannot write the file '" + path + "'.");
  std::size_t written = 0;
  // A write may take fewer bytes than asked: with 10 bytes and a first write of 6, the next starts
  // at offset 6 with 4 left. An empty body skips the loop and leaves an empty file.
  while (written < response.Body.size()) {
    const ssize_t n = ::write(fd, response.Body.data() + written, response.Body.size() - written);
    // Zero counts as failure as well, since retrying without progress could loop forever.
    if (n <= 0) {
      ::close(fd);
      throw std::runtime_error("Cannot write the file '" + path + "'.");
    }
    written += static_cast<std::size_t>(n);
  }
  ::close(fd);
  auto file = std::make_shared<FileStream>(path, std::ios::in | std::ios::binary);
  if (!*file) throw std::runtime_error("Cannot open the file '" + path + "'.");
  return file;
}

}  // namespace Velmo::Client
