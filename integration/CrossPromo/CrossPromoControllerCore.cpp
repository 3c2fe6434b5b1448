/*
 * Downloads a text list of games and then fetches, one after another, the videos not yet on disk.
 * Start launches ReadGameFile, which tries the device language's list first and falls back to the
 * plain one; TakeList stores the result and decides whether DownloadVideoClips follows. The
 * routines hand control back to the engine at each co_yield and share their state through members,
 * while the server address and size limits are process-wide, held under a mutex and in atomics.
 */
#include "integration/CrossPromo/CrossPromoControllerCore.h"

#include <atomic>
#include <mutex>

#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/SystemLanguage.h"
#include "platform/engine/WebRequest.h"

namespace VelmoStudio::VelmoLibs::CrossPromo {
namespace {

std::mutex g_addressMutex;
std::string g_address = "https://content.velmo-studio.invalid";
std::atomic<std::size_t> g_maxListBytes{CrossPromoControllerCore::DefaultMaxListBytes};
std::atomic<std::size_t> g_maxVideoBytes{CrossPromoControllerCore::DefaultMaxVideoBytes};

}  // namespace

std::size_t CrossPromoControllerCore::MaxListBytes() { return g_maxListBytes.load(); }
void CrossPromoControllerCore::SetMaxListBytes(std::size_t bytes) {
  g_maxListBytes.store(bytes > 0 ? bytes : DefaultMaxListBytes);
}
std::size_t CrossPromoControllerCore::MaxVideoBytes() { return g_maxVideoBytes.load(); }
void CrossPromoControllerCore::SetMaxVideoBytes(std::size_t bytes) {
  g_maxVideoBytes.store(bytes > 0 ? bytes : DefaultMaxVideoBytes);
}

std::string CrossPromoControllerCore::ServerAddress() {
  // The returned copy is made before the lock is released, so a caller never reads a string that
  // SetServerAddress is replacing.
  std::lock_guard lock(g_addressMutex);
  return g_address;
}

void CrossPromoControllerCore::SetServerAddress(std::string address) {
  std::lock_guard lock(g_addressMutex);
  g_address = std::move(address);
}

std::string CrossPromoControllerCore::SERVER_URL() { return ServerAddress() + "/cross/android/"; }
std::string CrossPromoControllerCore::SERVER_VIDEO_URL() { return ServerAddress() + "/cross/video/"; }

const std::vector<std::pair<std::string, std::string>>& CrossPromoControllerCore::LanguageCodes() {
  namespace L = engine::SystemLanguage;
  static const std::vector<std::pair<std::string, std::string>> codes{
      {L::English, "EN"},    {L::Arabic, "AR"},  {L::German, "DE"},     {L::Spanish, "ES"},    {L::French, "FR"},
      {L::Indonesian, "ID"}, {L::Italian, "IT"}, {L::Japanese, "JP"},   {L::Korean, "KR"},     {L::Polish, "PL"},
      {L::Portuguese, "PT"}, {L::Russian, "RU"}, {L::Thai, "TH"},       {L::Turkish, "TR"},    {L::Vietnamese, "VN"},
      {L::Chinese, "CN"},    {L::Czech, "CZ"},   {L::Hungarian, "HU"},  {L::Romanian, "RO"},
  };
  return codes;
}

int CrossPromoControllerCore::GetShowIndex() {
  if (!hasList_) return 0;
  // Advances before returning: with three names the calls give 1, 2, 0, 1, so entry 0 comes last
  // in the first turn. With one name it stays 0.
  _showIndex = _showIndex + 1 < static_cast<int>(lists_.Names.size()) ? _showIndex + 1 : 0;
  return _showIndex;
}

void CrossPromoControllerCore::Start() { StartCoroutine(ReadGameFile(std::nullopt)); }

engine::Routine CrossPromoControllerCore::ReadGameFile(std::optional<std::string> address) {
  const std::string plain = SERVER_URL() + remoteGameFilename + ".txt";
  if (!address) {
    address = plain;
    const auto& language = engine::Application::Facts().systemLanguage;
    // A language without a row keeps the plain address. For German and a base name of "games" the
    // file becomes games_DE.txt.
    for (const auto& [name, code] : _languageIDs)
      if (name == language) address = SERVER_URL() + remoteGameFilename + "_" + code + ".txt";
  }
  for (;;) {
    auto request = engine::WebRequest::Get(*address);
    // Read again for each request, so a changed limit applies from the next attempt on.
    request->maxBodyBytes = MaxListBytes();
    co_yield request->SendWebRequest();
    if (request->result() == engine::WebRequest::Result::Success) {
      // Any body that arrives ends this routine, even one TakeList turns down; only failed
      // requests are retried.
      if (TakeList(request->text())) StartCoroutine(DownloadVideoClips());
      co_return;
    }
    engine::EngineLog::Info(*address + " : " + request->error());
    // The counter passes at 0 to 9 and stops at 10, so there are at most ten retries after the
    // first request, eleven requests in all.
    if (_recursionCount > MaxDownloadAttempts - 1) co_return;
    ++_recursionCount;
    co_yield _waitForSeconds;
    // Retries use the plain address, so a missing language file costs one failed request.
    address = plain;
  }
}

bool CrossPromoControllerCore::TakeList(const std::string& body) {
  auto lines = CrossPromoList::SplitLines(body);
  auto reading = CrossPromoList::Read(lines, SERVER_VIDEO_URL(), engine::Engine::Current().data().Root());
  using Outcome = CrossPromoList::Outcome;
  if (reading.outcome == Outcome::Empty) {
    engine::EngineLog::Error("The cross-promotion list " + remoteGameFilename + " is empty");
    return false;
  }
  // Like the empty case, this returns before anything is stored, so lists_ and hasList_ keep their
  // earlier values.
  if (reading.outcome == Outcome::NotAList) return false;
  _lines = std::move(lines);
  lists_ = std::move(reading.list);
  hasList_ = true;
  // A short list stays stored and HasList() answers true, but its videos are not fetched. The
  // count comes from lists_ because reading.list has already been moved from.
  if (reading.outcome == Outcome::Short) {
    engine::EngineLog::Error("The cross-promotion list " + remoteGameFilename + " announces " +
                             std::to_string(reading.announced) + " games but holds " +
                             std::to_string(lists_.Names.size()));
    return false;
  }
  return true;
}

engine::Routine CrossPromoControllerCore::DownloadVideoClips() {
  // The lists stay as they are while this runs: they are only replaced by a new list download,
  // which happens once per run.
  for (size_t i = 0; i < lists_.VideoClipLocalURL.size(); ++i) {
    const std::string local = lists_.VideoClipLocalURL[i];
    std::error_code error;
    // With the error_code overload a failed check gives false instead of throwing, so the clip is
    // then downloaded.
    if (local.empty() || std::filesystem::exists(local, error)) continue;
    auto request = engine::WebRequest::Get(lists_.VideoClipRemoteURL[i], engine::WebRequest::Body::Bytes);
    request->maxBodyBytes = MaxVideoBytes();
    co_yield request->SendWebRequest();
    if (request->result() != engine::WebRequest::Result::Success) {
      engine::EngineLog::Error(request->error());
      // One failed clip does not stop the rest. It is not retried in this loop, and with no file
      // left behind a later run can fetch it.
      continue;
    }
    try {
      // Written whole or not at all, so a broken write never leaves a file that looks cached.
      engine::WriteFileAtomic(local, request->data());
    } catch (const std::exception& failure) {
      engine::EngineLog::Error(failure.what());
      continue;
    }
    // The 0.3 second pause follows only a clip that was written; cached and failed ones go
    // straight to the next.
    co_yield _waitForSeconds;
  }
}

}  // namespace VelmoStudio::VelmoLibs::CrossPromo
