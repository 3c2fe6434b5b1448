#include "apps/LocalAttributionFetcher.h"

namespace sudoku {

engine::Task<std::string> LocalAttributionFetcher::GetAdjustIdAsync() { co_return AdjustId; }
// The vendor id is empty on Android.
engine::Task<std::string> LocalAttributionFetcher::GetAdjustIdfvAsync() { co_return std::string(); }
engine::Task<std::optional<std::string>> LocalAttributionFetcher::GetVendorIdAsync() { co_return AdvertisingId; }

}  // namespace sudoku
