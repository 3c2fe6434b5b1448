#pragma once
#include <any>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "api/client/Multimap.h"
#include "api/client/model/ModelAccess.h"
#include "platform/http/Cookie.h"

namespace Velmo::Client {

using HeaderMultimap = Multimap<std::string, std::string>;

// What a call gives for result type T: a model may be absent (an answer without a body), so it
// comes as an optional; every other type has its own empty value (null JSON, "", 0, empty
// list or map).
template <class T>
struct ResultOf {
  using type = T;
};
template <DescribedModel T>
struct ResultOf<T> {
  using type = std::optional<T>;
};
template <class T>
using Result = typename ResultOf<T>::type;

// The untyped view of a response, as an exception factory receives it.
class IApiResponse {
 public:
  virtual ~IApiResponse() = default;
  // The answer type T of the response.
  virtual std::type_index ResponseType() const = 0;
  // The decoded data as an untyped value.
  virtual std::any Content() const = 0;
  virtual int StatusCode() const = 0;
  // The answer's headers; null when the response was built without them.
  virtual const HeaderMultimap* Headers() const = 0;
  // The reason phrase; null until the transport sets it.
  virtual const std::optional<std::string>& ErrorText() const = 0;
  virtual void SetErrorText(std::optional<std::string> text) = 0;
  // The cookies known for the request's address; null until the transport sets them.
  virtual const std::optional<std::vector<http::Cookie>>& Cookies() const = 0;
  virtual void SetCookies(std::optional<std::vector<http::Cookie>> cookies) = 0;
  // The body as text; null when the response was built without it.
  virtual const std::optional<std::string>& RawContent() const = 0;
};

// The result of one HTTP exchange: status, headers, decoded data and the raw body. For a
// status outside 200-299, or an answer without a body, Data is empty (no model, null, zero,
// false). A response the transport builds always has headers, cookies and the raw text.
template <class T>
class ApiResponse : public IApiResponse {
 public:
  ApiResponse(int statusCode, HeaderMultimap headers, Result<T> data, std::string rawContent)
      : statusCode_(statusCode), headers_(std::move(headers)), data_(std::move(data)), rawContent_(std::move(rawContent)) {}
  ApiResponse(int statusCode, HeaderMultimap headers, Result<T> data)
      : statusCode_(statusCode), headers_(std::move(headers)), data_(std::move(data)) {}
  ApiResponse(int statusCode, Result<T> data, std::string rawContent)
      : statusCode_(statusCode), data_(std::move(data)), rawContent_(std::move(rawContent)) {}
  ApiResponse(int statusCode, Result<T> data) : statusCode_(statusCode), data_(std::move(data)) {}

  std::type_index ResponseType() const override { return typeid(T); }
  std::any Content() const override {
    if constexpr (std::is_copy_constructible_v<Result<T>>) {
      return data_;
    } else {
      return {};
    }
  }
  int StatusCode() const override { return statusCode_; }
  const HeaderMultimap* Headers() const override { return headers_ ? &*headers_ : nullptr; }
  const std::optional<std::string>& ErrorText() const override { return errorText_; }
  void SetErrorText(std::optional<std::string> text) override { errorText_ = std::move(text); }
  const std::optional<std::vector<http::Cookie>>& Cookies() const override { return cookies_; }
  void SetCookies(std::optional<std::vector<http::Cookie>> cookies) override { cookies_ = std::move(cookies); }
  const std::optional<std::string>& RawContent() const override { return rawContent_; }

  const Result<T>& Data() const& { return data_; }
  Result<T> Data() && { return std::move(data_); }

 private:
  int statusCode_;
  std::optional<HeaderMultimap> headers_;
  Result<T> data_;
  std::optional<std::string> errorText_;
  std::optional<std::vector<http::Cookie>> cookies_;
  std::optional<std::string> rawContent_;
};

}  // namespace Velmo::Client
