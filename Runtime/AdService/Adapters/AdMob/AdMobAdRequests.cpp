/*
 * Creates a request from the current do-not-sell flag; the last logged flag is static, so all
 * callers share one log history.
 */
#include "Runtime/AdService/Adapters/AdMob/AdMobAdRequests.h"

#include <string>

#include "Runtime/Privacy/VelmoGdprManager.h"
#include "platform/engine/EngineLog.h"

namespace Velmo::AdService::Adapters::AdMob {

adnetwork::AdRequest AdMobAdRequests::Create() {
  adnetwork::AdRequest request;
  const bool doNotSell = VelmoGdprManager::IsDoNotSell();
  if (doNotSell) request.Extras.emplace(RestrictedDataProcessingKey, std::string(1, '1'));
  // An empty optional never equals a bool, so the first call logs even for false.
  if (s_lastLoggedDoNotSell == doNotSell) return request;
  s_lastLoggedDoNotSell = doNotSell;
  std::string line = "[VelmoSdkCheck] AdMob requests: rdp=";
  line += doNotSell ? "1" : "none";
  line += " doNotSell=";
  line += doNotSell ? "True" : "False";
  engine::EngineLog::Info(line);
  return request;
}

}  // namespace Velmo::AdService::Adapters::AdMob
