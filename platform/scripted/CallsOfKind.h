#pragma once
#include <vector>

namespace scripted {

// The recorded calls of one kind, in order.
template <class Call, class Kind>
std::vector<Call> CallsOfKind(const std::vector<Call>& calls, Kind kind) {
  std::vector<Call> matching;
  for (const auto& call : calls)
    if (call.kind == kind) matching.push_back(call);
  return matching;
}

}  // namespace scripted
