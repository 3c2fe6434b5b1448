#pragma once
#include <optional>

#include "platform/adnetwork/AdapterResponseInfo.h"

namespace adnetwork {

// What the ad-network SDK tells about the answer to an ad request: the adapter whose ad was
// loaded, when one was.
struct ResponseInfo {
  std::optional<AdapterResponseInfo> loadedAdapter;

  // Null when no adapter loaded an ad.
  const AdapterResponseInfo* GetLoadedAdapterResponseInfo() const { return loadedAdapter ? &*loadedAdapter : nullptr; }
};

}  // namespace adnetwork
