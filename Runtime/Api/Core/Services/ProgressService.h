#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Runtime/AdjustService/IAttributionFetcher.h"
#include "Runtime/Api/Core/Services/AuthService.h"
#include "Runtime/Api/Core/Services/IProgressService.h"
#include "api/client/model/Uuid.h"
#include "api/events/level/ProgressLogRestControllerV2Api.h"

namespace Velmo::Api::Core::Services {

// Sends one level-progress record per finished level, extra level or watched rewarded ad, with
// the device's attribution data, in the background: the senders return at once and failures
// are only logged.
class ProgressService : public IProgressService {
 public:
  using LevelType = BLevelApi::Model::ProgressLogRequest::LevelTypeEnum;
  using LevelTypeWithoutAdIds = BLevelApi::Model::ProgressLogWithoutAdIdsRequest::LevelTypeEnum;

  // The fetcher is read at each send: its owner sets it after making the service.
  ProgressService(const AuthService& authentication, const std::shared_ptr<IAttributionFetcher>& attributionFetcher)
      : authentication_(authentication), attributionFetcher_(attributionFetcher) {}

  // Takes the level-progress endpoint from the API facade; kept for the life of the process.
  void Init();

  engine::Task<void> SendLevelCompleteEventAsync(int level) override;
  engine::Task<void> SendExtraLevelCompleteEventAsync(int level) override;
  engine::Task<void> SendRewardedWatchedInfoEventAsync(int rewardCount) override;

  // The background send behind the three senders; never fails.
  engine::Task<void> SendDataAsync(int value, LevelType levelType);

  // The offer id and how it went out: "none" (empty), "invalid" (unreadable or all zero) or
  // "sent"; the first two give the all-zero id.
  static std::pair<Client::Uuid, std::string> ParseOfferId(const std::optional<std::string>& offerId);
  static LevelTypeWithoutAdIds ToWithoutAdIds(LevelType levelType);

 private:
  void StartSend(int value, LevelType levelType, const char* sender);

  const AuthService& authentication_;
  const std::shared_ptr<IAttributionFetcher>& attributionFetcher_;
  std::shared_ptr<BLevelApi::Api::ProgressLogRestControllerV2Api> progressLogRestApi_;
};

}  // namespace Velmo::Api::Core::Services
