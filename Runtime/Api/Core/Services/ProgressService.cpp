/*
 * Turns three kinds of progress report into back-end log records. The public methods differ only
 * in the level type they hand to StartSend, which spawns SendDataAsync and returns. SendDataAsync
 * collects identifiers and attribution from the fetcher, picks the request form by the ad-id
 * permission and logs failures instead of passing them on. Awaiting a public method therefore says
 * nothing about delivery.
 */
#include "Runtime/Api/Core/Services/ProgressService.h"

#include <exception>

#include "Runtime/AdjustService/IAttributionFetcher.h"
#include "Runtime/Utilities/ErrorText.h"
#include "Runtime/Utilities/VelmoLogger.h"
#include "api/client/ClientErrors.h"
#include "api/facade/ApiUtil.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"

namespace Velmo::Api::Core::Services {

namespace {
using BLevelApi::Model::ProgressLogRequest;
using BLevelApi::Model::ProgressLogWithoutAdIdsRequest;

// Used for log text only; a value outside the named cases falls through to the last return.
const char* LevelTypeName(ProgressService::LevelType type) {
  switch (type) {
    case ProgressService::LevelType::TYPE1: return "TYPE1";
    case ProgressService::LevelType::TYPE2: return "TYPE2";
    case ProgressService::LevelType::TYPE3: return "TYPE3";
    case ProgressService::LevelType::TYPE4: return "TYPE4";
    case ProgressService::LevelType::TYPE5: return "TYPE5";
  }
  return "unknown";
}

void LogError(const std::string& text) { engine::EngineLog::Write(engine::LogType::Error, text); }
}  // namespace

void ProgressService::Init() { progressLogRestApi_ = ApiUtil::ProgressLogApi(); }

engine::Task<void> ProgressService::SendLevelCompleteEventAsync(int level) {
  StartSend(level, LevelType::TYPE1, "SendLevelCompleteEventAsync");
  // Nothing is awaited in this body, so the task finishes as soon as the send is started or
  // refused.
  co_return;
}

engine::Task<void> ProgressService::SendExtraLevelCompleteEventAsync(int level) {
  StartSend(level, LevelType::TYPE2, "SendExtraLevelCompleteEventAsync");
  co_return;
}

engine::Task<void> ProgressService::SendRewardedWatchedInfoEventAsync(int rewardCount) {
  // The reward count travels in the same value field as a level number; the level type alone tells
  // the two apart.
  StartSend(rewardCount, LevelType::TYPE5, "SendRewardedWatchedInfoEventAsync");
  co_return;
}

void ProgressService::StartSend(int value, LevelType levelType, const char* sender) {
  // A report made before the login is dropped, not kept for later.
  if (!authentication_.IsAuthenticated()) {
    engine::EngineLog::Write(engine::LogType::Warning,
                             std::string("Cannot run ") + sender + ". Authentication is not completed.");
    return;
  }
  engine::Spawn(SendDataAsync(value, levelType), "ProgressService.SendDataAsync");
}

engine::Task<void> ProgressService::SendDataAsync(int value, LevelType levelType) {
  const std::string typeName = LevelTypeName(levelType);
  // Built before the try block because both catch blocks need it. Level 12 sent as TYPE1 gives
  // "ProgressLog send failed (type=TYPE1, value=12): ".
  const std::string failedHead = "ProgressLog send failed (type=" + typeName + ", value=" + std::to_string(value) + "): ";
  // Kept for the request's whole life, whatever happens to the service meanwhile.
  auto api = progressLogRestApi_;
  try {
    // Held locally for the awaits below; a missing fetcher throws inside the try block and so ends
    // in the log.
    auto fetcher = attributionFetcher_;
    if (!fetcher) throw Client::InvalidOperationError("No attribution fetcher was given.");
    std::string deviceId = co_await fetcher->GetAdjustIdAsync();
    // Read after the id has arrived, so the record carries the attribution known at that moment,
    // not at the time of the call.
    std::string network = fetcher->GetNetworkInfo();
    std::string campaign = fetcher->GetCampaignInfo();
    std::string channel = fetcher->GetChannelInfo();
    std::optional<std::string> offerText = fetcher->GetOfferIdInfo();
    // Unusable offer text does not stop the report: the record then carries a default Uuid, and
    // only the log word tells why.
    auto [offerId, offerLog] = ParseOfferId(offerText);
    const std::string appVersion = engine::Application::Facts().version;
    if (!api) throw Client::InvalidOperationError("The progress service is not initialized.");
    // The permission is tested before the vendor id is requested, so that id is not even fetched
    // when ad ids are excluded.
    if (!fetcher->AreAdIdsAllowed()) {
      ProgressLogWithoutAdIdsRequest record(value, ToWithoutAdIds(levelType),
                                            ProgressLogWithoutAdIdsRequest::PlatformEnum::ANDROID, network, campaign,
                                            channel, deviceId, appVersion, offerId);
      Utilities::VelmoLogger::Log("[VelmoSdkCheck] Backend request: name=progress adIds=excluded offerId=" + offerLog);
      std::optional<ProgressLogWithoutAdIdsRequest> argument(std::move(record));
      auto answer = co_await api->SubmitProgressWithoutAdIdsWithHttpInfoAsync(std::move(argument));
      (void)answer;
    } else {
      std::optional<std::string> vendorAdId = co_await fetcher->GetVendorIdAsync();
      ProgressLogRequest record(value, levelType, ProgressLogRequest::PlatformEnum::ANDROID, network, campaign, channel,
                                deviceId, vendorAdId, appVersion, offerId);
      Utilities::VelmoLogger::Log("[VelmoSdkCheck] Backend request: name=progress adIds=included offerId=" + offerLog);
      std::optional<ProgressLogRequest> argument(std::move(record));
      auto answer = co_await api->SubmitProgressWithHttpInfoAsync(std::move(argument));
      (void)answer;
    }
  } catch (const BLevelApi::Client::ApiException& error) {
    // This handler must stand before the catch-all to be reached; it adds a second line with the
    // error code and the content, or empty text when there is none.
    LogError("[VelmoAPI] Exception " + failedHead + Utilities::ErrorText::Full(std::current_exception()));
    LogError("[VelmoAPI] ProgressLogException : " + std::to_string(error.ErrorCode()) + " - " +
             error.ErrorContent().value_or(""));
  } catch (...) {
    LogError("[VelmoAPI] " + failedHead + Utilities::ErrorText::Full(std::current_exception()));
  }
}

std::pair<Client::Uuid, std::string> ProgressService::ParseOfferId(const std::optional<std::string>& offerId) {
  // Absent and empty text are treated alike: there is no offer, which is logged as "none" and not
  // as an error.
  if (!offerId || offerId->empty()) return {Client::Uuid(), "none"};
  auto parsed = Client::Uuid::Parse(*offerId);
  // Text that parses to the zero Uuid is rejected just like text that does not parse, so "sent" is
  // logged only for a non-zero id.
  if (!parsed || parsed->IsZero()) return {Client::Uuid(), "invalid"};
  return {*parsed, "sent"};
}

ProgressService::LevelTypeWithoutAdIds ProgressService::ToWithoutAdIds(LevelType levelType) {
  // Converts by number, not by name, so both enums must give the same type the same value.
  // Inserting or reordering entries in just one of them would still compile but send the wrong
  // type.
  return static_cast<LevelTypeWithoutAdIds>(static_cast<int>(levelType));
}

}  // namespace Velmo::Api::Core::Services
