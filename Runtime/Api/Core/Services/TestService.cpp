/*
 * Turns QA records and remote-configuration snapshots into wire requests and uploads them under
 * the session opened by CreateSessionAsync. Init must come first, then a session, because both
 * senders drop their input while the endpoint or the session id is missing. Requests are built
 * fully in the caller's turn and then handed to static coroutines that own their data and log
 * their own failures. The pairing calls keep the device alias, which later records carry as the
 * device name. A 403 or 404 on an upload goes back to the log delivery service.
 */
#include "Runtime/Api/Core/Services/TestService.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "Runtime/Test/AdLogMessage.h"
#include "Runtime/Test/LogConstants.h"
#include "Runtime/Test/LogDeliveryService.h"
#include "Runtime/Utilities/ErrorText.h"
#include "Runtime/Utilities/VelmoLogger.h"
#include "api/client/ApiException.h"
#include "api/client/ClientErrors.h"
#include "api/client/model/DateTime.h"
#include "api/facade/ApiUtil.h"
#include "platform/engine/Application.h"
#include "platform/engine/AsciiText.h"

namespace Velmo::Api::Core::Services {

using BGameApi::Model::AdLogRequest;
using BGameApi::Model::PairDeviceRequest;
using BGameApi::Model::PairDeviceResponse;
using BGameApi::Model::PairingStatusResponse;
using BGameApi::Model::RemoteConfigSnapshotRequest;
using BGameApi::Model::SessionCreateRequest;
using BGameApi::Model::SessionCreateWithoutAdIdsRequest;
using BGameApi::Model::TestLogRequest;
using Utilities::ErrorText;
using Utilities::VelmoLogger;
using Velmo::Client::Json;
using Velmo::Client::JsonMap;

// The endpoints are shared by all instances, while the session id, the alias and the fetcher
// belong to each instance.
std::shared_ptr<BGameApi::Api::SessionRestControllerApi> TestService::_sessionApi;
std::shared_ptr<BGameApi::Api::QATestObservabilityApi> TestService::_qaApi;

namespace {
constexpr const char* kDefaultUserDeviceId = "user-device-id";

const engine::AppFacts& Device() { return engine::Application::Facts(); }

// Both forms of the session request carry this map, so a key added here goes out whether or not ad
// ids are allowed.
JsonMap DeviceInfo() {
  const engine::AppFacts& device = Device();
  JsonMap info;
  info["device_model"] = device.deviceModel;
  info["device_ram"] = device.systemMemorySizeMb;
  info["device_type"] = device.deviceType;
  info["os_version"] = device.operatingSystem;
  info["processor_type"] = device.processorType;
  info["processor_count"] = device.processorCount;
  info["graphics_device"] = device.graphicsDeviceName;
  info["graphics_memory"] = device.graphicsMemorySizeMb;
  return info;
}

// An empty severity counts as info, and exactly "WARN" becomes "warning"; other text is only
// lowercased, so "ERROR" gives "error" and "warn" stays "warn".
std::string WireSeverity(const std::string& severity) {
  if (severity.empty()) return "info";
  if (severity == "WARN") return "warning";
  return engine::ToLowerAscii(severity);
}

// Converts a value by its held alternative, calling itself for the items of lists and maps, so
// nesting of any depth is kept.
Json ToJson(const Test::LogValue& value) {
  return std::visit(
      [](const auto& v) -> Json {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<V, Test::LogValueList>) {
          // Starting from an explicit array makes an empty list come out as [] and not as null;
          // the map branch does the same for {}.
          Json list = Json::array();
          for (const Test::LogValue& item : v) list.push_back(ToJson(item));
          return list;
        } else if constexpr (std::is_same_v<V, Test::LogValueMap>) {
          Json map = Json::object();
          for (const auto& entry : v) map[entry.key] = ToJson(entry.value);
          return map;
        } else {
          return Json(v);
        }
      },
      value.Value());
}

// The names stand in the order of the variant's alternatives, because index() picks one by
// position. A new alternative needs its name at the same place here.
std::string KindName(const Test::LogValue& value) {
  static constexpr const char* names[] = {"none", "text", "boolean", "integer", "double", "LogValueList", "LogValueMap"};
  return names[value.Value().index()];
}

// Turns a missing endpoint into an exception. The pairing calls pass it to their caller, while the
// upload coroutines call this inside their try block and so only log it.
std::shared_ptr<BGameApi::Api::QATestObservabilityApi> RequireApi(
    const std::shared_ptr<BGameApi::Api::QATestObservabilityApi>& api) {
  if (!api) throw Velmo::Client::InvalidOperationError("TestService is not initialized.");
  return api;
}
}  // namespace

