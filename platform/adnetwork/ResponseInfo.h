#pragma once
#include <optional>
#include <string>

#include "platform/adnetwork/AdapterResponseInfo.h"

namespace adnetwork {

// What the ad-network SDK tells about the answer to an ad request: the adapter whose ad was
// loaded, when one was.
struct ResponseInfo {
  std::optional<AdapterResponseInfo> loadedAdapter;
  std::optional<std::string> responseId;

  // Null when no adapter loaded an ad.
  const AdapterResponseInfo* GetLoadedAdapterResponseInfo() const { return loadedAdapter ? &*loadedAdapter : nullptr; }
  std::optional<std::string> GetResponseId() const { return responseId; }
  // The SDK's text form, for log lines.
  std::string ToString() const {
    return "{ResponseId: " + responseId.value_or("") +
           ", AdSource: " + (loadedAdapter ? loadedAdapter->adSourceName.value_or("") : std::string()) + "}";
  }
};

}  // namespace adnetwork
