#pragma once
#include <string_view>

namespace Velmo::Utilities {

// Turns what the compiler reports about a call site into the short names a log line shows.
class CallSite {
 public:
  // The bare member name from a full function signature: "static void A::B::Init(int)" gives
  // "Init"; a lambda or coroutine body gives the member that holds it.
  static std::string_view MemberName(std::string_view signature);
  // The file name without directories and without its last extension.
  static std::string_view FileName(std::string_view path);
};

}  // namespace Velmo::Utilities