void TestService::Init() {
  _sessionApi = ApiUtil::SessionApi();
  _qaApi = ApiUtil::TestObservabilityApi();
}

std::optional<std::string> TestService::PairingDeviceId() {
  auto authentication = ApiUtil::Authentication();
  if (!authentication) return std::nullopt;
  std::optional<std::string> deviceId = authentication->User().DeviceId;
  // The placeholder and an empty id both count as no id. Pairing requests then go out without one,
  // and ToRequest writes an empty text instead.
  if (!deviceId || deviceId->empty() || *deviceId == kDefaultUserDeviceId) return std::nullopt;
  return deviceId;
}

std::string TestService::Brand() {
  const std::string& model = Device().deviceModel;
  // A model such as "Pixel 7" gives "Pixel". Without a blank, find returns npos and substr keeps
  // the whole model.
  return model.substr(0, model.find(' '));
}

// The preconditions are checked before the first await, so nothing is requested when one of them
// fails.
engine::Task<std::string> TestService::CreateSessionAsync() {
  auto fetcher = Fetcher();
  auto authentication = ApiUtil::Authentication();
  if (!authentication) throw Velmo::Client::InvalidOperationError("No back-end session.");
  if (!fetcher) throw Velmo::Client::InvalidOperationError("No attribution fetcher.");
  // The local copy keeps the endpoint alive across the awaits below, even if the static pointer is
  // reset meanwhile.
  auto sessionApi = _sessionApi;
  if (!sessionApi) throw Velmo::Client::InvalidOperationError("TestService is not initialized.");
  // The QA session goes out with the session user's id as it is, placeholder included.
  std::optional<std::string> deviceId = authentication->User().DeviceId;
  std::optional<JsonMap> deviceInfo = DeviceInfo();
  std::optional<std::string> versionName = Device().version;
  std::string reply;
  // The vendor id and the IDFV are asked for only when ad ids are allowed; the other branch uses a
  // request type that is built without them.
  if (fetcher->AreAdIdsAllowed()) {
    std::optional<std::string> vendorId = co_await fetcher->GetVendorIdAsync();
    std::string idfv = co_await fetcher->GetAdjustIdfvAsync();
    std::optional<SessionCreateRequest> request =
        SessionCreateRequest(deviceId, deviceInfo, idfv, vendorId, 0, versionName,
                             SessionCreateRequest::PlatformEnum::ANDROID);
    VelmoLogger::Log("[VelmoSdkCheck] Backend request: name=qa_session adIds=included");
    reply = co_await sessionApi->CreateAsync(std::move(request));
  } else {
    std::optional<SessionCreateWithoutAdIdsRequest> request = SessionCreateWithoutAdIdsRequest(
        deviceId, deviceInfo, 0, versionName, SessionCreateWithoutAdIdsRequest::PlatformEnum::ANDROID);
    VelmoLogger::Log("[VelmoSdkCheck] Backend request: name=qa_session adIds=excluded");
    reply = co_await sessionApi->CreateWithoutAdIdsAsync(std::move(request));
  }
  std::optional<Velmo::Client::Uuid> sessionId = Velmo::Client::Uuid::Parse(reply);
  if (!sessionId) throw std::invalid_argument("Unrecognized Guid format.");
  // Assigned only after the reply has parsed, so a bad reply leaves the earlier session in use.
  // Requests built before this point still carry the earlier id.
  _sessionId = *sessionId;
  co_return reply;
}

