/*
 * Puts one fixed prefix in front of a text and passes it to the engine log at info or error level,
 * keeping no state.
 */
#include "Runtime/AdService/Adapters/AdMob/BackfillLog.h"

#include "platform/engine/EngineLog.h"

namespace Velmo::AdService::Adapters::AdMob {

namespace {
constexpr char kPrefix[] = "AdManager::AdMobBackfillManager: ";
}

void BackfillLog::Info(const std::string& text) { engine::EngineLog::Info(kPrefix + text); }
void BackfillLog::Error(const std::string& text) { engine::EngineLog::Error(kPrefix + text); }

}  // namespace Velmo::AdService::Adapters::AdMob
