#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace http {

// Header lines in the order they are sent: (name, value).
using HeaderList = std::vector<std::pair<std::string, std::string>>;

// One header of an answer with all its values, in the order the lines arrived.
struct HttpHeader {
  std::string Name;
  std::vector<std::string> Values;
};
using HttpHeaders = std::vector<HttpHeader>;

// Names of headers that describe a body; a request carries them only through its content.
bool IsContentHeaderName(std::string_view name);

// Whether the name is an HTTP token (letters, digits and !#$%&'*+-.^_`|~), as a header name
// must be.
bool IsHeaderToken(std::string_view name);

// Refuses a header name or value holding CR, LF or NUL, which would split or end the header
// block: throws std::invalid_argument naming the header.
void RequireSafeHeaderField(std::string_view name, std::string_view value);

// Case-insensitive comparison of header names.
bool HeaderNameEquals(std::string_view a, std::string_view b);

}  // namespace http
