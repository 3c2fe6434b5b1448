#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "api/client/FileParameter.h"
#include "api/client/JsonCodec.h"
#include "api/client/Multimap.h"
#include "api/client/OrderedMap.h"
#include "platform/http/Cookie.h"

namespace Velmo::Client {

// The body of one request: nothing, a file sent as a stream, or any value the codec encodes
// (a model, a list of models, a map, text, a number...). Assign the value itself:
//   options.Data = request;          // JSON
//   options.Data = fileParameter;    // stream body
class RequestData {
 public:
  RequestData() = default;
  // The value is taken as given (not copied first), so that its depth is checked before any copy.
  template <class T>
    requires(!std::is_same_v<std::decay_t<T>, RequestData>)
  RequestData(T&& value) {  // NOLINT(google-explicit-constructor)
    Assign(std::forward<T>(value));
  }
  template <class T>
    requires(!std::is_same_v<std::decay_t<T>, RequestData>)
  RequestData& operator=(T&& value) {
    Assign(std::forward<T>(value));
    return *this;
  }

  bool HasValue() const { return hasValue_; }
  // The file, when the body is one.
  const std::optional<FileParameter>& File() const { return file_; }
  // The JSON text of a non-file body with the given codec. Throws JsonEncodeError for text that
  // is not valid UTF-8 and for a body nesting deeper than a reader takes.
  std::string Encode(const CustomJsonCodec& codec) const { return encode_(codec); }
  void Reset() { *this = RequestData(); }

 private:
  template <class Given>
  void Assign(Given&& value) {
    using T = std::decay_t<Given>;
    file_.reset();
    encode_ = {};
    hasValue_ = true;
    if constexpr (std::is_same_v<T, FileParameter>) {
      file_ = std::forward<Given>(value);
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
      hasValue_ = false;
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
      encode_ = [text = std::string(value)](const CustomJsonCodec& codec) { return codec.Serialize(text); };
    } else if (CustomJsonCodec::NestsTooDeep(value)) {
      // Refused when encoded, before anything is sent; never copied, as copying such a tree
      // recurses once per level.
      encode_ = [](const CustomJsonCodec&) -> std::string { throw JsonEncodeError(JsonWriter::TooDeepMessage()); };
    } else {
      auto shared = std::make_shared<const T>(std::forward<Given>(value));
      encode_ = [shared](const CustomJsonCodec& codec) { return codec.Serialize(*shared); };
    }
  }

  bool hasValue_ = false;
  std::optional<FileParameter> file_;
  std::function<std::string(const CustomJsonCodec&)> encode_;
};

// The parameters of one request, filled by an endpoint operation and turned into the HTTP
// request by ApiClient. Every collection starts empty; Data starts as nothing.
struct RequestOptions {
  // Out of line: the members' code is compiled once, not in every endpoint.
  RequestOptions();
  ~RequestOptions();
  RequestOptions(const RequestOptions&);
  RequestOptions(RequestOptions&&) noexcept;
  RequestOptions& operator=(const RequestOptions&);
  RequestOptions& operator=(RequestOptions&&) noexcept;

  // Placeholder name -> value already turned into text (escaped when the path is built).
  StringMap PathParameters;
  // Name -> values, in insertion order.
  Multimap<std::string, std::string> QueryParameters;
  // Name -> values, in insertion order. "Content-Type" chooses the body form.
  Multimap<std::string, std::string> HeaderParameters;
  // Form field -> value (URL-encoded or multipart bodies).
  StringMap FormParameters;
  // Form field -> files (multipart bodies).
  Multimap<std::string, FileParameter> FileParameters;
  std::vector<http::Cookie> Cookies;
  RequestData Data;
};

}  // namespace Velmo::Client