engine::Task<std::optional<PairingStatusResponse>> TestService::GetPairingStatusAsync() {
  auto api = RequireApi(_qaApi);
  std::optional<std::string> deviceId = PairingDeviceId();
  std::optional<PairingStatusResponse> answer = co_await api->StatusAsync(std::move(deviceId));
  // The answer replaces the alias even when it holds none, so an answer without an alias clears
  // the kept one. A failed request throws before this line and leaves it alone.
  _deviceAlias = answer ? answer->DeviceAlias : std::nullopt;
  co_return answer;
}

engine::Task<std::optional<PairDeviceResponse>> TestService::PairAsync(std::optional<std::string> code,
                                                                      std::optional<std::string> deviceAlias) {
  auto api = RequireApi(_qaApi);
  // Brand and model both come from the device model: the brand is its first word, the model the
  // full text.
  std::optional<PairDeviceRequest> request =
      PairDeviceRequest(code, PairingDeviceId(), deviceAlias, Brand(), Device().deviceModel, std::string(Platform),
                        Device().operatingSystem);
  std::optional<PairDeviceResponse> answer = co_await api->PairAsync(std::move(request));
  // Same rule as in GetPairingStatusAsync: an answer without an alias clears the kept one.
  _deviceAlias = answer ? answer->DeviceAlias : std::nullopt;
  co_return answer;
}

void TestService::SendLogs(const std::vector<Test::LogRecord>& messages) {
  if (messages.empty()) return;
  // Counts the records as handed in, null ones included, for the drop messages below.
  const std::string count = std::to_string(messages.size());
  if (!_qaApi) {
    VelmoLogger::LogWarning("[VelmoSdkCheck] " + count + " logs dropped (TestService not initialized)");
    return;
  }
  // The id stays all zero until CreateSessionAsync succeeds, so zero stands for no session.
  if (_sessionId.IsZero()) {
    VelmoLogger::LogWarning("[VelmoSdkCheck] " + count + " logs dropped (no session)");
    return;
  }
  try {
    auto fetcher = Fetcher();
    // Thrown to reach the catch below, which logs it; the caller sees no error.
    if (!fetcher) throw Velmo::Client::InvalidOperationError("No attribution fetcher.");
    std::optional<std::string> network = fetcher->GetNetworkInfo();
    if (network->empty()) network.reset();
    std::vector<TestLogRequest> requests;
    requests.reserve(messages.size());
    // Null records are skipped. All others are converted before the first upload starts, so a
    // conversion that throws sends nothing of this batch.
    for (const Test::LogRecord& message : messages)
      if (message) requests.push_back(ToRequest(*message, std::nullopt, network));
    // Cuts the requests into runs of at most MaxLogsPerRequest: 250 requests give 0 to 99, 100 to
    // 199 and 200 to 249. If none are left after the null records, no upload starts.
    for (std::size_t start = 0; start < requests.size(); start += MaxLogsPerRequest) {
      const std::size_t end = std::min(requests.size(), start + MaxLogsPerRequest);
      // The slices don't overlap, so each request is moved out once.
      std::vector<TestLogRequest> slice(std::make_move_iterator(requests.begin() + static_cast<std::ptrdiff_t>(start)),
                                        std::make_move_iterator(requests.begin() + static_cast<std::ptrdiff_t>(end)));
      // The coroutine takes its slice by value, because the vector here is gone once SendLogs
      // returns.
      engine::Spawn(SendLogsAsync(std::move(slice)), "TestService.SendLogsAsync");
    }
  } catch (...) {
    VelmoLogger::LogWarning("[VelmoSdkCheck] SendLogs failed: " + ErrorText::Full(std::current_exception()));
  }
}

