/*
 * Words decode failures: FailKind describes the mismatch, Fail adds the place and throws, and Path
 * renders the segments of the Scope guards still alive, outermost first, as in "$.items[2].id".
 */
#include "api/client/model/ReadContext.h"

#include "api/client/model/ErrorExcerpt.h"
#include "api/client/model/JsonErrors.h"

namespace Velmo::Client {

std::string ReadContext::Path() const {
  std::string path = "$";
  for (const Segment& segment : path_) {
    if (segment.isKey) {
      path += '.';
      path += Excerpt(segment.key);
    } else {
      path += '[' + std::to_string(segment.index) + ']';
    }
  }
  return path;
}

void ReadContext::Fail(std::string_view what) const { throw JsonDecodeError(std::string(what) + " at " + Path()); }

void ReadContext::FailKind(std::string_view expected, const Json& found) const {
  Fail("Expected " + std::string(expected) + " but found " + (found.is_null() ? "null" : found.type_name()));
}

}  // namespace Velmo::Client
