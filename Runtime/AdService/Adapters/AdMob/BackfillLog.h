#pragma once
#include <string>

namespace Velmo::AdService::Adapters::AdMob {

// The backfill adapter's diagnostic lines, straight to the engine log with its prefix.
class BackfillLog {
 public:
  static void Info(const std::string& text);
  static void Error(const std::string& text);
};

}  // namespace Velmo::AdService::Adapters::AdMob