engine::Task<void> TestService::SendLogsAsync(std::vector<TestLogRequest> requests) {
  // Read before the vector is moved into the body; the messages below need the number afterwards.
  const std::string count = std::to_string(requests.size());
  auto api = _qaApi;
  try {
    std::optional<std::vector<TestLogRequest>> body(std::move(requests));
    std::optional<BGameApi::Model::IngestLogsResponse> answer = co_await RequireApi(api)->LogsAsync(std::move(body));
    VelmoLogger::Log("[VelmoSdkCheck] Logs sent count=" + count +
                     " accepted=" + (answer ? std::to_string(answer->Accepted) : "") +
                     " duplicates=" + (answer ? std::to_string(answer->Duplicates) : ""));
  } catch (const Velmo::Client::ApiExceptionBase& error) {
    // These two codes are taken as a sign that the pairing may have ended, so the delivery service
    // is told. Other errors are only logged, and in neither case are the records sent again from
    // here.
    if (error.ErrorCode() == 403 || error.ErrorCode() == 404) {
      VelmoLogger::LogWarning("[VelmoSdkCheck] " + count + " logs rejected (" + std::to_string(error.ErrorCode()) +
                              "), checking pairing: " + error.what());
      Test::LogDeliveryService::Instance().OnLogsRejected();
    } else {
      VelmoLogger::LogWarning("[VelmoSdkCheck] " + count + " logs failed: " +
                              ErrorText::Full(std::current_exception()));
    }
  } catch (...) {
    VelmoLogger::LogWarning("[VelmoSdkCheck] " + count + " logs failed: " + ErrorText::Full(std::current_exception()));
  }
}

void TestService::SendRemoteConfigSnapshot(std::shared_ptr<const Test::RemoteConfigSnapshotMessage> snapshot) {
  if (!snapshot) return;
  if (!_qaApi) {
    VelmoLogger::LogWarning("[VelmoSdkCheck] RemoteConfig snapshot dropped (TestService not initialized) fetchId=" +
                            snapshot->fetchId);
    return;
  }
  if (_sessionId.IsZero()) {
    VelmoLogger::LogWarning("[VelmoSdkCheck] RemoteConfig snapshot dropped (no session) fetchId=" + snapshot->fetchId);
    return;
  }
  try {
    // The session id is written into the request now, so a session opened while the upload runs
    // does not change it.
    RemoteConfigSnapshotRequest request(_sessionId.ToString(), snapshot->fetchId,
                                        Velmo::Client::DateTime::FromSystemTime(snapshot->LogTime),
                                        ToPrimitiveValues(snapshot->beforeFetch), ToPrimitiveValues(snapshot->afterFetch));
    engine::Spawn(SendRemoteConfigAsync(std::move(request)), "TestService.SendRemoteConfigAsync");
  } catch (...) {
    VelmoLogger::LogWarning("[VelmoSdkCheck] SendRemoteConfigSnapshot failed: " +
                            ErrorText::Full(std::current_exception()));
  }
}

engine::Task<void> TestService::SendRemoteConfigAsync(RemoteConfigSnapshotRequest request) {
  // Copied out first, since the request is moved away below and both the success and the failure
  // message name the fetch.
  const std::string fetchId = request.FetchId.value_or("");
  auto api = _qaApi;
  try {
    std::optional<RemoteConfigSnapshotRequest> body(std::move(request));
    std::optional<BGameApi::Model::RemoteConfigSnapshotResponse> answer =
        co_await RequireApi(api)->RemoteConfigAsync(std::move(body));
    auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
    VelmoLogger::Log("[VelmoSdkCheck] RemoteConfig snapshot sent fetchId=" + fetchId +
                     " keyCount=" + (answer ? std::to_string(answer->KeyCount) : "") +
                     " changedCount=" + (answer ? std::to_string(answer->ChangedCount) : "") +
                     " duplicate=" + (answer ? flag(answer->Duplicate) : ""));
  } catch (...) {
    VelmoLogger::LogWarning("[VelmoSdkCheck] RemoteConfig snapshot fetchId=" + fetchId +
                            " failed: " + ErrorText::Full(std::current_exception()));
  }
}

// Combines the record with the device facts and with the session id and alias held at this moment.
// Only an AdLogMessage gets an ad part; for other records it stays null.
TestLogRequest TestService::ToRequest(const Test::LogMessage& message, const std::optional<std::string>& country,
                                      const std::optional<std::string>& acquisitionNetwork) const {
  const engine::AppFacts& device = Device();
  // Holds a map even when the record has no data, which lets the ad branch add its key without a
  // check.
  std::optional<JsonMap> metadata = ToPrimitiveValues(message.LogData);
  std::shared_ptr<AdLogRequest> ad;
  if (const auto* adMessage = dynamic_cast<const Test::AdLogMessage*>(&message)) {
    std::optional<std::string> adType = adMessage->adType;
    using AdTypes = Test::LogConstants::AdType;
    // The two interstitial levels are sent as one ad type plus a metadata key: InterstitialHigh
    // becomes Interstitial with interstitialLevel "high". The level must be written before adType
    // is overwritten, and it replaces a value the record already had under that key.
    if (adType == AdTypes::InterstitialMedium || adType == AdTypes::InterstitialHigh) {
      (*metadata)["interstitialLevel"] = adType == AdTypes::InterstitialMedium ? "medium" : "high";
      adType = AdTypes::Interstitial;
    }
    // Missing revenue and latency go out as 0, so on the wire they look the same as a measured
    // zero.
    ad = std::make_shared<AdLogRequest>(adMessage->adEventType, adMessage->mediation, adType, adMessage->adUnit,
                                        adMessage->network, adMessage->revenue.value_or(0.0), adMessage->currency,
                                        adMessage->placement, adMessage->errorCode, adMessage->errorMessage,
                                        adMessage->latencyMs.value_or(0));
  }
  // The alias from pairing, when there is one, takes the place of the device's own name.
  return TestLogRequest(message.Id, Velmo::Client::DateTime::FromSystemTime(message.LogTime), _sessionId.ToString(),
                        PairingDeviceId().value_or(""), device.version, std::string("0"),
                        _deviceAlias ? *_deviceAlias : device.deviceName, std::string(Platform), Brand(),
                        device.deviceModel, device.operatingSystem, WireSeverity(message.Severity()),
                        message.Category(), message.LogType, message.Description(), std::move(metadata),
                        std::move(ad), country, acquisitionNetwork);
}

// Flattens only the top level: a number 3 stays a number, while a list of 1 and 2 becomes the text
// "[1,2]". No values give an empty map.
JsonMap TestService::ToPrimitiveValues(const std::optional<Test::LogValueMap>& values) {
  JsonMap result;
  if (!values) return result;
  for (const auto& entry : *values) {
    const Test::LogValue& value = entry.value;
    if (value.Is<Test::LogValueList>() || value.Is<Test::LogValueMap>())
      result[entry.key] = ToJsonOrString(value);
    else
      result[entry.key] = ToJson(value);
  }
  return result;
}

// Falls back in steps so that a value with odd content still yields text. The plain dump throws on
// text that is not valid UTF-8; the second one puts replacement characters there; if that fails
// too, the name of the value's kind is returned.
std::string TestService::ToJsonOrString(const Test::LogValue& value) {
  try {
    return ToJson(value).dump();
  } catch (...) {
  }
  try {
    return ToJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
  } catch (...) {
  }
  return KindName(value);
}

// Clears only the shared endpoints; an existing instance keeps its session id and alias, and its
// uploads are dropped until Init runs again.
void TestService::ResetForTesting() {
  _sessionApi.reset();
  _qaApi.reset();
}

}  // namespace Velmo::Api::Core::Services
